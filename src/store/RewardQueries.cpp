/*
 * Reads and writes the reward tables through the connection `dbConn_`: coins still owed, named
 * counts, daily rewards, achievements and the shop's product rows. Yes and no flags are compared
 * by sign, so `> 0` is yes and `< 0` is no. An achievement passes from locked to open, to
 * completed and to availed, and the achievement lists below pick out these stages by combining the
 * flags. Lookups of a single row answer nullopt when there is no match. Errors are not caught
 * here, so a failing statement reaches the caller.
 */
#include <nlohmann/json.hpp>

#include "model/records/Rewards.h"
#include "store/QuerySupport.h"

namespace pellow {
namespace {

// `condition` is pasted into the SQL text, so it must be fixed text, and values go through `args`
// and a `?`. The order by id gives callers a stable list.
std::vector<Achievement> achievementsWhere(Connection& db, std::string_view condition, SqlArgs args = {}) {
    return db.query<Achievement>(fmt::format("SELECT * FROM Achievement WHERE {} ORDER BY id", condition), args);
}

}  // namespace

void DatabaseManager::oweCoins(const OwedCoins& owed) {
    dbConn_->insertOrReplace(owed);
}

std::optional<OwedCoins> DatabaseManager::owedCoins(std::string_view source) {
    return dbConn_->first<OwedCoins>("SELECT * FROM OwedCoins WHERE source = ?", {source});
}

std::vector<OwedCoins> DatabaseManager::allOwedCoins() {
    return dbConn_->query<OwedCoins>("SELECT * FROM OwedCoins ORDER BY source");
}

void DatabaseManager::forgetOwedCoins(std::string_view source) {
    dbConn_->execute("DELETE FROM OwedCoins WHERE source = ?", {source});
}

// The list is bound as one JSON array, which `json_each` unfolds into rows, so one parameter
// serves a list of any length. An empty list becomes `[]`, nothing is in it, and every row is
// deleted. The result is the number of rows deleted.
int DatabaseManager::forgetOwedCoinsExcept(const std::vector<std::string_view>& sources) {
    return dbConn_->execute("DELETE FROM OwedCoins WHERE source NOT IN (SELECT value FROM json_each(?))",
                            {jsonText(Json(sources))});
}

// Nullopt means that no count was stored under the name, which is different from a stored 0.
std::optional<int> DatabaseManager::storedCount(std::string_view name) {
    const auto row = dbConn_->first<StoredCount>("SELECT * FROM StoredCount WHERE name = ?", {name});
    return row ? std::optional(row->count) : std::nullopt;
}

void DatabaseManager::setStoredCount(std::string_view name, int count) {
    dbConn_->insertOrReplace(StoredCount{std::string(name), count});
}

void DatabaseManager::forgetStoredCount(std::string_view name) {
    dbConn_->execute("DELETE FROM StoredCount WHERE name = ?", {name});
}

void DatabaseManager::SaveDailyRewardDef(const std::vector<DailyRewardDef>& objList) {
    dbConn_->insertOrReplace(objList);
}

void DatabaseManager::UpdateDailyRewardDef(const DailyRewardDef& obj) {
    dbConn_->update(obj);
}

std::optional<DailyRewardDef> DatabaseManager::GetDailyRewardById(int id) {
    return dbConn_->first<DailyRewardDef>("SELECT * FROM DailyRewardDef WHERE id = ?", {id});
}

std::vector<DailyRewardDef> DatabaseManager::GetDailyRewardForMonth(int year, int monthNo) {
    return dbConn_->query<DailyRewardDef>(
        "SELECT * FROM DailyRewardDef WHERE year = ? AND monthNo = ? ORDER BY itemOrder", {year, monthNo});
}

// `itemOrder` is matched with the day of the month: on 14 March 2024 the row sought has year 2024,
// monthNo 3 and itemOrder 14. Nullopt means that today's reward has not been taken or has no row.
std::optional<DailyRewardDef> DatabaseManager::GetAvailedDailyRewardToday() {
    const DateTime today = DateTime::now();
    return dbConn_->first<DailyRewardDef>(
        "SELECT * FROM DailyRewardDef WHERE year = ? AND monthNo = ? AND itemOrder = ? AND isAvailed > 0",
        {today.year(), today.month(), today.day()});
}

// Carries the last reward recorded in the profile over to its row in the table. Without a profile,
// or with an id of 0 or less, nothing is changed.
void DatabaseManager::UpdateDailyRewardsWithAsUserProfile() {
    const auto profile = globals().userProfile;
    if (!profile || profile->lastDRAvailedID <= 0) {
        return;
    }
    const auto takenAt = DateTime::parse(profile->lastDRAvailedDT);
    // A date that cannot be parsed, or one no later than the start of 2001, does not count as a
    // reward taken.
    if (takenAt && *takenAt > DateTime(2001, 1, 1)) {
        dbConn_->execute("UPDATE DailyRewardDef SET isAvailed = 100, availedDt = ? WHERE id = ?",
                         {takenAt->format(), profile->lastDRAvailedID});
    }
}

// Deletes the one row with this id; no date is looked at.
void DatabaseManager::DelOldDailyRewardsDefs(int id) {
    dbConn_->execute("DELETE FROM DailyRewardDef WHERE id = ?", {id});
}

std::vector<DailyRewardDef> DatabaseManager::GetDailyRewardsList() {
    return dbConn_->query<DailyRewardDef>("SELECT * FROM DailyRewardDef ORDER BY itemOrder");
}

void DatabaseManager::DelDailyRewardDef() {
    dbConn_->deleteAll<DailyRewardDef>();
}

std::vector<Achievement> DatabaseManager::GetUnLockedAchievements() {
    return achievementsWhere(*dbConn_, "isLocked < 0 AND isCompleted < 0 AND isAvailed < 0");
}

// `isLocked` is not tested, so a completed achievement is listed even while its lock flag is set.
std::vector<Achievement> DatabaseManager::GetCompletedAchievements() {
    return achievementsWhere(*dbConn_, "isCompleted > 0 AND isAvailed < 0");
}

std::vector<Achievement> DatabaseManager::GetUnAvailedAchievements() {
    return GetCompletedAchievements();
}

std::vector<Achievement> DatabaseManager::GetAvailedAchievements() {
    return achievementsWhere(*dbConn_, "isAvailed > 0");
}

// Achievements whose reward has been taken but whose row is still marked as not synced.
std::vector<Achievement> DatabaseManager::GetNonSyncedAchievements() {
    return achievementsWhere(*dbConn_, "isAvailed > 0 AND isSynced < 0");
}

std::optional<Achievement> DatabaseManager::GetAchievementById(int id) {
    return dbConn_->first<Achievement>("SELECT * FROM Achievement WHERE id = ?", {id});
}

// The next one of the same type by id. Ids need not be consecutive: after 4, with 7 and 9 stored,
// the answer is 7. Nullopt means that `ach` is the last of its type.
std::optional<Achievement> DatabaseManager::GetNextAchievement(const Achievement& ach) {
    return dbConn_->first<Achievement>("SELECT * FROM Achievement WHERE type = ? AND id > ? ORDER BY id",
                                       {ach.type, ach.id});
}

std::optional<Achievement> DatabaseManager::GetPreviousAchievement(const Achievement& ach) {
    return dbConn_->first<Achievement>("SELECT * FROM Achievement WHERE type = ? AND id < ? ORDER BY id DESC",
                                       {ach.type, ach.id});
}

std::vector<Achievement> DatabaseManager::GetAchievementByType(int type) {
    return achievementsWhere(*dbConn_, "type = ?", {type});
}

std::vector<Achievement> DatabaseManager::GetLockedAchievements() {
    return achievementsWhere(*dbConn_, "isLocked > 0 AND isCompleted < 0 AND isAvailed < 0");
}

// The lowest locked id of each type. With 4 and 5 locked in one type and 9 in another, the result
// is 4 and 9. A type with nothing locked adds no row.
std::vector<Achievement> DatabaseManager::GetTopLockedAchievementsOfEachGroup() {
    return achievementsWhere(*dbConn_, "id IN (SELECT MIN(id) FROM Achievement WHERE isLocked > 0 GROUP BY type)");
}

// Replaces the whole row, or adds it when it is absent, so `ach` must carry every column's value
// and not just the changed ones.
void DatabaseManager::updateAchievement(const Achievement& ach) {
    dbConn_->insertOrReplace(ach);
}

void DatabaseManager::SaveAchievements(const std::vector<Achievement>& objList) {
    dbConn_->insertOrReplace(objList);
}

// Opens the first uncompleted achievement of each type. Running it again changes nothing until one
// of these is completed; then the next id of that type is opened.
void DatabaseManager::UnlockDefaultAchievements() {
    dbConn_->execute(
        "UPDATE Achievement SET isLocked = -100 "
        "WHERE id IN (SELECT MIN(id) FROM Achievement WHERE isCompleted < 0 GROUP BY type)");
}

std::vector<IAPProductDef> DatabaseManager::GetIAPProductList() {
    return dbConn_->query<IAPProductDef>("SELECT * FROM IAPProductDef ORDER BY iapOrder");
}

}  // namespace pellow
