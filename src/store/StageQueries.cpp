/*
 * Finds stages by level, marks them completed, creates those that are lacking, and works out the
 * career rank that a number of completed stages earns. Stages hold inclusive ranges of level
 * numbers, whereas several methods take a level's id and look its number up in GameLevel first.
 * The rank methods share one rule: the rank with the highest `minStages` that has been reached
 * wins. The two upgrade methods run through `upgradeStep`, which notes a failure so that the
 * upgrade is not completed.
 */
#include "model/records/Rewards.h"
#include "store/QuerySupport.h"
#include "store/Schema.h"

namespace pellow {

// An id without a level makes the inner query NULL, which lies in no range, so the answer is
// nullopt. Should ranges overlap, the one that ends last is taken.
std::optional<Stages> DatabaseManager::GetCurrentStage(int levelId) {
    return dbConn_->first<Stages>(
        "SELECT * FROM Stages WHERE (SELECT levelNo FROM GameLevel WHERE id = ?) BETWEEN levelStart AND levelEnd "
        "ORDER BY levelEnd DESC",
        {levelId});
}

// The last stage that ends at or before the level. With stages 1-20 and 21-40, level 25 gives the
// first, and level 40 gives the second, which is its own stage.
std::optional<Stages> DatabaseManager::GetLastStage(int levelId) {
    return dbConn_->first<Stages>(
        "SELECT * FROM Stages WHERE levelEnd <= (SELECT levelNo FROM GameLevel WHERE id = ?) ORDER BY levelEnd DESC",
        {levelId});
}

std::optional<Stages> DatabaseManager::GetLastCompletedStage() {
    return dbConn_->first<Stages>("SELECT * FROM Stages WHERE isCompleted = 100 ORDER BY levelEnd DESC");
}

std::optional<Stages> DatabaseManager::GetStageByStageId(std::string_view stageId) {
    return dbConn_->first<Stages>("SELECT * FROM Stages WHERE stageId = ?", {stageId});
}

// A sum without GROUP BY yields one row even when no level matches, so the result can be
// dereferenced. `score > 0` is 1 or 0, so its sum counts the levels with a score, while the
// `score` returned is the total of their times.
StageScore DatabaseManager::GetTotalScore(int levelStart, int levelEnd) {
    return *dbConn_->first<StageScore>(
        "SELECT sum(score > 0) AS levelsCompleted, sum(time) AS score FROM GameLevel WHERE levelNo BETWEEN ? AND ?",
        {levelStart, levelEnd});
}

void DatabaseManager::StageClear(const Stages& stage) {
    dbConn_->execute("UPDATE Stages set isCompleted = 100 where stageId = ?", {stage.stageId});
}

void DatabaseManager::checkAndCreateStage(int levelNo) {
    if (levelNo < 1) {
        return;
    }
    // Passing the connection matters: within an open transaction an error goes on to the caller,
    // so the levels written there are taken back along with the missing stage.
    loggingErrors(*dbConn_, "", [&] {
        if (dbConn_->integer("SELECT count(*) FROM Stages WHERE ? BETWEEN levelStart AND levelEnd", {levelNo}) == 0) {
            dbConn_->insertOrReplace(schema::newStage(schema::stageNumberOf(levelNo)));
        }
    });
}

void DatabaseManager::SeedCareerRanks() {
    upgradeStep("SeedCareerRanks: ", [this] { schema::seedCareerRanks(*dbConn_); });
}

// Sets the rank of each stored profile from its completed stages, counting NULL as 0. With ranks
// at 0, 5 and 10, a profile with 7 stages gets the one at 5. If no rank fits, or the rank table is
// still empty, the old value stays, so `SeedCareerRanks` belongs before this.
void DatabaseManager::BackfillCareerRank() {
    upgradeStep("BackfillCareerRank: ", [this] {
        dbConn_->execute(
            "update UserProfile set careerRank = coalesce((select title from CareerRankDef where minStages <= "
            "coalesce(normalGameStagesCompleted,0) order by minStages desc limit 1), careerRank)");
    });
}

std::vector<CareerRankDef> DatabaseManager::GetCareerRanks() {
    return dbConn_->query<CareerRankDef>("SELECT * FROM CareerRankDef ORDER BY minStages");
}

std::optional<CareerRankDef> DatabaseManager::GetCareerRankForStages(int stagesCompleted) {
    return dbConn_->first<CareerRankDef>(
        "SELECT * FROM CareerRankDef where minStages <= ? order by minStages desc limit 1", {stagesCompleted});
}

std::optional<CareerRankDef> DatabaseManager::GetCareerRankByTitle(std::string_view title) {
    if (title.empty()) {
        return std::nullopt;
    }
    return dbConn_->first<CareerRankDef>("SELECT * FROM CareerRankDef WHERE title = ?", {title});
}

// Falls back in steps: the rank earned by the stages, then `currentRank`, then the default. A
// database error is logged and treated like a missing rank, so the caller gets a title either way.
std::string DatabaseManager::ResolveCareerRank(int stagesCompleted, const std::string& currentRank) {
    std::optional<CareerRankDef> rank;
    loggingErrors("ResolveCareerRank: ", [&] { rank = GetCareerRankForStages(stagesCompleted); });
    if (rank) {
        return rank->title;
    }
    return currentRank.empty() ? CareerRank::DEFAULT : currentRank;
}

}  // namespace pellow
