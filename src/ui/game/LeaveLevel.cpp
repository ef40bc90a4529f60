/*
 * Chooses where the player lands on leaving a level and makes the move there. `exitFromGameScreen`
 * decides by the play mode and by whether the game state holds a level, then either hops straight
 * to a menu or hands over to `leaveGameFor`, which closes the level first and can start one again.
 * Where a scene needs a target, it is set through `Navigation` before the hop. Asking about a
 * challenge and marking it as abandoned are separate steps that change no scene themselves.
 */
#include "ui/game/LeaveLevel.h"

#include "model/Globals.h"
#include "model/records/Challenges.h"
#include "services/levels/LevelStart.h"
#include "services/levels/Navigation.h"
#include "services/levels/RunningLevel.h"
#include "store/DatabaseManager.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

void openDesigner(int screen) {
    Navigation::aimAt(GameScenes::LevelDesigner, screen);
    hopToScene("LevelDesigner");
}

}  // namespace

void leaveGameFor(std::string scene) {
    // A test play goes back to its drawing, unless it starts again.
    if (RunningLevel::state().gamePlayMode == GamePlayMode::TEST_DESIGNED_LEVELS && scene != "Game") {
        return openDesigner(ScreenName::LDDesigner);
    }
    Navigation::leaveLevel();
    if (scene != "Game") {
        return hopToScene(std::move(scene));
    }
    // The choice is rebuilt from the game state, so that state must still hold the level at this
    // point. A result that was booked has already moved it on, and then this starts the following
    // level.
    LevelChoice again = choiceOf(RunningLevel::state());
    again.returnTo.scene = "Game";
    if (!startLevel(again)) {
        hopToScene("Home");
    }
}

void exitFromGameScreen(bool isAbandoned) {
    const bool hasLevel = !RunningLevel::state().levelDetail.empty();
    switch (RunningLevel::state().gamePlayMode) {
        case GamePlayMode::NORMAL:
            return hasLevel ? leaveGameFor("Game") : hopToScene("Home");
        case GamePlayMode::FRIEND_CHALLENGE:
            // An abandoned challenge goes to its menu even though the state still holds a level.
            // Only the two challenge modes look at `isAbandoned`.
            return hasLevel && !isAbandoned ? leaveGameFor("Levels") : hopToScene("FriendChallenges");
        case GamePlayMode::DAILY_CHALLENGE:
            return hasLevel && !isAbandoned ? leaveGameFor("Levels") : hopToScene("DailyChallenges");
        case GamePlayMode::FRIEND_DESIGNED_LEVELS:
            if (hasLevel) {
                return leaveGameFor("Levels");
            }
            Navigation::aimAtPreviousPack(/*withFriend=*/true);
            return openDesigner(ScreenName::LDFriendsPacks);
        case GamePlayMode::TEST_DESIGNED_LEVELS:
            return openDesigner(ScreenName::LDDesigner);
        case GamePlayMode::OWN_DESIGNED_LEVELS:
            Navigation::aimAtPreviousPack(/*withFriend=*/false);
            return openDesigner(ScreenName::LDMyLevels);
        case GamePlayMode::TOURNAMENT:
            if (hasLevel) {
                return leaveGameFor("Levels");
            }
            Navigation::aimAt(GameScenes::Tournament);
            return hopToScene("Tournament");
        default:
            // A mode that is not listed stays in the current scene.
            return;
    }
}

void askToQuitChallenge(std::string title, const Callback<bool>& onAbandonYes, const Callback<bool>& onAbandonNo) {
    // The three button lists belong together by position: the first entries make a red Yes that
    // calls `onAbandonYes`, the second a green No that calls `onAbandonNo`. Reordering one means
    // reordering all.
    pushScreen(ScreenType::ChoiceDialog, ChoiceDialogData{.title = std::move(title),
                                                          .message = "Do you really want to quit the challenge?",
                                                          .buttonTexts = {"Yes", "No"},
                                                          .buttonColors = {ButtonColor::Red, ButtonColor::Green},
                                                          .buttonCallbacks = {onAbandonYes, onAbandonNo},
                                                          .onPop = onAbandonNo});
}

void abandonChallenge() {
    DatabaseManager& database = DatabaseManager::instance();
    // Finds the row by the id in the game state, so call it while that state still belongs to the
    // challenge. Without a row nothing is written.
    if (auto challenge = database.GetDailyChallengeById_Firestore(RunningLevel::state().challengeId)) {
        challenge->status = DailyChallengeStatus::ABANDONED;
        database.UpdateDailyChallenge_Firestore(*challenge);
    }
}

}  // namespace pellow
