/*
 * Stores the daily challenges with their levels and reads them back for play and syncing. A
 * refresh is three calls in a fixed order: mark every stored day with isDel = 100, save the
 * incoming days, then delete the days that are still marked. Saving a day that is already stored
 * just clears its mark, so its status and levels survive; a new day is inserted together with its
 * levels. Deleting before saving would throw away the progress of days that the incoming list
 * still contains.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "model/Utillites.h"
#include "model/records/Challenges.h"
#include "store/QuerySupport.h"

namespace pellow {

// The list ends with the first row whose dayOfWeek is today's weekday name. With rows for Monday
// to Sunday in that order, a Wednesday gives three days. If no row matches, the whole list comes
// back.
std::vector<DailyChallengeDef> DatabaseManager::GetDailyChallenges_Firestore() {
    auto days = dbConn_->query<DailyChallengeDef>("SELECT * FROM DailyChallengeDef ORDER BY rowid");
    const auto today = std::ranges::find(days, DateTime::now().format("dddd"), &DailyChallengeDef::dayOfWeek);
    if (today != days.end()) {
        days.erase(today + 1, days.end());
    }
    return days;
}

// Counts within the list that ends today, so pending days that come after today's row are left
// out.
int DatabaseManager::GetUnplayedDailyChallengesCount_Firestore() {
    return static_cast<int>(
        std::ranges::count(GetDailyChallenges_Firestore(), DailyChallengeStatus::PENDING, &DailyChallengeDef::status));
}

std::optional<DailyChallengeDef> DatabaseManager::GetDailyChallengeById_Firestore(std::string_view challengeId) {
    return dbConn_->first<DailyChallengeDef>("SELECT * FROM DailyChallengeDef WHERE challengeId = ?", {challengeId});
}

void DatabaseManager::UpdateDailyChallenge_Firestore(const DailyChallengeDef& dailyChallenge) {
    dbConn_->update(dailyChallenge);
}

std::vector<DailyChallengeDef> DatabaseManager::GetPlayedDailyChallenges_Firestore() {
    return dbConn_->query<DailyChallengeDef>("SELECT * FROM DailyChallengeDef WHERE status <> 0 ORDER BY challengeId");
}

// No LIMIT is needed, because `first` stops reading after one row. The ids are texts, so the last
// one is the highest in text order.
std::optional<DailyChallengeDef> DatabaseManager::GetLastDailyChallenge_Firestore() {
    return dbConn_->first<DailyChallengeDef>("SELECT * FROM DailyChallengeDef ORDER BY challengeId DESC");
}

std::vector<DailyChallengeDef> DatabaseManager::GetNonSyncedDailyChallenges_Firestore() {
    return dbConn_->query<DailyChallengeDef>("SELECT * FROM DailyChallengeDef WHERE status = 100 AND isSynced < 0");
}

void DatabaseManager::MarkDelPreviousDailyChallenges_Firestore() {
    dbConn_->execute("UPDATE DailyChallengeDef SET isDel = 100");
}

void DatabaseManager::SaveDailyChallenges_Firestore(const std::vector<DailyChallengeDef>& dailyChallenges) {
    for (const DailyChallengeDef& day : dailyChallenges) {
        SaveSingleDailyChallenge_Firestore(day);
    }
}

void DatabaseManager::DelMarkedPreviousDailyChallenges_Firestore() {
    dbConn_->transaction([this] {
        // The levels go first: the subquery finds them through the marked days, which the next
        // statement removes.
        dbConn_->execute(
            "DELETE FROM DailyChallengeLevel WHERE challengeId IN "
            "(SELECT challengeId FROM DailyChallengeDef WHERE isDel = 100)");
        dbConn_->execute("DELETE FROM DailyChallengeDef WHERE isDel = 100");
    });
}

void DatabaseManager::SaveSingleDailyChallenge_Firestore(DailyChallengeDef dailyChallenge) {
    const std::string& id = dailyChallenge.challengeId;
    // The number of changed rows doubles as the test for existence. SQLite counts a matched row
    // even when isDel already held -100, so a stored day is not inserted twice.
    if (dbConn_->execute("UPDATE DailyChallengeDef SET isDel = -100 WHERE challengeId = ?", {id}) > 0) {
        return;
    }
    dailyChallenge.isSynced = Status::NO;
    // A day is never rebuilt, so it must not be stored without its levels.
    dbConn_->transaction([&] {
        dbConn_->insert(dailyChallenge);
        SaveDailyChallengeLevelsDef(id, dailyChallenge.levels);
    });
}

// Copies each listed level into the challenge. An entry that is no number or no known level takes
// no position: if "12,x,7" names the known levels 12 and 7, they become levelNo 1 and 2. Hence the
// first usable level is the one that starts unlocked.
void DatabaseManager::SaveDailyChallengeLevelsDef(const std::string& challengeId, std::string_view levels) {
    int position = 0;
    for (const std::string& part : split(levels, ",")) {
        const auto id = parseInt(part);
        const auto level = id ? GetLevelById(*id) : std::nullopt;
        if (!level) {
            continue;
        }
        ++position;
        SaveDailyChallengeLevel({.challengeId = challengeId,
                                 .id = level->id,
                                 .levelNo = position,
                                 .levelDetail = level->levelDetail,
                                 .levelSolution = level->levelSolution,
                                 .isLocked = position == 1 ? Status::NO : Status::YES,
                                 .status = GameLevelStatus::FREEZE});
    }
}

// Inserts a level that is not stored, and refreshes a stored one just as long as it is locked. An
// unlocked level may carry the player's results, so its row is left alone.
void DatabaseManager::SaveDailyChallengeLevel(const DailyChallengeLevel& gameLevel) {
    const DailyChallengeLevel& l = gameLevel;
    const auto stored = GetDailyChallengeLevel(l.id, l.challengeId);
    if (!stored) {
        dbConn_->insert(l);
    } else if (stored->isLocked == Status::YES) {
        dbConn_->execute(
            "UPDATE DailyChallengeLevel SET levelNo = ?, levelDetail = ?, difficultyLevel = ?, status = ?, "
            "isLocked = ?, ts = ? WHERE challengeId = ? AND id = ?",
            {l.levelNo, l.levelDetail, l.difficultyLevel, l.status, l.isLocked, Utillites::GetTimestamp(),
             l.challengeId, l.id});
    }
}

std::optional<DailyChallengeLevel> DatabaseManager::GetDailyChallengeLevel(int levelId, std::string_view challengeId) {
    return dbConn_->first<DailyChallengeLevel>("SELECT * FROM DailyChallengeLevel WHERE challengeId = ? AND id = ?",
                                               {challengeId, levelId});
}

std::vector<DailyChallengeLevel> DatabaseManager::GetDailyChallengeLevels(std::string_view challengeId) {
    return dbConn_->query<DailyChallengeLevel>(
        "SELECT * FROM DailyChallengeLevel WHERE challengeId = ? ORDER BY levelNo", {challengeId});
}

void DatabaseManager::UpdateDailyChallengeLevel(const LevelStats& levelStats) {
    const LevelStats& s = levelStats;
    // One level id may occur in several challenges, so the row is found by both ids. Without a
    // match nothing changes and no error is raised.
    dbConn_->execute(
        "UPDATE DailyChallengeLevel SET score = ?, stars = ?, moves = ?, time = ?, status = ?, isLocked = ?, ts = ? "
        "WHERE challengeId = ? AND id = ?",
        {s.score, s.stars, s.moves, s.time, s.status, s.isLocked, Utillites::GetTimestamp(), s.challengeId, s.levelId});
}

}  // namespace pellow
