#include "ui/completion/Routes.h"

#include "model/Globals.h"
#include "services/levels/LevelStart.h"
#include "services/levels/RunningLevel.h"
#include "services/race/ColorRaceBootstrap.h"
#include "ui/game/LeaveLevel.h"
#include "ui/shell/Scenes.h"

namespace pellow::completion {
namespace {

int playMode() {
    return RunningLevel::state().gamePlayMode;
}

void hop(const char* previousScene, const char* nextScene) {
    globals().previousScene = previousScene;
    hopToScene(nextScene);
}

}  // namespace

bool hasNextLevel() {
    return !RunningLevel::state().levelDetail.empty();
}

bool isPlayingPack() {
    return playMode() == GamePlayMode::FRIEND_DESIGNED_LEVELS || playMode() == GamePlayMode::OWN_DESIGNED_LEVELS;
}

void exitFromGameScreen(ExitRoutes routes, bool isAbandoned) {
    const int mode = playMode();
    const bool byWayOfHome = routes == ExitRoutes::ByWayOfHome;
    const bool isChallenge = mode == GamePlayMode::FRIEND_CHALLENGE || mode == GamePlayMode::DAILY_CHALLENGE;
    if (byWayOfHome && mode == GamePlayMode::NORMAL) {
        hop("Levels", "Home");
    } else if (byWayOfHome && isChallenge && hasNextLevel() && !isAbandoned) {
        hop("Home", "Levels");
    } else if (byWayOfHome && mode == GamePlayMode::FRIEND_CHALLENGE) {
        hop("Levels", "FriendChallenges");
    } else if (mode == GamePlayMode::NORMAL && hasNextLevel()) {
        leaveGameFor("Levels");
    } else {
        pellow::exitFromGameScreen(isAbandoned);
    }
}

void goHome() {
    leaveGameFor("Home");
}

bool continueCampaign() {
    // A test play goes back to its drawing, which a hop Home for the race's result would lose. The result waits there.
    if (playMode() == GamePlayMode::TEST_DESIGNED_LEVELS) {
        return false;
    }
    if (ColorRaceBootstrap::RedirectHomeForResult()) {
        return true;
    }
    if (playMode() != GamePlayMode::NORMAL) {
        return false;
    }
    LevelChoice next = choiceOf(RunningLevel::state());
    next.returnTo.scene = "Home";
    if (!hasNextLevel() || !startLevel(next)) {
        hop("Home", "Levels");
    }
    return true;
}

void loadNextLevelOfSet() {
    // A tournament mixes three games, and none can read another's levels: each level is loaded in the scene of its
    // game, at once.
    LevelChoice next = choiceOf(RunningLevel::state());
    next.direct = true;
    if (!startLevel(next)) {
        exitFromGameScreen(ExitRoutes::ToLevelList);
    }
}

void playNextLevel() {
    globals().previousScene = "Game";
    const int mode = playMode();
    const bool hasSequence = mode == GamePlayMode::NORMAL || mode == GamePlayMode::DAILY_CHALLENGE ||
                             mode == GamePlayMode::TOURNAMENT || isPlayingPack();
    if (hasSequence && hasNextLevel()) {
        loadNextLevelOfSet();
    }
}

}  // namespace pellow::completion
