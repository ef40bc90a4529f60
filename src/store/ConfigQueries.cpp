/*
 * Reads and writes the configuration tables: features, themes, inbox messages, hints, stored SQL,
 * adverts and app versions. Feature rows are also held in a global cache, which is filled on the
 * first lookup and loaded again after each save, so lookups by type seldom reach the database.
 * Failures in reading or saving those cached rows are reported and swallowed; the other queries
 * let DatabaseError through to the caller.
 */
#include <algorithm>

#include "model/records/Social.h"
#include "model/records/Theme.h"
#include "store/QuerySupport.h"

namespace pellow {
namespace {

// Keeps the rows that this app version may use; a NULL minVersion counts as 0 and so always passes
// if the app's number is not negative. With the app at 120, a row with minVersion 130 is dropped.
// The cache is assigned after the query has succeeded, so a failure leaves the old rows in place.
void loadConfigCache(Connection& db) {
    globals().fc = db.query<FeaturesConfig>("SELECT * FROM FeaturesConfig WHERE ifnull(minVersion, 0) <= ?",
                                            {globals().AppVersionNumeric});
}

}  // namespace

void DatabaseManager::reportConfigError(const std::string& operation, const std::exception& error) {
    // The crash report goes out just when Firebase is ready; the log line is written in either
    // case.
    if (globals().isFirebaseInit) {
        onCrashReport.emit(operation, error);
    }
    logError("ex: {}", error.what());
}

std::optional<FeaturesConfig> DatabaseManager::GetFeaturesConfig(int type) {
    auto& cache = globals().fc;
    try {
        // An empty cache means not loaded yet. If a load yields no rows, each later call tries
        // again.
        if (cache.empty()) {
            loadConfigCache(*dbConn_);
        }
    } catch (const DatabaseError& error) {
        reportConfigError(fmt::format("GetFeaturesConfig {}", type), error);
    }
    // After a failed load the cache is still empty, so the caller gets nullopt, the same answer as
    // for an unknown type.
    const auto row = std::ranges::find(cache, type, &FeaturesConfig::type);
    return row == cache.end() ? std::nullopt : std::optional(*row);
}

void DatabaseManager::SaveFeaturesConfig(const FeaturesConfig& obj) {
    try {
        dbConn_->insertOrReplace(obj);
        // Loads everything again, because the new row may replace an old one or may be meant for a
        // higher app version.
        loadConfigCache(*dbConn_);
    } catch (const DatabaseError& error) {
        reportConfigError("SaveFeaturesConfig", error);
    }
}

std::optional<FeaturesConfig> DatabaseManager::GetFeaturesConfigMaxTs() {
    return latestRow<FeaturesConfig>(*dbConn_);
}

// Both bounds are exclusive, so the types 701 to 799 are themes. This reads the table itself, not
// the cache, and so does not filter by minVersion.
std::vector<FeaturesConfig> DatabaseManager::GetThemes() {
    return dbConn_->query<FeaturesConfig>("SELECT * FROM FeaturesConfig where status >0 and type >700 and type <800");
}

// Gives nullopt when there is no row of this type. Otherwise the result is whatever parsing its
// tag1 gives.
std::optional<Theme> DatabaseManager::GetTheme(int type) {
    const auto row = dbConn_->first<FeaturesConfig>("SELECT * FROM FeaturesConfig WHERE type = ?", {type});
    return row ? Theme::parse(row->tag1) : std::nullopt;
}

bool DatabaseManager::validateDB() {
    bool valid = true;
    // The loop does not stop at the first gap, so each missing type leaves its own log line. The
    // lookup uses the cache, so a row meant for a higher app version counts as missing too.
    for (const int type : {FeaturesTypes::BANNERS_ADS, FeaturesTypes::LEAD, FeaturesTypes::RewardDef}) {
        if (!GetFeaturesConfig(type)) {
            logError("FC are missing");
            valid = false;
        }
    }
    return valid;
}

void DatabaseManager::DelFeaturesConfig() {
    dbConn_->deleteAll<FeaturesConfig>();
}

std::vector<UserInbox> DatabaseManager::GetUserInboxMessages() {
    return dbConn_->query<UserInbox>("SELECT * FROM UserInbox WHERE userId = ? ORDER BY updatedAt DESC", {playerId()});
}

void DatabaseManager::UpdateUserInboxMessageStatus() {
    dbConn_->execute("UPDATE UserInbox SET isRead = 100");
}

void DatabaseManager::SaveUserInboxMessages(const std::vector<UserInbox>& userInboxMessages) {
    // Each message is a copy, so marking it unread does not touch the caller's list. The rows are
    // inserted one by one, so a failure keeps the earlier ones unless the caller has opened a
    // transaction.
    for (UserInbox message : userInboxMessages) {
        message.isRead = Status::NO;
        dbConn_->insert(message);
    }
}

std::optional<UserInbox> DatabaseManager::GetUserInboxWithMaxTs() {
    return dbConn_->first<UserInbox>("SELECT * FROM UserInbox WHERE userId = ? ORDER BY updatedAt DESC LIMIT 1",
                                     {playerId()});
}

int DatabaseManager::GetUnreadMsgCount() {
    return dbConn_->integer("SELECT count(*) FROM UserInbox WHERE userId = ? AND isRead = -100", {playerId()});
}

void DatabaseManager::DeleteUserInboxMessages() {
    dbConn_->deleteAll<UserInbox>();
}

std::optional<HintHelperDef> DatabaseManager::GetHintHelper(int levelId) {
    return dbConn_->first<HintHelperDef>("SELECT * FROM HintHelperDef WHERE id = ? AND status > 0", {levelId});
}

std::optional<HintHelperDef> DatabaseManager::GetHintHelperWithMaxTs() {
    return latestRow<HintHelperDef>(*dbConn_);
}

std::vector<SqlsDef> DatabaseManager::GetSqlsDef() {
    return dbConn_->query<SqlsDef>("SELECT * FROM SqlsDef WHERE status > 0 ORDER BY sqlOrder");
}

std::optional<SqlsDef> DatabaseManager::GetSqlsWithMaxTs() {
    return latestRow<SqlsDef>(*dbConn_);
}

void DatabaseManager::SavePurgeSqls(const SqlsDef& purgeSqls) {
    dbConn_->insertOrReplace(purgeSqls);
}

void DatabaseManager::DelPurgeSqls() {
    dbConn_->execute("delete from PurgeOldDataSqls");
}

void DatabaseManager::SaveTestUsers(const std::vector<TestUser>& record) {
    // A vector is written as one transaction: if one user fails, none of them is stored.
    dbConn_->insert(record);
}

void DatabaseManager::DelTestUsers() {
    dbConn_->deleteAll<TestUser>();
}

void DatabaseManager::SaveLevelCompleteAdvertDef(const std::vector<LevelCompleteAdvertDef>& obj) {
    dbConn_->insert(obj);
}

void DatabaseManager::DelLevelCompleteAdvertDef() {
    dbConn_->deleteAll<LevelCompleteAdvertDef>();
}

std::optional<LevelCompleteAdvertDef> DatabaseManager::GetLevelCompleteAdvertDef(int type) {
    return dbConn_->first<LevelCompleteAdvertDef>("SELECT * FROM LevelCompleteAdvertDef WHERE type = ?", {type});
}

void DatabaseManager::SaveLevelCompleteAdvertContentDef(const LevelCompleteAdvertContentDef& obj) {
    dbConn_->insertOrReplace(obj);
}

void DatabaseManager::DelLevelCompleteAdvertContentDef() {
    dbConn_->deleteAll<LevelCompleteAdvertContentDef>();
}

void DatabaseManager::SaveAppVersions(const AppVersions& appVersion) {
    dbConn_->insertOrReplace(appVersion);
}

void DatabaseManager::DelAppVersions() {
    dbConn_->deleteAll<AppVersions>();
}

// Rows for another os are ignored, even when they have the same version text.
std::optional<AppVersions> DatabaseManager::GetAppVersionByVer(std::string_view ver) {
    return dbConn_->first<AppVersions>("SELECT * FROM AppVersions WHERE ver = ? AND os = 'android'", {ver});
}

std::optional<AppVersions> DatabaseManager::GetNewAppVersion(std::string_view thisAppVer) {
    return dbConn_->first<AppVersions>(
        "SELECT * FROM AppVersions WHERE os = 'android' AND isFUReq < 0 "
        "AND replace(ver, '.', '') > replace(?, '.', '') ORDER BY ver DESC",
        {thisAppVer});
}

}  // namespace pellow
