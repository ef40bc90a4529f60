#include "services/levels/LevelStart.h"

#include "engine/scene/Engine.h"
#include "model/Globals.h"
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
    state->levelUUID = choice.levelUUID;
    state->designedLevelLLNode = choice.designedLevelLLNode;
    return state;
}

/// The tournament's two mini-games have scenes of their own.
int sceneOf(const GameState& state) {
    if (state.gamePlayMode == GamePlayMode::TOURNAMENT && state.levelType == LevelType::MiniGame) {
        return GameScenes::MiniGame;
    }
    if (state.gamePlayMode == GamePlayMode::TOURNAMENT && state.levelType == LevelType::Maze) {
        return GameScenes::MazeGame;
    }
    return GameScenes::Game;
}

}  // namespace

bool startLevel(const LevelChoice& choice) {
    const std::shared_ptr<GameState> previous = globals().currentGameState;
    const std::shared_ptr<GameState> state = globals().currentGameState = stateOf(choice);
    if (choice.design) {
        state->levelDetail = choice.design->levelDetail;
        state->levelSolution = choice.design->levelSolution;
    } else {
        DatabaseManager::instance().unlockAndSetLevel(choice.orNext);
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
    if (!choice.returnTo.empty() && scene == GameScenes::Game) {
        globals().previousScene = choice.returnTo;
    }
    if (scene != GameScenes::Game) {
        engine().loadScene(scene);
        return true;
    }
    globals().nextScene = "Game";
    engine().loadScene(choice.direct ? GameScenes::Game : GameScenes::Empty);
    return true;
}

}  // namespace pellow
