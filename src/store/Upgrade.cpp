/*
 * Brings an older player's file up to the current version, using the packaged database at
 * `NewdbPath_` as the source of levels and settings. `UpgradeDB` runs the whole course: alter the
 * tables, copy the content, add new levels and stages, then copy the settings and write the
 * version. Failures are mostly collected in `upgradeFailed_` rather than thrown, and while it is
 * set the version stays as it was, so the upgrade can be tried again. Each step therefore has to
 * bear being run after a partly finished try.
 */
#include <algorithm>
#include <set>
#include <span>

#include "model/records/Results.h"
#include "store/QuerySupport.h"
#include "store/Schema.h"
#include "store/UpgradeSteps.h"

namespace pellow {
namespace {

// Levels are written in lists of this size, so the pending lists stay bounded however many levels
// are copied.
constexpr std::size_t BatchSize = 300;
// While copying, a stage is looked for at each level number divisible by this, which spares a
// query for every level.
constexpr int StageCheckInterval = 10;
/// Files up to this version hold outdated content for the levels above ReworkedLevelThreshold.
constexpr int LastVersionWithOldLevels = 38;
constexpr int ReworkedLevelThreshold = 1800;
// Files up to this version also receive the GameLevelNew rows.
constexpr int LastVersionWithoutVariants = 41;

/// Lists the steps that an unfinished upgrade has applied. The game is played between two tries, so a step that ran
/// again would pay its coins twice or delete new results.
constexpr auto CreateStepLog = "CREATE TABLE IF NOT EXISTS UpgradeStepsDone (lastVersion integer primary key)";
// Run together with the version change, because the log has to last as long as the old version
// number does.
constexpr auto DropStepLog = "DROP TABLE IF EXISTS UpgradeStepsDone";

// Takes over what defines the level and leaves what the player did with it, such as score, time,
// stars, status and lock. A content field added to GameLevel has to be added here, or existing
// files keep its old value.
void takeContent(GameLevel& level, const GameLevel& reference) {
    level.levelNo = reference.levelNo;
    level.levelDetail = reference.levelDetail;
    level.levelSolution = reference.levelSolution;
    level.levelMsg = reference.levelMsg;
    level.star1Time = reference.star1Time;
    level.star2Time = reference.star2Time;
    level.star3Time = reference.star3Time;
    level.difficultyLevel = reference.difficultyLevel;
    level.updatedAt = reference.updatedAt;
    level.ts = reference.ts;
}

enum class Logging { Quiet, Verbose };

// Updates the levels that the file has and inserts the others. `references` may be empty, and then
// nothing is written. Errors are thrown, so callers wrap this in `upgradeStep`.
void copyLevels(DatabaseManager& db, std::span<const GameLevel> references, Logging logging) {
    const auto trace = [logging](const std::string& line) {
        if (logging == Logging::Verbose) {
            logInfo("{}", line);
        }
    };
    std::vector<GameLevel> levelsToUpdate;
    std::vector<GameLevel> levelsToAdd;
    for (const GameLevel& reference : references) {
        if (auto level = db.GetLevelById(reference.id)) {
            trace(fmt::format("update current level NO:{}", reference.levelNo));
            takeContent(*level, reference);
            levelsToUpdate.push_back(std::move(*level));
        } else {
            levelsToAdd.push_back(reference);
        }
        if (levelsToUpdate.size() == BatchSize) {
            trace("levelsToUpdate.Count>300");
            // `std::exchange` hands the full list over and leaves an empty one to fill. For 650
            // known levels, two lists of 300 are written here and the last 50 after the loop.
            db.dbConn().update(std::exchange(levelsToUpdate, {}));
        }
        if (levelsToAdd.size() == BatchSize) {
            trace("levelsToAdd.Count>300");
            db.dbConn().insert(std::exchange(levelsToAdd, {}));
        }
        if (reference.levelNo % StageCheckInterval == 0) {
            db.checkAndCreateStage(reference.levelNo);
        }
    }
    // Writes what is left over from the last full lists. The counts logged below cover this
    // remainder, not the total.
    db.dbConn().update(levelsToUpdate);
    db.dbConn().insert(levelsToAdd);
    trace(fmt::format("levelsToUpdate: {}", levelsToUpdate.size()));
    trace(fmt::format("levelsToAdd: {}", levelsToAdd.size()));
}

/// Brings the levels below the ones that every upgrade copies, where the file never had them or a step deleted them.
void fillLevelGaps(DatabaseManager& db, Connection& reference) {
    std::set<int> present;
    for (const GameLevel& level : db.GetLevelIds()) {
        present.insert(level.id);
    }
    auto missing = reference.query<GameLevel>("SELECT * FROM GameLevel WHERE levelNo <= ? ORDER BY levelNo",
                                              {DatabaseManager::UpgradeLevelThreshold});
    // Levels that the file already has are dropped from the list, so `copyLevels` inserts the
    // missing ones and does not touch the content of the rest.
    std::erase_if(missing, [&](const GameLevel& level) { return present.contains(level.id); });
    copyLevels(db, missing, Logging::Quiet);
}

}  // namespace

// The connection is deliberately not passed to `loggingErrors`: an error is swallowed even within
// a transaction and survives as the flag. Code that must roll back on it has to test
// `upgradeFailed_` itself, as `AlterTables` does.
void DatabaseManager::upgradeStep(std::string_view logPrefix, const std::function<void()>& work) {
    if (!loggingErrors(logPrefix, work)) {
        upgradeFailed_ = true;
    }
}

// Opens the packaged database on first use and keeps it until it is reset. It is read-only, so an
// upgrade cannot change its own source.
Connection& DatabaseManager::newDBConn() {
    if (!newDBConn_) {
        newDBConn_ = std::make_unique<Connection>(NewdbPath_, Connection::Access::ReadOnly);
    }
    return *newDBConn_;
}

// If the version cannot be read, the error is logged and the answer is false.
bool DatabaseManager::NeedsDatabaseUpgrade() {
    bool needed = false;
    loggingErrors("NeedsDatabaseUpgrade: ", [&] { needed = GetDatabaseVersion() < Constants::DatabaseVersion; });
    return needed;
}

int DatabaseManager::GetDatabaseVersion() {
    return dbConn_->first<DatabaseVersion>("PRAGMA user_version").value().user_version;
}

void DatabaseManager::UpdateDatabaseVersion(int user_version) {
    dbConn_->executeScript(fmt::format("PRAGMA user_version={}", user_version));
}

void DatabaseManager::UpgradeDB() {
    if (PrepareUpgrade() < 0) {
        return;
    }
    CopyNewLevelsFromNewDB(UpgradeLevelThreshold);
    UpdateMissingStages();
    // Without levels above the threshold, or after any failed step, the old version is kept and
    // the next try starts over, skipping the steps already logged.
    if (!canCompleteUpgrade()) {
        logWarning("UpgradeDB: new levels copy incomplete (max level={}). Leaving DB version unchanged for retry.",
                   GetMaxGameLevelNo());
        AbortUpgrade();
        return;
    }
    CompleteUpgrade();
}

// Answers -1 when the file is current, and otherwise the version it had, which is 0 or more. The
// flag and the connection left by an earlier try are cleared first, or an old failure would block
// this one.
int DatabaseManager::PrepareUpgrade() {
    newDBConn_.reset();
    upgradeFailed_ = false;
    // A negative answer means "current" to the caller, so a negative version counts as the oldest.
    const int existing = std::max(GetDatabaseVersion(), 0);
    logInfo("PrepareUpgrade ExistingDatabaseVersion:{}, NewDatabaseVersion:{}", existing, Constants::DatabaseVersion);
    if (existing >= Constants::DatabaseVersion) {
        return -1;
    }
    // The tables come first, because the copied rows need the columns and tables that the steps
    // add.
    AlterTables(existing);
    CopyContent(existing);
    return existing;
}

void DatabaseManager::AlterTables(int ExistingDatabaseVersion) {
    logInfo("Alter Tables called, upgrade db for new version");
    const auto apply = [this](const UpgradeStep& step) {
        // The insert changes no row when the step is already logged, and the step is then skipped.
        // Log entry and step share one transaction, so they are kept or taken back together.
        if (dbConn_->execute("INSERT OR IGNORE INTO UpgradeStepsDone VALUES (?)", {step.lastVersion}) == 0) {
            return;
        }
        for (const auto& column : step.columns) {
            AddTableColumn(step.table, column.name, column.type);
        }
        dbConn_->executeScript(step.sql);
        if (step.action) {
            step.action(*this);
        }
        // Errors in the columns or the action may have set the flag without throwing. Throwing
        // here rolls the step back, its log entry included, and ends the loop, so no later step
        // runs on top of a missing one.
        if (upgradeFailed_) {
            throw DatabaseError(fmt::format("The step for version {} is taken back", step.lastVersion));
        }
    };
    upgradeStep("", [&] {
        dbConn_->executeScript(CreateStepLog);
        for (const UpgradeStep& step : upgradeSteps()) {
            // `lastVersion` is the last version that still needs the step: a file at version 40
            // gets the steps for 40 and later, but not the one for 39.
            if (ExistingDatabaseVersion <= step.lastVersion) {
                dbConn_->transaction([&] { apply(step); });
            }
        }
    });
    // The profile was loaded before the steps changed its row, and saving that copy would undo them.
    if (globals().userProfile) {
        upgradeStep("", [this] { reloadProfile(); });
    }
}

void DatabaseManager::AddTableColumn(std::string_view tableName, std::string_view fieldName,
                                     std::string_view fieldType) {
    try {
        dbConn_->executeScript(fmt::format("Alter Table {} add column {} {}", tableName, fieldName, fieldType));
    } catch (const DatabaseError& error) {
        logInfo("{}", error.what());
        // This is the usual case: the constructor has added the column already.
        if (!contains(error.what(), "duplicate column name")) {
            upgradeFailed_ = true;
        }
    }
}

// The old version decides what is copied: 38 gets the reworked levels and the GameLevelNew rows,
// 40 gets just the latter, and 42 neither. Gaps in the lower levels are filled in every case.
void DatabaseManager::CopyContent(int ExistingDatabaseVersion) {
    upgradeStep("Copy content exception", [&] {
        if (ExistingDatabaseVersion <= LastVersionWithOldLevels) {
            logInfo("Copy content start");
            const auto levels = GetNewDBGameLevelAboveLevelNo(ReworkedLevelThreshold);
            logInfo("NewLevels count:{}", levels.size());
            copyLevels(*this, levels, Logging::Verbose);
            logInfo("Copy content end");
        }
        fillLevelGaps(*this, newDBConn());
        if (ExistingDatabaseVersion <= LastVersionWithoutVariants) {
            logInfo("Copy content for GameLevelNew start");
            const auto levels = GetNewDBGameLevelNew(1);
            logInfo("NewLevels count:{}", levels.size());
            // Replacing rather than inserting lets a repeated try pass over rows that an earlier
            // one has written.
            dbConn_->insertOrReplace(levels);
            logInfo("Copy content for GameLevelNew end");
        }
    });
}

// An error gives an empty list and sets `upgradeFailed_`, so the flag tells a failed read from a
// source without such levels.
std::vector<GameLevel> DatabaseManager::GetNewDBGameLevelAboveLevelNo(int levelNo) {
    std::vector<GameLevel> levels;
    upgradeStep("CopyNewLevelsFromNewDB exception: ", [&] {
        levels = newDBConn().query<GameLevel>("SELECT * FROM GameLevel WHERE levelNo > ? ORDER BY levelNo", {levelNo});
    });
    return levels;
}

// Errors are passed on; `CopyContent` calls this within its own `upgradeStep`, which records them.
std::vector<GameLevelNew> DatabaseManager::GetNewDBGameLevelNew(int levelNo) {
    return newDBConn().query<GameLevelNew>("SELECT * FROM GameLevelNew WHERE levelNo >= ? ORDER BY levelNo", {levelNo});
}

// Nullopt means that reading failed, while an empty list means that there are no rows.
// `CopyConfigs` relies on the difference, since it replaces the whole table with the result.
std::optional<std::vector<FeaturesConfig>> DatabaseManager::GetFeaturesConfigsFromNewDB() {
    try {
        return newDBConn().query<FeaturesConfig>("SELECT * FROM FeaturesConfig ORDER BY type");
    } catch (const DatabaseError& error) {
        reportConfigError("GetFeaturesConfigsFromNewDB ", error);
        return std::nullopt;
    }
}

void DatabaseManager::CopyNewLevelsFromNewDB(int minLevelNo) {
    const auto levels = GetNewDBGameLevelAboveLevelNo(minLevelNo);
    if (levels.empty()) {
        logWarning("CopyNewLevelsFromNewDB: no levels found in new DB above {}", minLevelNo);
    }
    CopyNewLevelsRange(levels, 0, static_cast<int>(levels.size()));
}

// Copies part of the list, so a caller can spread the work over several calls. A range that starts
// outside the list, or has no length, is ignored.
void DatabaseManager::CopyNewLevelsRange(const std::vector<GameLevel>& newLevels, int startIndex, int count) {
    const int total = static_cast<int>(newLevels.size());
    if (count <= 0 || startIndex < 0 || startIndex >= total) {
        return;
    }
    // Cuts the range at the end of the list: with 10 levels, a start of 8 and a count of 5, 2 are
    // copied.
    count = std::min(count, total - startIndex);
    upgradeStep("CopyNewLevelsRange exception: ", [&] {
        copyLevels(*this, std::span(newLevels).subspan(startIndex, count), Logging::Quiet);
        // The last level's number need not be divisible by `StageCheckInterval`, so its stage is
        // checked separately once the end of the list is reached.
        if (startIndex + count == total) {
            checkAndCreateStage(newLevels.back().levelNo);
        }
    });
}

void DatabaseManager::UpdateMissingStages() {
    upgradeStep("UpdateMissingStages exception: ", [&] {
        // Stages are laid out at least up to the last normal level, even if the file holds fewer
        // levels or the highest number could not be read.
        const int stageCount = schema::stageNumberOf(std::max(GetMaxGameLevelNo(), Constants::MaxNormalGameLevelNo));
        std::vector<Stages> added;
        for (int number = 1; number <= stageCount; ++number) {
            if (Stages stage = schema::newStage(number); !GetStageByStageId(stage.stageId)) {
                added.push_back(std::move(stage));
            }
        }
        dbConn_->insertOrReplace(added);

        const auto profile = globals().userProfile ? globals().userProfile : GetUserProfile();
        const int completed = profile ? profile->normalGameLevelsCompleted : 0;
        // A stage counts as completed once its last level is: with stages ending at 20, 40 and 60,
        // 45 completed levels mark the first two. Marks already set are not withdrawn.
        dbConn_->execute("UPDATE Stages SET isCompleted = ? WHERE levelEnd <= ?", {Status::YES, completed});
        logInfo("UpdateMissingStages: checked stages 1-{}, added={}, completedThroughLevel={}", stageCount,
                added.size(), completed);
    });
}

// An error gives 0, which `canCompleteUpgrade` takes as a sign that the levels are missing.
int DatabaseManager::GetMaxGameLevelNo() {
    int levelNo = 0;
    loggingErrors("GetMaxGameLevelNo exception: ",
                  [&] { levelNo = dbConn_->integer("SELECT MAX(levelNo) FROM GameLevel"); });
    return levelNo;
}

bool DatabaseManager::canCompleteUpgrade() {
    return !upgradeFailed_ && GetMaxGameLevelNo() > UpgradeLevelThreshold;
}

// The settings are copied before the version is written, because a file with the new version is
// not upgraded again. The packaged database is deleted after full success and not sooner, since
// another try would need it.
void DatabaseManager::CompleteUpgrade() {
    if (!upgradeFailed_) {
        CopyConfigs();
    }
    if (!upgradeFailed_) {
        upgradeStep("CompleteUpgrade: ", [this] {
            // If the log went but the old version stayed, the next try would repeat steps already
            // applied; the transaction rules that out.
            dbConn_->transaction([this] {
                dbConn_->executeScript(DropStepLog);
                UpdateDatabaseVersion(Constants::DatabaseVersion);
            });
        });
    }
    if (upgradeFailed_) {
        AbortUpgrade();
    } else {
        deleteNewDB();
    }
}

// Closes the packaged database and nothing more. Its file, the step log and the old version remain
// for the next try.
void DatabaseManager::AbortUpgrade() {
    newDBConn_.reset();
}

void DatabaseManager::CopyConfigs() {
    logInfo(" ************** Update Configs from New DB *************");
    const auto rows = GetFeaturesConfigsFromNewDB();
    // The read reports its error without setting the flag, so it is set here, and the old settings
    // stay in place.
    if (!rows) {
        upgradeFailed_ = true;
        return;
    }
    upgradeStep("", [&] {
        // Emptying and refilling the table in one transaction brings the old settings back if the
        // insert fails.
        dbConn_->transaction([&] {
            dbConn_->recreateTable<FeaturesConfig>();
            dbConn_->insert(*rows);
        });
    });
}

void DatabaseManager::deleteNewDB() {
    // The connection is closed before the file is removed, since Windows may refuse to delete an
    // open file. If removal fails, that is logged and the upgrade still stands, because the
    // version has been written by then.
    newDBConn_.reset();
    std::error_code error;
    std::filesystem::remove(NewdbPath_, error);
    if (error) {
        logError("{}", error.message());
    }
}

}  // namespace pellow
