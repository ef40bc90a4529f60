/*
 * Creates the tables and the index of the database and computes which stage a level belongs to.
 * `createTables` builds what the player's file needs, and `createPackage` adds the packaging
 * tables, the career ranks and the version number on top of it. Most tables are derived from their
 * record types through `createEach`, while three are written out as SQL because they need a key of
 * two columns. The scripts say "if not exists", so running them on a file that already has the
 * tables keeps the rows.
 */
#include "store/Schema.h"

#include <fmt/format.h>

#include "model/Codes.h"
#include "model/Constants.h"
#include "model/records/Challenges.h"
#include "model/records/Config.h"
#include "model/records/Designer.h"
#include "model/records/Levels.h"
#include "model/records/Profile.h"
#include "model/records/Rewards.h"
#include "model/records/Social.h"
#include "store/Connection.h"

namespace pellow::schema {
namespace {

// The key is the challenge together with the level's id, so two challenges can each hold a level
// with the same id.
constexpr auto DailyChallengeLevelTable =
    "CREATE TABLE if not exists DailyChallengeLevel (challengeId\tvarchar, id\tinteger, levelNo\tinteger, "
    "difficultyLevel\tinteger, levelDetail\tvarchar, levelSolution\tvarchar, isLocked\tinteger, score\tinteger, "
    "stars\tinteger, moves\tinteger, time\tinteger, status\tinteger, ts\tINT, PRIMARY KEY (challengeId, id))";

// The texts are varchar because SQLite takes a column declared "string" for a number, and would store "00123" as 123.
constexpr auto LevelBestScorerTable = R"(CREATE TABLE if not exists LevelBestScorer (
    levelId INTEGER NOT NULL, levelNo INTEGER, type INTEGER NOT NULL, score INTEGER NOT NULL, userId varchar,
    firstName varchar, facebookId varchar, dt varchar, PRIMARY KEY (levelId, type)))";

// One row for each level and `ver`, so several versions of a level can stand side by side.
constexpr auto GameLevelVersionTable = R"(CREATE TABLE if not exists GameLevelVersion (
    id INT, levelNo INT, levelDetail TEXT, levelSolution TEXT, star1Time INT, star2Time INT, star3Time INT,
    isLocked INT, difficultyLevel INT, score INT, moves INT, time INT, stars INT, status INT, ts INT, updatedAt TEXT,
    isSynced INT, hintUsed INT, hintPurchased INT, RVShown INT, levelMsg TEXT, ver INT, PRIMARY KEY (id, ver)))";

// A level's row is mostly JSON. With this, finding a level, listing the browser and counting progress read none of it.
constexpr auto LevelProgressIndex =
    "CREATE INDEX if not exists GameLevelProgress ON GameLevel (levelNo, status, isLocked, score, time)";

// Creates the tables one after another, in the order in which the types are listed.
template <class... Records>
void createEach(Connection& db) {
    (db.createTable<Records>(), ...);
}

}  // namespace

void createTables(Connection& db) {
    createEach<FeaturesConfig, UserProfile, GameLevel, Stages, DailyChallenge, UserInbox, UserGift, SqlsDef,
               AppVersions, DailyRewardDef, DesignedLevelPack, DesignedLevel, HintHelperDef, Tournament,
               TournamentLevel, Achievement, LevelEndRanks, DailyChallengeDef, CareerRankDef, IAPProductDef, OwedCoins,
               StoredCount>(db);
    createDailyChallengeLevelTable(db);
    db.executeScript(LevelBestScorerTable);
    db.executeScript(GameLevelVersionTable);
    // The index names columns of GameLevel, so it has to come after that table has been created
    // and completed.
    db.executeScript(LevelProgressIndex);
}

void createDailyChallengeLevelTable(Connection& db) {
    db.executeScript(DailyChallengeLevelTable);
}

// Ids follow the position in the list, starting at 1. `titles` sets the length, so `minStages`
// needs an entry for each title. Nothing is deleted here: a rank taken off the end of the list
// keeps its row in an older file.
void seedCareerRanks(Connection& db) {
    std::vector<CareerRankDef> ranks;
    for (std::size_t i = 0; i < CareerRank::titles.size(); ++i) {
        ranks.push_back(
            {.id = static_cast<int>(i) + 1, .minStages = CareerRank::minStages[i], .title = CareerRank::titles[i]});
    }
    db.insertOrReplace(ranks);
}

void createPackage(Connection& db) {
    // One transaction covers everything, the version number included, so a failure does not leave
    // a half-built file that claims to be current.
    db.transaction([&] {
        createTables(db);
        createEach<GameLevelNew, TestUser, LevelCompleteAdvertDef, LevelCompleteAdvertContentDef>(db);
        db.executeScript("CREATE TABLE if not exists PurgeOldDataSqls (id varchar primary key, sqlText varchar)");
        seedCareerRanks(db);
        db.executeScript(fmt::format("PRAGMA user_version={}", Constants::DatabaseVersion));
    });
}

// Divides and rounds up. If a stage had 20 levels, level 20 would give 39 / 20 = 1 and level 21
// would give 40 / 20 = 2. Level 0 gives 0, which is no stage.
int stageNumberOf(int levelNo) {
    return (levelNo + Constants::LevelsPerStage - 1) / Constants::LevelsPerStage;
}

// The bounds are inclusive and agree with `stageNumberOf`: at 20 levels to a stage, stage 3 would
// run from 41 to 60. The id is built from the number alone, so the same number leads to the same
// id.
Stages newStage(int stageNumber) {
    return {.stageId = fmt::format("stage-{}", stageNumber),
            .title = fmt::format("Stage {}", stageNumber),
            .levelStart = (stageNumber - 1) * Constants::LevelsPerStage + 1,
            .levelEnd = stageNumber * Constants::LevelsPerStage,
            .isCompleted = Status::NO};
}

}  // namespace pellow::schema
