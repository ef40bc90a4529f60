/*
 * Turns a level choice into a running level: startLevel builds a fresh game state, fills it from
 * the choice's own design or from the database, and then changes scene. The new state sits in the
 * globals meanwhile, and the state before it is put back when no level text was found. choiceOf
 * goes the other way and makes a choice from a state, so that its level can be started again. Both
 * depend on levelSetOf to tell whether the play mode's levels are stored.
 */
#include "services/levels/LevelStart.h"

#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "model/records/Designer.h"
#include "services/levels/Navigation.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

std::shared_ptr<GameState> stateOf(const LevelChoice& choice) {
    auto state = std::make_shared<GameState>();
    state->gamePlayMode = choice.gamePlayMode;
    state->levelNo = choice.levelNo;
    state->levelId = choice.levelId;
    state->challengeId = choice.challengeId;
    state->tourId = choice.tourId;
    state->packId = choice.packId;
    state->levelUUID = choice.levelUUID;
    state->designedLevelLLNode = choice.designedLevelLLNode;
    state->returnTo = choice.returnTo;
    return state;
}

/// A designed level's place in its pack, looked for from the level played last and then from the pack's start.
std::shared_ptr<DesignedLevelNode> placeInPack(const GameState& state) {
    // A null start skips its pass, and the second pass reaches nodes that lie before the level
    // played last. A level found in neither gives null, and the choice then carries no place.
    for (auto from : {state.designedLevelLLNode, globals().designedLevelsLinkedList}) {
        for (auto node = from; node; node = node->next) {
            if (node->value._id == state.levelUUID) {
                return node;
            }
        }
    }
    return nullptr;
}

const char* nameOf(int scene) {
    return scene == GameScenes::MiniGame ? "MiniGame" : scene == GameScenes::MazeGame ? "MazeGame" : "Game";
}

/// The tournament's two mini-games have scenes of their own.
int sceneOf(const GameState& state) {
    // The level type counts in a tournament only, and it may come from the store, so the scene has
    // to be picked after loading.
    if (state.gamePlayMode == GamePlayMode::TOURNAMENT && state.levelType == LevelType::MiniGame) {
        return GameScenes::MiniGame;
    }
    if (state.gamePlayMode == GamePlayMode::TOURNAMENT && state.levelType == LevelType::Maze) {
        return GameScenes::MazeGame;
    }
    return GameScenes::Game;
}

}  // namespace

LevelSet levelSetOf(const GameState& state) {
    return {.gamePlayMode = state.gamePlayMode,
            .challengeId = state.challengeId,
            .packId = state.packId,
            .tourId = state.tourId};
}

bool loadStoredLevel(GameState& state, bool isNextLevel) {
    const LevelSet levels = levelSetOf(state);
    if (!levels.isStored()) {
        return !state.levelDetail.empty();
    }
    const auto level = DatabaseManager::instance().unlockAndSetLevel(levels, state.levelNo, isNextLevel);
    if (!level) {
        state.levelDetail.clear();
        return false;
    }
    state.levelId = level->levelId;
    // With isNextLevel the level found is a later one than the state named, so its number must
    // replace the old one.
    state.levelNo = level->levelNo;
    state.preTime = level->preTime;
    state.preMoves = level->preMoves;
    state.preScore = level->preScore;
    state.preStars = level->preStars;
    state.levelDetail = level->levelDetail;
    state.levelSolution = level->levelSolution;
    // The message, the id and the type are optional in the stored level; where one is missing, the
    // state keeps what it had.
    state.levelMsg = level->levelMsg.value_or(state.levelMsg);
    state.levelUUID = level->levelUUID.value_or(state.levelUUID);
    state.levelType = level->levelType.value_or(state.levelType);
    return true;
}

bool startLevel(const LevelChoice& choice) {
    const std::shared_ptr<GameState> previous = globals().currentGameState;
    const std::shared_ptr<GameState> state = globals().currentGameState = stateOf(choice);
    if (choice.design) {
        state->levelDetail = choice.design->levelDetail;
        state->levelSolution = choice.design->levelSolution;
    } else {
        // The fresh state has no text yet, so a choice without a design, in a play mode that is
        // not stored, ends in the false answer below.
        loadStoredLevel(*state, choice.orNext);
    }
    if (state->levelDetail.empty()) {
        globals().currentGameState = previous;
        return false;
    }
    if (!choice.levelUUID.empty()) {
        state->levelUUID = choice.levelUUID;
    }
    const int scene = sceneOf(*state);
    // A mini-game returns to the tournament by itself.
    std::optional<std::string> from;
    if (!choice.returnTo.scene.empty() && scene == GameScenes::Game) {
        from = choice.returnTo.scene;
    }
    // The two flags default to opposite routes: with neither set, the board goes by way of "Empty"
    // and a mini-game loads at once.
    const bool atOnce = scene == GameScenes::Game ? choice.direct : !choice.hopsToMiniGame;
    if (atOnce) {
        Navigation::goTo(nameOf(scene), std::move(from));
    } else {
        Navigation::hopTo(nameOf(scene), std::move(from));
    }
    return true;
}

LevelChoice choiceOf(const GameState& state) {
    LevelChoice choice{.gamePlayMode = state.gamePlayMode,
                       .levelNo = state.levelNo,
                       .levelId = state.levelId,
                       .challengeId = state.challengeId,
                       .tourId = state.tourId,
                       .packId = state.packId,
                       .levelUUID = state.levelUUID};
    if (state.gamePlayMode == GamePlayMode::FRIEND_DESIGNED_LEVELS) {
        choice.designedLevelLLNode = placeInPack(state);
    }
    // The play modes whose levels the store does not hold are played from the text that the game state has.
    if (!levelSetOf(state).isStored()) {
        choice.design = LevelChoice::Design{state.levelDetail, state.levelSolution};
    }
    // Only the draft is copied. The return scene stays empty, and startLevel then leaves the
    // previous scene as it was, unless the caller fills it in.
    choice.returnTo.draft = state.returnTo.draft;
    return choice;
}

}  // namespace pellow
