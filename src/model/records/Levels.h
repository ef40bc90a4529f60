#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Record.h"
#include "model/Codes.h"

namespace pellow {

struct DesignedLevelNode;

/// A level as a server sends it. The two JSON values are held as their compact text.
struct JsonGameLevel {
    int id = 0;
    int levelNo = 0;
    int star1Time = 0;
    int star2Time = 0;
    int star3Time = 0;
    std::string levelDetail;
    std::string levelSolution;
    int isLocked = 0;
    int difficultyLevel = 0;
    int score = 0;
    int moves = 0;
    int time = 0;
    int stars = 0;
    int status = 0;
    std::string updatedAt;
    int isSynced = 0;
    int hintUsed = 0;
    int hintPurchased = 0;
    int RVShown = 0;

    void fields(Fields& field) {
        field("id", id);
        field("levelNo", levelNo);
        field("star1Time", star1Time);
        field("star2Time", star2Time);
        field("star3Time", star3Time);
        field("levelDetail", levelDetail);
        field("levelSolution", levelSolution);
        field("isLocked", isLocked);
        field("difficultyLevel", difficultyLevel);
        field("score", score);
        field("moves", moves);
        field("time", time);
        field("stars", stars);
        field("status", status);
        field("updatedAt", updatedAt);
        field("isSynced", isSynced);
        field("hintUsed", hintUsed);
        field("hintPurchased", hintPurchased);
        field("RVShown", RVShown);
    }
};

/// A numbered level with the player's best result. Times are whole seconds.
struct GameLevel {
    int id = 0;  ///< What the cloud, the daily challenges and the upgrade know the level by.
    int levelNo = 0;
    std::string levelDetail;
    std::string levelSolution;
    std::string levelMsg;
    int star1Time = 0;
    int star2Time = 0;
    int star3Time = 0;
    int isLocked = 0;  ///< Status::NO means open.
    int difficultyLevel = 0;
    int score = 0;
    int moves = 0;
    int time = 0;
    int stars = 0;
    int status = 0;  ///< A GameLevelStatus value.
    std::int64_t ts = 0;
    std::string updatedAt;
    int isSynced = 0;
    int hintUsed = 0;
    int hintPurchased = 0;
    int RVShown = 0;

    /// Takes over a downloaded level: unplayed and, unless it is the first, locked, whatever the server says.
    void populateJsonGameLevel(const JsonGameLevel& level);

    void fields(Fields& field) {
        field("id", id, FieldRole::Key);
        field("levelNo", levelNo);
        field("levelDetail", levelDetail);
        field("levelSolution", levelSolution);
        field("levelMsg", levelMsg);
        field("star1Time", star1Time);
        field("star2Time", star2Time);
        field("star3Time", star3Time);
        field("isLocked", isLocked);
        field("difficultyLevel", difficultyLevel);
        field("score", score);
        field("moves", moves);
        field("time", time);
        field("stars", stars);
        field("status", status);
        field("ts", ts);
        field("updatedAt", updatedAt);
        field("isSynced", isSynced);
        field("hintUsed", hintUsed);
        field("hintPurchased", hintPurchased);
        field("RVShown", RVShown);
    }
};

/// The A/B variant of one of the first levels.
struct GameLevelNew : GameLevel {};

/// Other content for a level, as a server sends it for a bucket of players.
struct GameLevelBucket {
    int id = 0;
    int bucketId = 0;
    std::string levelDetail;
    std::string levelSolution;
    std::string levelMsg;
    std::string updatedAt;

    void fields(Fields& field) {
        field("id", id);
        field("bucketId", bucketId);
        field("levelDetail", levelDetail);
        field("levelSolution", levelSolution);
        field("levelMsg", levelMsg);
        field("updatedAt", updatedAt);
    }
};

/// One tile of the level browser.
struct LevelBrowser {
    int id = 0;
    int levelNo = 0;
    int score = 0;
    int status = 0;
    int time = 0;
    int isLocked = 0;

    void fields(Fields& field) {
        field("id", id);
        field("levelNo", levelNo);
        field("score", score);
        field("status", status);
        field("time", time);
        field("isLocked", isLocked);
    }
};

/// The result of one play of a level. The `pre` values are the level's stored result before it.
struct LevelStats {
    int colorRacePlayMs = -1;  ///< The active play that ColorRace counts; -1 until measured.
    int levelId = 0;
    std::string levelUUID;  ///< The id of a designed level.
    int levelNo = 0;
    int tourId = 0;
    std::string challengeId;
    int score = 0;
    int preScore = 0;
    int time = 0;
    int preTime = 0;
    int moves = 0;
    int preMoves = 0;
    int stars = 0;
    int preStars = 0;
    int status = 0;
    int isLocked = 0;
    std::int64_t ts = 0;
    int gamePlayMode = 0;
    int hintUsed = 0;
    int hintPurchased = 0;
    int RVShown = 0;
    int isSynced = 0;
    int levelType = 0;
};

/// A level's text and solution as the designer exports them, before the level is stored.
struct DesignDraft {
    std::string levelDetail;
    std::string levelSolution;
};

/// Where a level goes back to when it is left.
struct LevelReturn {
    LevelReturn() = default;
    LevelReturn(const char* scene) : scene(scene) {}
    LevelReturn(std::string scene) : scene(std::move(scene)) {}

    /// Becomes `Globals::previousScene`, the scene that the board sees the player come from. Left as it is when empty.
    std::string scene;
    /// The drawing that a test play tries out. The designer takes it back however the play is left.
    std::optional<DesignDraft> draft;
};

/// The level being played, or about to be.
struct GameState : LevelStats {
    std::string levelMsg;
    std::string levelDetail;  ///< Empty when there is no level.
    std::string levelSolution;
    std::shared_ptr<DesignedLevelNode> designedLevelLLNode;  ///< A designed level's place in its pack.
    /// Where the level goes back to, as it was started. Next and a restart keep the drawing of a test play.
    LevelReturn returnTo;
    std::string packId;  ///< The pack that a designed level is played from.
};

/// The levels that one level is found among: the numbered levels, or those of a challenge, a pack or a tournament.
struct LevelSet {
    int gamePlayMode = GamePlayMode::NORMAL;
    std::string challengeId;  ///< In DAILY_CHALLENGE.
    std::string packId;       ///< In FRIEND_DESIGNED_LEVELS.
    int tourId = 0;           ///< In TOURNAMENT.

    /// The other play modes keep no levels of their own.
    bool isStored() const {
        return gamePlayMode == GamePlayMode::NORMAL || gamePlayMode == GamePlayMode::DAILY_CHALLENGE ||
               gamePlayMode == GamePlayMode::FRIEND_DESIGNED_LEVELS || gamePlayMode == GamePlayMode::TOURNAMENT;
    }
};

/// A stored level as it is handed out for play, with the player's result on it so far. What only some play modes
/// have is empty in the others.
struct PlayableLevel {
    int levelId = 0;  ///< 0 for a designed level, which has no numeric id.
    int levelNo = 0;
    int preTime = 0;
    int preMoves = 0;
    int preScore = 0;
    int preStars = 0;
    std::string levelDetail;
    std::string levelSolution;
    std::optional<std::string> levelMsg;   ///< Numbered levels.
    std::optional<std::string> levelUUID;  ///< Designed levels.
    std::optional<int> levelType;          ///< Tournament levels.
};

/// A run of 30 numbered levels.
struct Stages {
    std::string stageId;
    std::string title;
    int levelStart = 0;
    int levelEnd = 0;
    int isCompleted = 0;
    std::string rank;
    double score = 0;

    void fields(Fields& field) {
        field("stageId", stageId, FieldRole::Key);
        field("title", title);
        field("levelStart", levelStart);
        field("levelEnd", levelEnd);
        field("isCompleted", isCompleted);
        field("rank", rank);
        field("score", score);
    }
};

/// The player's totals over the numbered levels.
struct StageScore {
    int score = 0;
    int levelsCompleted = 0;

    void fields(Fields& field) {
        field("score", score);
        field("levelsCompleted", levelsCompleted);
    }
};

/// An offer of help after some time on one level.
struct HintHelperDef {
    int id = 0;
    int levelNo = 0;
    int timeTh = 0;  ///< Seconds of play before it applies.
    int hintId1 = 0;
    int hintId2 = 0;
    int status = 0;
    std::string updatedAt;

    void fields(Fields& field) {
        field("id", id, FieldRole::Key);
        field("levelNo", levelNo);
        field("timeTh", timeTh);
        field("hintId1", hintId1);
        field("hintId2", hintId2);
        field("status", status);
        field("updatedAt", updatedAt);
    }
};

}  // namespace pellow
