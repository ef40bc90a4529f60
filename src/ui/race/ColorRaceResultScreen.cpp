/*
 * Chooses between a win and a loss popup when the screen opens, then turns the popup's signals
 * into navigation. A finished claim leads to a free replay, the next league or a plain dismissal;
 * a loss leads to a retry or an exit, and is marked as seen first. The callbacks that came with
 * the screen's data decide where the player lands.
 */
#include "ui/race/ColorRaceResultScreen.h"

#include "base/Numbers.h"
#include "colorrace/ColorRaceService.h"
#include "engine/motion/Tween.h"
#include "services/race/ColorRaceEventManager.h"
#include "ui/race/ColorRaceFailPopUp.h"
#include "ui/race/ColorRaceResultPopUp.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

void acknowledgeLoss() {
    MusicController::playClickEffects();
    if (ColorRaceService* race = ColorRaceService::find()) {
        race->MarkResultSeen();
    }
}

}  // namespace

bool ColorRaceResultScreen::IsPresenting() {
    return isScreenOpen(ScreenType::ColorRaceResultScreen);
}

void ColorRaceResultScreen::build() {
    win_ = &node().addChild("Win").stretch().setActive(false).add<ColorRaceResultPopUp>();
    lose_ = &node().addChild("Lose").stretch().setActive(false).add<ColorRaceFailPopUp>();
    win_->Finished.connect(*this, [this](const ClaimResult& claim) { OnWinFinished(claim); });
    lose_->RetryRequested.connect(*this, [this] { OnRetryRequested(); });
    lose_->ExitRequested.connect(*this, [this] { OnExitRequested(); });
}

void ColorRaceResultScreen::open(const ColorRaceResultScreenData& data) {
    data_ = data;
    // The popups make their own entrance.
    cancelTweens(node().setScale(1));

    ColorRaceService* race = ColorRaceService::find();
    // Without a race service nothing can be claimed, so the loss popup is shown.
    const bool claimable = race && race->Phase() == ColorRacePhase::Claimable;
    win_->node().setActive(claimable);
    lose_->node().setActive(!claimable);
    if (claimable) {
        win_->Play();
        return;
    }
    // A loss counts as seen once the player has answered it, so a game closed over it shows it again.
    lose_->Play();
}

void ColorRaceResultScreen::OnWinFinished(const ClaimResult& claim) {
    ColorRaceEventManager::Log(fmt::format("Claimed {} coins. promoted={} next={} complete={}", claim.coinsAwarded,
                                           boolText(claim.promoted), claim.nextLeagueIndex,
                                           boolText(claim.eventCompleted)));
    ColorRaceService& race = ColorRaceService::instance();
    if (claim.eventCompleted && race.CanStartFreePurpleReplay()) {
        close();
        popScreen(ScreenType::ColorRaceMainScreen);
        pushScreen(ScreenType::ColorRaceOptInScreen, ColorRaceOptInScreenData{.replay = true});
        return;
    }
    // The next league is entered before Dismiss, so that onPop already finds the race there.
    if (claim.promoted && !claim.eventCompleted) {
        race.EnterNextLeague();
    }
    Dismiss();
}

void ColorRaceResultScreen::OnRetryRequested() {
    acknowledgeLoss();
    // Gathered before close(), because CleanUp empties data_. An onExit callback is taken as the
    // sign that the main screen lies underneath.
    const ColorRaceOptInScreenData retry{
        .retry = true, .mainScreenUnderneath = bool(data_.onExit), .onPop = data_.onPop};
    close();
    pushScreen(ScreenType::ColorRaceOptInScreen, retry);
}

void ColorRaceResultScreen::OnExitRequested() {
    acknowledgeLoss();
    // A local copy, so the callback can still be run after the screen has closed, whatever became
    // of data_.
    if (const Callback<> onExit = data_.onExit) {
        close();
        onExit();
    } else {
        Dismiss();
    }
}

// A prize is taken only by the tap.
void ColorRaceResultScreen::OnBtnBack() {
    // Back on a loss counts as an exit. While the win popup is active it does nothing, and with
    // neither popup active it just dismisses the screen.
    if (lose_->node().active()) {
        OnExitRequested();
    } else if (!win_->node().active()) {
        Dismiss();
    }
}

void ColorRaceResultScreen::Dismiss() {
    // Run before close(), while data_ still holds it.
    data_.onPop();
    close();
}

}  // namespace pellow
