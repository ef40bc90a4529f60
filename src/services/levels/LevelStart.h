#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/Codes.h"
#include "model/records/Levels.h"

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
    /// A designed level, with its pack and its place in it.
    std::string packId;
    std::string levelUUID;
    std::shared_ptr<DesignedLevelNode> designedLevelLLNode;
    /// A design that is not stored, such as one in test play, brings its own text and is not looked up.
    using Design = DesignDraft;
    std::optional<Design> design;
    /// Where the level's screens return to, and for a test play the drawing that goes back to the designer. The game
    /// state keeps it while the level is played.
    LevelReturn returnTo;
    /// Loads "Game" at once rather than by way of "Empty", where the player goes straight to the board.
    bool direct = false;
    /// A tournament's mini-game is loaded at once, unless it starts over, which goes by way of "Empty".
    bool hopsToMiniGame = false;
};

/// The one way to start a level. It makes a fresh game state for the choice, asks the store for the level (which
/// unlocks it), and changes to the scene of its play mode: "Game", or a tournament's mini-game. When the store has no
/// such level, nothing changes and the answer is false.
bool startLevel(const LevelChoice& choice);

/// The choice that plays the level the game state holds now, from the start: the same level again, or the one that
/// follows once a level's end has moved the state on. It keeps the play mode, the challenge or tournament, the place
/// in a pack and the drawing that goes back to the designer; where the screens return to is the caller's to say.
LevelChoice choiceOf(const GameState& state);

/// The levels that the game state's level is one of.
LevelSet levelSetOf(const GameState& state);

/// Has the store find the game state's level, or the one after it, among the levels of its set; unlocks it and copies
/// it into the state. When there is none, `levelDetail` becomes empty and the answer is false. A play mode that keeps
/// no levels leaves the state as it is.
bool loadStoredLevel(GameState& state, bool isNextLevel);

}  // namespace pellow
