/*
 * Runs the reward screen between the levels of a set. The base class shows the result, and
 * onCounted then loads the next level, or returns to the level list when the set has none left.
 * The back button takes a shorter way to the list. The other buttons share, rate or open a page,
 * some of them by handing their work to the click sound as a callback.
 */
#include "ui/completion/DailyChallengeLevelCompletion.h"

#include "model/Globals.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Sharing.h"
#include "services/ads/AdsManager.h"
#include "ui/completion/Parts.h"
#include "ui/completion/Routes.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

void openMakersPage() {
    // Every platform other than Android gets the iOS address.
    platform::sharing().openUrl(platform::device().isAndroid() ? Constants::app_facebook_android()
                                                               : Constants::app_facebook_ios());
}

}  // namespace

void DailyChallengeLevelCompletion::buildExtras(const Slots& slots) {
    addToReveal(completion::cornerButton(slots.coinStrip, "OnBtnBack", "arrow_back_ios_new", [this] { OnBtnBack(); }));
    completion::action(slots.actions, "onBtnShareClick", "share", "Share", [this] { onBtnShareClick(); });
    completion::action(slots.actions, "onBtnReviewClick", "star", "Rate", onBtnReviewClick);
    completion::action(slots.actions, "OpenFacebookPage", "thumb_up", "Follow", [this] { OpenFacebookPage(); });
}

void DailyChallengeLevelCompletion::Init(const LevelCompletionData& data) {
    completion::clearHud();
    show(data, /*minuteDigits=*/1, /*skipInactive=*/false);
}

// The choice rests on incomingData_.next alone: an empty one marks the last level of the set.
void DailyChallengeLevelCompletion::onCounted() {
    if (const std::optional<LevelChoice>& next = incomingData_.next) {
        completion::loadNextLevelOfSet(*next);
    } else {
        completion::exitFromGameScreen(completion::ExitRoutes::ToLevelList, incomingData_.next.has_value());
    }
}

// Goes to the level list even when a next level exists, unlike onCounted. The route is taken last,
// after onPop, payForLevel and close.
void DailyChallengeLevelCompletion::OnBtnBack() {
    MusicController::playClickEffects();
    incomingData_.onPop();
    payForLevel();
    close();
    completion::exitFromGameScreen(completion::ExitRoutes::ToLevelList, incomingData_.next.has_value());
}

void DailyChallengeLevelCompletion::onBtnReviewClick() {
    // The ads manager is told before the review opens, while the game is still in front.
    AdsManager::sendingPlayerAway();
    MusicController::playClickEffects();
    completion::reviewGame();
}

void DailyChallengeLevelCompletion::onBtnShareClick() const {
    AdsManager::sendingPlayerAway();
    // The blank in the event's name is what the reports count by.
    MusicController::playClickEffects({*this, [] { completion::shareGame({.event = "Others_App Sharing"}); }});
}

void DailyChallengeLevelCompletion::onBtnOptionalShareClick() {
    MusicController::playClickEffects({*this, [this] { shareForHints(); }});
}

void DailyChallengeLevelCompletion::OpenFacebookPage() const {
    MusicController::playClickEffects({*this, openMakersPage});
}

}  // namespace pellow
