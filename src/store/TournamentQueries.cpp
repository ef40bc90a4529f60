/*
 * Stores tournaments and their levels and keeps a tournament's progress in step with them.
 * Progress is not counted up but derived: `countProgress` reads the highest completed level and
 * copies its number into the tournament, both when a tournament is saved and when a level is
 * saved. Other methods open levels, fill in stars and list what still has to be synced. Level
 * numbers give the order within a tournament, and `tourId` ties a level to it.
 */
#include "model/records/Challenges.h"
#include "store/QuerySupport.h"

namespace pellow {
namespace {

// `played` is the number of the highest completed level, not a count of rows: with levels 1, 2 and
// 5 completed it is 5, and a `totalLevel` of 5 then marks the tournament completed. With no
// completed level `tour` is left as it is, and the completed mark is not withdrawn here.
void countProgress(DatabaseManager& db, Tournament& tour) {
    if (const auto last = db.GetTournamentLastPlayedLevel(tour._id)) {
        tour.played = last->levelNo;
        if (tour.played == tour.totalLevel) {
            tour.isCompleted = Status::YES;
        }
    }
}

}  // namespace

// Changes the caller's object as well as the row. The lookup has to come before the write, since
// afterwards the tournament would always be found. A new tournament starts from 0 whatever the
// caller passed, and is then raised to match any completed levels already stored. One marked
// completed is not counted again.
void DatabaseManager::SaveTournament(Tournament& tour) {
    if (!GetTournamentById(tour._id)) {
        tour.played = 0;
        tour.isCompleted = Status::NO;
    }
    if (tour.isCompleted != Status::YES) {
        countProgress(*this, tour);
    }
    dbConn_->insertOrReplace(tour);
}

std::optional<Tournament> DatabaseManager::GetTournamentById(int id) {
    return dbConn_->first<Tournament>("SELECT * FROM Tournament WHERE _id = ?", {id});
}

std::optional<Tournament> DatabaseManager::GetTournament() {
    return dbConn_->first<Tournament>("SELECT * FROM Tournament");
}

std::optional<TournamentLevel> DatabaseManager::GetTournamentLastPlayedLevel(int tourId) {
    return dbConn_->first<TournamentLevel>(
        "SELECT * FROM TournamentLevel WHERE tourId = ? AND status = 100 ORDER BY levelNo DESC LIMIT 1", {tourId});
}

std::optional<TournamentLevel> DatabaseManager::GetTournamentLastLevel(int tourId) {
    return dbConn_->first<TournamentLevel>(
        "SELECT * FROM TournamentLevel WHERE tourId = ? ORDER BY levelNo DESC LIMIT 1", {tourId});
}

// Compares the highest completed level with the highest stored one and ignores gaps below it. It
// goes by the levels stored, not by `totalLevel`, and without any level the answer is false.
bool DatabaseManager::CheckTournamentCompleted(int tourId) {
    const auto played = GetTournamentLastPlayedLevel(tourId);
    const auto last = GetTournamentLastLevel(tourId);
    return played && last && played->id == last->id;
}

// Despite the order in the name, the level's id comes first and the tournament's second.
std::optional<TournamentLevel> DatabaseManager::GetTournamentByTourIdLevelId(int id, int tourId) {
    return dbConn_->first<TournamentLevel>("SELECT * FROM TournamentLevel WHERE id = ? AND tourId = ?", {id, tourId});
}

std::optional<TournamentLevel> DatabaseManager::GetLatestLevelForTournament(int tourId) {
    return dbConn_->first<TournamentLevel>(
        "SELECT * FROM TournamentLevel WHERE tourId = ? ORDER BY updatedAt DESC LIMIT 1", {tourId});
}

std::vector<TournamentLevel> DatabaseManager::GetLevelsByTournamentId(int tourId) {
    return dbConn_->query<TournamentLevel>("SELECT * FROM TournamentLevel WHERE tourId = ? ORDER BY levelNo", {tourId});
}

std::vector<TournamentLevel> DatabaseManager::GetNonSyncedPlayedTournamentLevel() {
    return dbConn_->query<TournamentLevel>("SELECT * FROM TournamentLevel WHERE status = 100 AND isSynced < 0");
}

// The score is the sum of the times of the tournament's levels.
TourScore DatabaseManager::GetTournamentScore(int tourId) {
    return {.tourId = tourId,
            .score = dbConn_->integer("SELECT sum(time) FROM TournamentLevel WHERE tourId = ?", {tourId})};
}

// Changes the level's status alone. The tournament's `played` is not refreshed until
// `SaveTournamentLevel` or `SaveTournament` counts again.
void DatabaseManager::UpdateTournamentLevelStatus(const LevelStats& levelStats) {
    loggingErrors("Tour Level Status Update Exception : *****************************: ", [&] {
        dbConn_->execute("UPDATE TournamentLevel SET status = ? WHERE tourId = ? AND id = ?",
                         {levelStats.status, levelStats.tourId, levelStats.levelId});
    });
}

void DatabaseManager::SaveTournamentLevel(const TournamentLevel& level) {
    // The level goes in first so that `countProgress` sees it, and the transaction keeps level and
    // progress together. If the tournament has no row, the level is stored all the same.
    dbConn_->transaction([&] {
        dbConn_->insertOrReplace(level);
        if (auto tour = GetTournamentById(level.tourId)) {
            countProgress(*this, *tour);
            dbConn_->update(*tour);
        }
    });
}

// Closes the gaps below the highest open level: with 1 and 4 open, it opens 2 and 3.
void DatabaseManager::UnlockPreviousLevelsInTournament(int tourId) {
    const int last =
        dbConn_->integer("SELECT MAX(levelNo) FROM TournamentLevel WHERE tourId = ? AND isLocked = -100", {tourId});
    dbConn_->execute("UPDATE TournamentLevel SET isLocked = -100 WHERE tourId = ? AND levelNo < ?", {tourId, last});
}

void DatabaseManager::adjustTournamentLevelUnlocking(int tourId) {
    // A level skipped because it could not be played is completed with no score, and must open the next all the same.
    const int lastScored = dbConn_->integer(
        "SELECT MAX(levelNo) FROM TournamentLevel WHERE tourId = ? AND isLocked = -100 AND (score > 0 OR status = 100)",
        {tourId});
    // With no level scored, level 1 is opened. Otherwise the next existing number is looked up
    // rather than adding 1: after level 3, with 4 absent and 5 stored, all levels up to 5 are
    // opened.
    const int next = lastScored == 0
                         ? 1
                         : dbConn_->integer("SELECT MIN(levelNo) FROM TournamentLevel WHERE tourId = ? AND levelNo > ?",
                                            {tourId, lastScored});
    dbConn_->execute("UPDATE TournamentLevel SET isLocked = -100 WHERE tourId = ? AND levelNo <= ?", {tourId, next});
}

// Fills in stars for levels that have a time but no stars, and leaves earned stars alone. With
// limits of 60, 90 and 120 for three, two and one star, a time of 85 earns 2. A time above 120
// stays at 0.
void DatabaseManager::adjustUserStarsInTournamentLevels(int tourId) {
    loggingErrors("", [&] {
        dbConn_->execute(
            fmt::format("UPDATE TournamentLevel SET stars = {} WHERE tourId = ? AND time > 0 AND stars = 0",
                        StarsForTimeSql),
            {tourId});
    });
}

void DatabaseManager::DeleteOtherTournamentLevels(int tourId) {
    dbConn_->execute("DELETE FROM TournamentLevel WHERE tourId <> ?", {tourId});
}

}  // namespace pellow
