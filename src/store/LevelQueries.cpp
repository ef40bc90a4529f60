#include "base/Random.h"
#include "model/records/Challenges.h"
#include "model/records/Designer.h"
#include "model/records/Results.h"
#include "model/records/Social.h"
#include "store/QuerySupport.h"

namespace pellow {
namespace {

constexpr std::string_view LevelSaveError = "Level Save Exception : *****************************: ";
/// While the game state is at this level or below, the A/B variant supplies the levels.
constexpr int LastVariantLevelNo = 60;
constexpr int ShortBrowserLimit = 300;
/// A player who has completed more levels than this gets a longer browser.
constexpr int ShortBrowserLevels = 200;

/// Picks, from the levels that a query has selected so far, the one with a given number or the one after it.
std::string_view levelChoice(bool isNextLevel) {
    return isNextLevel ? "levelNo > ? ORDER BY levelNo LIMIT 1" : "levelNo = ?";
}

template <class Row>
void setPreviousResult(GameState& state, const Row& row) {
    state.preTime = row.time;
    state.preMoves = row.moves;
    state.preScore = row.score;
    state.preStars = row.stars;
}

/// The part that all play modes share. False when there is no level.
template <class Row>
bool setLevel(GameState& state, const std::optional<Row>& row) {
    if (!row) {
        state.levelDetail.clear();
        return false;
    }
    state.levelNo = row->levelNo;
    state.levelDetail = row->levelDetail;
    state.levelSolution = row->levelSolution;
    setPreviousResult(state, *row);
    return true;
}

void startNormalLevel(DatabaseManager& db, GameState& state, std::string_view choice) {
    const bool isVariant = globals().GameLevelsABTest() == 1 && state.levelNo <= LastVariantLevelNo;
    const auto table = isVariant ? TableOf<GameLevelNew>::Name : TableOf<GameLevel>::Name;
    const auto row =
        db.dbConn().first<GameLevel>(fmt::format("SELECT * FROM {} WHERE {}", table, choice), {state.levelNo});
    if (!setLevel(state, row)) {
        return;
    }
    db.dbConn().execute(fmt::format("UPDATE {} SET isLocked = -100 WHERE id = ?", table), {row->id});
    state.levelId = row->id;
    state.levelMsg = row->levelMsg;
    // Results are stored in GameLevel whichever table the puzzle came from.
    if (const auto played = isVariant ? db.GetLevelById(row->id) : std::nullopt) {
        setPreviousResult(state, *played);
    }
}

void startChallengeLevel(Connection& db, GameState& state, std::string_view choice) {
    const auto row = db.first<DailyChallengeLevel>(
        fmt::format("SELECT * FROM DailyChallengeLevel WHERE challengeId = ? AND {}", choice),
        {state.challengeId, state.levelNo});
    if (setLevel(state, row)) {
        db.execute("UPDATE DailyChallengeLevel SET isLocked = -100 WHERE challengeId = ? AND id = ?",
                   {row->challengeId, row->id});
        state.levelId = row->id;
    }
}

void startDesignedLevel(Connection& db, GameState& state, std::string_view choice) {
    const auto row = db.first<DesignedLevel>(fmt::format("SELECT * FROM DesignedLevel WHERE packId = ? AND {}", choice),
                                             {globals().uiTarget.selectedPackId, state.levelNo});
    if (setLevel(state, row)) {
        db.execute("UPDATE DesignedLevel SET isLocked = -100 WHERE _id = ?", {row->_id});
        state.levelId = 0;
        state.levelUUID = row->_id;
    }
}

void startTournamentLevel(Connection& db, GameState& state, std::string_view choice) {
    const auto row = db.first<TournamentLevel>(
        fmt::format("SELECT * FROM TournamentLevel WHERE tourId = ? AND {}", choice), {state.tourId, state.levelNo});
    if (setLevel(state, row)) {
        db.execute("UPDATE TournamentLevel SET isLocked = -100 WHERE id = ?", {row->id});
        state.levelId = row->id;
        state.levelType = row->levelType;
    }
}

int browserLimit() {
    const auto& profile = globals().userProfile;
    const int completed = profile ? profile->normalGameLevelsCompleted : 0;
    if (completed <= ShortBrowserLevels) {
        return ShortBrowserLimit;
    }
    return globals().NormalGameLevelBrowserLimit + completed / Constants::LevelsPerStage * Constants::LevelsPerStage;
}

void openForPlay(Connection& db, int levelNo) {
    db.execute("UPDATE GameLevel SET isLocked = -100, status = -50 WHERE levelNo = ?", {levelNo});
}

}  // namespace

void DatabaseManager::unlockAndSetLevel(bool isNextLevel) {
    GameState& state = *globals().currentGameState;
    const std::string_view choice = levelChoice(isNextLevel);
    switch (state.gamePlayMode) {
        case GamePlayMode::NORMAL:
            return startNormalLevel(*this, state, choice);
        case GamePlayMode::DAILY_CHALLENGE:
            return startChallengeLevel(*dbConn_, state, choice);
        case GamePlayMode::FRIEND_DESIGNED_LEVELS:
            return startDesignedLevel(*dbConn_, state, choice);
        case GamePlayMode::TOURNAMENT:
            return startTournamentLevel(*dbConn_, state, choice);
    }
}

std::vector<LevelBrowser> DatabaseManager::GetLevelBrowser() {
    const GameState& state = *globals().currentGameState;
    const auto tilesFrom = [this](std::string_view rows, SqlValue argument) {
        return dbConn_->query<LevelBrowser>(
            fmt::format("SELECT id, levelNo, status, score, time, isLocked FROM {}", rows), {argument});
    };
    switch (state.gamePlayMode) {
        case GamePlayMode::DAILY_CHALLENGE:
            return tilesFrom("DailyChallengeLevel WHERE challengeId = ? ORDER BY levelNo", state.challengeId);
        case GamePlayMode::FRIEND_DESIGNED_LEVELS:
            // A designed level has no numeric id.
            return tilesFrom("(SELECT 0 AS id, * FROM DesignedLevel) WHERE packId = ? ORDER BY levelNo",
                             globals().uiTarget.selectedPackId);
        case GamePlayMode::TOURNAMENT:
            return tilesFrom("TournamentLevel WHERE tourId = ? ORDER BY levelNo", state.tourId);
        case GamePlayMode::NORMAL:
            UnlockLastUnPlayedGameLevel();
            break;
    }
    return tilesFrom("GameLevel ORDER BY levelNo LIMIT ?", browserLimit());
}

int DatabaseManager::GetLastUnlockedGameLevel() {
    const GameState& state = *globals().currentGameState;
    switch (state.gamePlayMode) {
        case GamePlayMode::FRIEND_DESIGNED_LEVELS:
            return dbConn_->integer("SELECT MAX(levelNo) FROM DesignedLevel WHERE isLocked = -100 AND packId = ?",
                                    {globals().uiPrevious.selectedPackId});
        case GamePlayMode::TOURNAMENT:
            return dbConn_->integer("SELECT MAX(levelNo) FROM TournamentLevel WHERE isLocked = -100 AND tourId = ?",
                                    {state.tourId});
        default:
            return dbConn_->integer("SELECT MAX(levelNo) FROM GameLevel WHERE isLocked = -100");
    }
}

std::vector<GameLevel> DatabaseManager::GetLevels() {
    return dbConn_->query<GameLevel>("SELECT * FROM GameLevel ORDER BY levelNo LIMIT ?", {browserLimit()});
}

std::optional<GameLevel> DatabaseManager::GetLevelById(int levelId) {
    return dbConn_->first<GameLevel>("SELECT * FROM GameLevel WHERE id = ?", {levelId});
}

std::optional<GameLevel> DatabaseManager::GetLevel(int levelId) {
    return GetLevelById(levelId);
}

std::optional<GameLevel> DatabaseManager::GetLevelByNo(int levelNo) {
    return dbConn_->first<GameLevel>("SELECT * FROM GameLevel WHERE levelNo = ?", {levelNo});
}

std::vector<GameLevel> DatabaseManager::GetAllLevels() {
    return dbConn_->query<GameLevel>("SELECT * FROM GameLevel ORDER BY levelNo DESC");
}

std::vector<GameLevel> DatabaseManager::GetExistingLevels() {
    return dbConn_->query<GameLevel>("SELECT * FROM GameLevel");
}

std::optional<GameLevel> DatabaseManager::GetLastGameLevel() {
    return dbConn_->first<GameLevel>("SELECT * FROM GameLevel ORDER BY levelNo DESC");
}

std::optional<GameLevel> DatabaseManager::GetLastCompletedGameLevel() {
    return dbConn_->first<GameLevel>("SELECT * FROM GameLevel WHERE status = 100 ORDER BY levelNo DESC");
}

std::optional<GameLevel> DatabaseManager::GetLastPlayedGameLevel() {
    return dbConn_->first<GameLevel>("SELECT * FROM GameLevel WHERE isLocked = -100 ORDER BY levelNo DESC");
}

std::vector<GameLevel> DatabaseManager::GetLevelIds() {
    return dbConn_->query<GameLevel>("SELECT id FROM GameLevel ORDER BY levelNo");
}

GameLevelOffset DatabaseManager::GetLevelOffset() {
    return *dbConn_->first<GameLevelOffset>(R"(SELECT count(*) AS "Offset" FROM GameLevel WHERE time > 0)");
}

std::optional<GameLevel> DatabaseManager::GetLevelWithMaxTs() {
    return latestRow<GameLevel>(*dbConn_);
}

std::optional<std::string> DatabaseManager::getNextNthLevelIds(int levelNo, int noOfLevels) {
    const str ids =
        *dbConn_->first<str>("SELECT group_concat(id) AS text FROM GameLevel WHERE levelNo >= ?1 AND levelNo < ?1 + ?2",
                             {levelNo, noOfLevels});
    return ids.text.empty() ? std::nullopt : std::optional(ids.text);
}

std::vector<GameLevel> DatabaseManager::getNonSyncedLevelProgress(int limit) {
    return dbConn_->query<GameLevel>(
        "SELECT * FROM GameLevel WHERE isSynced < 0 AND score > 0 ORDER BY levelNo LIMIT ?", {limit});
}

void DatabaseManager::UpdateGameLevel(const LevelStats& levelStats) {
    const LevelStats& s = levelStats;
    loggingErrors(*dbConn_, LevelSaveError, [&] {
        dbConn_->execute(
            "UPDATE GameLevel SET isLocked = ?,status=?,score=?,moves=?,time=?,stars=?,RVShown=?,hintUsed=?,"
            "hintPurchased=?,isSynced = ? where id=?",
            {s.isLocked, s.status, s.score, s.moves, s.time, s.stars, s.RVShown, s.hintUsed, s.hintPurchased,
             s.isSynced, s.levelId});
    });
}

void DatabaseManager::UpdateGameLevel(const GameLevel& lvl) {
    dbConn_->update(lvl);
}

void DatabaseManager::SaveGameLevel(const GameLevel& gameLevel) {
    dbConn_->insertOrReplace(gameLevel);
    checkAndCreateStage(gameLevel.levelNo);
}

void DatabaseManager::SaveGameLevels(const std::vector<GameLevel>& gameLevels) {
    dbConn_->insertOrReplace(gameLevels);
}

void DatabaseManager::SaveSolutionJson(int id, std::string_view solution) {
    dbConn_->execute("UPDATE GameLevel SET levelSolution = ? WHERE id = ?", {solution, id});
}

void DatabaseManager::MarkSyncGameLevel(int id) {
    loggingErrors(LevelSaveError, [&] { dbConn_->execute("UPDATE GameLevel SET isSynced = -100 where id=?", {id}); });
}

void DatabaseManager::adjustUserStarsInGameLevel() {
    loggingErrors("", [this] {
        dbConn_->execute(fmt::format("UPDATE GameLevel SET stars = {} WHERE time > 0 AND stars = 0", StarsForTimeSql));
    });
}

void DatabaseManager::UnlockLastUnPlayedGameLevel() {
    if (const int last = lastCompletedLevelNo(*dbConn_); last > 0) {
        openForPlay(*dbConn_, last + 1);
    }
}

void DatabaseManager::UnlockPreviousLevels() {
    const int last = lastCompletedLevelNo(*dbConn_);
    dbConn_->transaction([&] {
        unlockLevels(last);
        dbConn_->execute("UPDATE GameLevel SET status = 50 WHERE levelNo <= ? AND score = 0", {last});
        openForPlay(*dbConn_, last + 1);
        dbConn_->execute("UPDATE Stages SET isCompleted = 100 WHERE levelEnd <= ?", {last});
    });
}

void DatabaseManager::unlockLevels(int lastLevelNo) {
    dbConn_->execute("UPDATE GameLevel SET isLocked = -100, status = 100 WHERE levelNo <= ?", {lastLevelNo});
}

void DatabaseManager::unlockAllLevels() {
    dbConn_->execute("UPDATE GameLevel SET isLocked = -100");
}

void DatabaseManager::unlockNormalLevelById(int id) {
    loggingErrors(LevelSaveError, [&] { dbConn_->execute("UPDATE GameLevel SET isLocked = -100 WHERE id = ?", {id}); });
}

void DatabaseManager::UnlockLevelsForTestUser() {
    dbConn_->execute("UPDATE GameLevel SET isLocked = -100, status = 50");
}

int DatabaseManager::isTestUser() const {
    return Status::NO;
}

void DatabaseManager::DeleteProductionLevels() {
    dbConn_->execute("DELETE FROM GameLevel WHERE stars = 0");
}

void DatabaseManager::DelGameLevels() {
    dbConn_->deleteAll<GameLevel>();
}

void DatabaseManager::arrangeLevelNo() {
    dbConn_->transaction([this] {
        int levelNo = 0;
        for (const GameLevel& level : GetLevelIds()) {
            dbConn_->execute("UPDATE GameLevel SET levelNo = ? WHERE id = ?", {++levelNo, level.id});
        }
    });
}

void DatabaseManager::SaveLevelBestScorer(const LevelBestScorer& levelBestScorer) {
    dbConn_->insertOrReplace(levelBestScorer);
}

std::vector<LevelBestScorer> DatabaseManager::GetLevelBestScorer(int levelId) {
    return dbConn_->query<LevelBestScorer>("SELECT * FROM LevelBestScorer WHERE levelId = ?", {levelId});
}

LevelBestScorer DatabaseManager::GetNextNthLevelBestScorer(int levelNo) {
    const auto best = dbConn_->first<LevelBestScorer>("SELECT * FROM LevelBestScorer WHERE levelNo = ? AND type = ?",
                                                      {levelNo, LevelBestScorerTypes::GLOBAL});
    return best.value_or(LevelBestScorer{});
}

int DatabaseManager::GetGameLevelBucketVerForUser() {
    auto lots = dbConn_->query<IntList>("SELECT DISTINCT ver as value FROM GameLevelVersion order by 1");
    if (lots.empty()) {
        return 0;
    }
    // The smallest version has twice the chance of any other.
    lots.push_back(lots.front());
    return lots[gameRandom().range(0, static_cast<int>(lots.size()))].value;
}

void DatabaseManager::SetGameLevelBucketForUser(int ver) {
    loggingErrors("", [&] {
        const auto versions =
            dbConn_->query<GameLevel>("SELECT * FROM GameLevelVersion WHERE ver = ? ORDER BY levelNo", {ver});
        dbConn_->transaction([&] {
            for (const GameLevel& version : versions) {
                dbConn_->execute(
                    "UPDATE GameLevel SET levelDetail = ?, levelSolution = ?, levelMsg = ? "
                    "WHERE id = ? AND levelNo <= ?",
                    {version.levelDetail, version.levelSolution, version.levelMsg, version.id,
                     versions.back().levelNo});
            }
        });
    });
}

}  // namespace pellow
