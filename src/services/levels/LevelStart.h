#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/Codes.h"

namespace pellow {

struct DesignedLevelNode;

/// A level to play, and where it is played from.
struct LevelChoice {
    int gamePlayMode = GamePlayMode::NORMAL;
    int levelNo = 1;
    /// Plays the first level after `levelNo` instead.
    bool orNext = false;
    int levelId = 0;
    std::string challengeId;
    int tourId = 0;
    /// A designed level, with its place in its pack.
    std::string levelUUID;
    std::shared_ptr<DesignedLevelNode> designedLevelLLNode;
    /// A design that is not stored, such as one in test play, brings its own text and is not looked up.
    struct Design {
        std::string levelDetail;
        std::string levelSolution;
    };
    std::optional<Design> design;
    /// Becomes `Globals::previousScene`, where the level's screens return to. Left as it is when empty.
    std::string returnTo;
    /// Loads the scene at once rather than by way of "Empty", where the player goes straight to the board.
    bool direct = false;
};

/// The one way to start a level. It makes a fresh game state for the choice, asks the store for the level (which
/// unlocks it), and changes to the scene of its play mode: "Game", or a tournament's mini-game. When the store has no
/// such level, nothing changes and the answer is false.
bool startLevel(const LevelChoice& choice);

}  // namespace pellow
