/*
 * Decides where a finished level leads, from the running level's play mode and whether there is a
 * next level. Leaving goes through a hop between two scenes or through the shared exit of the
 * game; going on hands a LevelChoice to startLevel and falls back to a list or menu when that
 * answers false. Nothing is stored here: each function reads the mode afresh.
 */
#include "ui/completion/Routes.h"

#include "model/Globals.h"
#include "services/levels/LevelStart.h"
#include "services/levels/Navigation.h"
#include "services/levels/RunningLevel.h"
#include "services/race/ColorRaceBootstrap.h"
#include "ui/game/LeaveLevel.h"
#include "ui/shell/Scenes.h"

namespace pellow::completion {
namespace {

int playMode() {
    return RunningLevel::state().gamePlayMode;
}

// Takes its scenes in the order of travel, while hopTo wants the destination first.
void hop(const char* from, const char* scene) {
    Navigation::hopTo(scene, from);
}

}  // namespace

bool isPlayingPack() {
    return playMode() == GamePlayMode::FRIEND_DESIGNED_LEVELS || playMode() == GamePlayMode::OWN_DESIGNED_LEVELS;
}

void exitFromGameScreen(ExitRoutes routes, bool hasNext, bool isAbandoned) {
    const int mode = playMode();
    const bool byWayOfHome = routes == ExitRoutes::ByWayOfHome;
    const bool isChallenge = mode == GamePlayMode::FRIEND_CHALLENGE || mode == GamePlayMode::DAILY_CHALLENGE;
    // The order of the branches matters. By way of Home, a friend challenge with a level left goes
    // to Levels; finished or abandoned, it falls through to FriendChallenges, and a daily
    // challenge in that state reaches the shared exit at the end.
    if (byWayOfHome && mode == GamePlayMode::NORMAL) {
        hop("Levels", "Home");
    } else if (byWayOfHome && isChallenge && hasNext && !isAbandoned) {
        hop("Home", "Levels");
    } else if (byWayOfHome && mode == GamePlayMode::FRIEND_CHALLENGE) {
        hop("Levels", "FriendChallenges");
    } else if (mode == GamePlayMode::NORMAL && hasNext) {
        leaveGameFor("Levels");
    } else {
        pellow::exitFromGameScreen(isAbandoned);
    }
}

void goHome() {
    leaveGameFor("Home");
}

bool continueCampaign(const std::optional<LevelChoice>& next) {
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
    if (!next) {
        hop("Home", "Levels");
        return true;
    }
    LevelChoice choice = *next;
    choice.returnTo.scene = "Home";
    // A failed start still counts as handled: the level list opens and the answer stays true, so
    // the caller does not close its screen as well.
    if (!startLevel(choice)) {
        hop("Home", "Levels");
    }
    return true;
}

void loadNextLevelOfSet(LevelChoice next) {
    // A tournament mixes three games, and none can read another's levels: each level is loaded in the scene of its
    // game, at once.
    next.direct = true;
    if (!startLevel(next)) {
        exitFromGameScreen(ExitRoutes::ToLevelList, /*hasNext=*/true);
    }
}

void playNextLevel(const std::optional<LevelChoice>& next) {
    Navigation::leaveLevel();
    const int mode = playMode();
    const bool hasSequence = mode == GamePlayMode::NORMAL || mode == GamePlayMode::DAILY_CHALLENGE ||
                             mode == GamePlayMode::TOURNAMENT || isPlayingPack();
    // With no next level, or in a mode without a sequence, the level has been left but nothing is
    // started.
    if (hasSequence && next) {
        loadNextLevelOfSet(*next);
    }
}

}  // namespace pellow::completion
