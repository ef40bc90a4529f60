#include "ui/completion/Routes.h"

#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "services/race/ColorRaceBootstrap.h"
#include "ui/shell/Scenes.h"

namespace pellow::completion {
namespace {

int playMode() {
    return globals().currentGameState->gamePlayMode;
}

void hop(const char* previousScene, const char* nextScene) {
    globals().previousScene = previousScene;
    hopToScene(nextScene);
}

void toDesigner(int screen) {
    UINavigationInfo& target = globals().uiTarget;
    target.sceneIndex = GameScenes::LevelDesigner;
    target.screen = screen;
    if (screen != ScreenName::LDDesigner) {
        target.selectedPackId = globals().uiPrevious.selectedPackId;
    }
    if (screen == ScreenName::LDFriendsPacks) {
        target.selectedFriendId = globals().uiPrevious.selectedFriendId;
    }
    hopToScene("LevelDesigner");
}

void leaveCampaignOrChallenge(ExitRoutes routes, bool isAbandoned) {
    const bool byWayOfHome = routes == ExitRoutes::ByWayOfHome;
    const bool campaign = playMode() == GamePlayMode::NORMAL;
    if (hasNextLevel() && !(campaign ? byWayOfHome : isAbandoned)) {
        hop(byWayOfHome ? "Home" : "Game", "Levels");
    } else if (playMode() == GamePlayMode::DAILY_CHALLENGE) {
        hopToScene("DailyChallenges");
    } else {
        if (byWayOfHome) {
            globals().previousScene = "Levels";
        }
        hopToScene(campaign ? "Home" : "FriendChallenges");
    }
}

}  // namespace

bool hasNextLevel() {
    return !globals().currentGameState->levelDetail.empty();
}

void exitFromGameScreen(ExitRoutes routes, bool isAbandoned) {
    switch (playMode()) {
        case GamePlayMode::NORMAL:
        case GamePlayMode::FRIEND_CHALLENGE:
        case GamePlayMode::DAILY_CHALLENGE:
            return leaveCampaignOrChallenge(routes, isAbandoned);
        case GamePlayMode::FRIEND_DESIGNED_LEVELS:
            return hasNextLevel() ? hop("Game", "Levels") : toDesigner(ScreenName::LDFriendsPacks);
        case GamePlayMode::TEST_DESIGNED_LEVELS:
            return toDesigner(ScreenName::LDDesigner);
        case GamePlayMode::OWN_DESIGNED_LEVELS:
            return toDesigner(ScreenName::LDMyLevels);
        case GamePlayMode::TOURNAMENT:
            if (hasNextLevel()) {
                return hop("Game", "Levels");
            }
            globals().uiTarget.sceneIndex = GameScenes::Tournament;
            return hopToScene("Tournament");
        default:
            return;
    }
}

void goHome() {
    hop("Game", "Home");
}

bool continueCampaign() {
    if (ColorRaceBootstrap::RedirectHomeForResult()) {
        return true;
    }
    if (playMode() != GamePlayMode::NORMAL) {
        return false;
    }
    hop("Home", hasNextLevel() ? "Game" : "Levels");
    return true;
}

void loadNextLevelOfSet() {
    if (playMode() != GamePlayMode::TOURNAMENT) {
        engine().loadScene(engine().sceneName());
        return;
    }
    // A tournament mixes three games, and none can read another's levels.
    switch (globals().currentGameState->levelType) {
        case LevelType::Maze:
            return engine().loadScene(GameScenes::MazeGame);
        case LevelType::MiniGame:
            return engine().loadScene(GameScenes::MiniGame);
        default:
            return engine().loadScene(GameScenes::Game);
    }
}

}  // namespace pellow::completion
