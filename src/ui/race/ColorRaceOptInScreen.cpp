/*
 * Runs the three ways into a race: a first start, a retry for coins or a video, and a free replay.
 * Start and retry meet in BeginRun, by way of the avatar picker when a racer is still to be
 * chosen; a replay goes straight to the service. A timer rebinds the countdown and the buttons
 * each second. Two flags guard against double taps: joining_ while a run is being joined, and
 * retryAdPending_ from the request for a video until its answer has been handled.
 */
#include "ui/race/ColorRaceOptInScreen.h"

#include "base/Strings.h"
#include "colorrace/ColorRaceService.h"
#include "model/EventBusManager.h"
#include "services/ads/AdsManager.h"
#include "services/race/ColorRaceEventManager.h"
#include "ui/race/AvatarPicker.h"
#include "ui/race/ColorRaceDialogFitter.h"
#include "ui/race/Parts.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Ads.h"

namespace pellow {
namespace {

constexpr float LockedAlpha = 0.7F;
constexpr Seconds RefreshSeconds = 1s;
constexpr auto ObjectiveFormat =
    "Complete <color=#FFD54A>{0} Levels</color> before other players and advance to the next leagues for bigger "
    "rewards!";
constexpr auto LastObjectiveFormat = "Complete <color=#FFD54A>{0} Levels</color> before other players to get rewards";

// A reward already earned but not yet used counts as available, even when no video is ready to
// play.
bool RetryVideoAvailable(const ColorRaceService& race) {
    return race.FirstRetryRVEligible() &&
           (race.HasRewardedRetry() || AdsManager::instance().isRewardedVideoAvailable());
}

bool canRetry(const ColorRaceService& race) {
    return race.RequiresRetry() && race.TimeRemaining() > 0s;
}

std::string objectiveText(const ColorRaceService& race, bool retry) {
    // Only a retry can get the shorter text, which promises no further leagues; a first start
    // always speaks of them.
    const bool lastLeague = retry && race.CurrentLeague() && race.CurrentLeague()->leagueId == "purple";
    return fmt::format(fmt::runtime(lastLeague ? LastObjectiveFormat : ObjectiveFormat), race.TargetSteps());
}

std::string_view nameOf(JoinResult result) {
    constexpr std::string_view Names[] = {"Started", "NotAvailable", "AlreadyRacing", "InsufficientCoins",
                                          "NoEligibleLevels"};
    // The names are found by position, so they must keep the order of JoinResult, and a new result
    // needs a name here.
    return Names[static_cast<int>(result)];
}

}  // namespace

// ---- What it shows

void ColorRaceOptInScreen::open(const ColorRaceOptInScreenData& data) {
    const ColorRaceService* race = ColorRaceService::find();
    data_ = data;
    // The screen can be shown again after a successful join, which leaves joining_ set, so both
    // flags start afresh.
    joining_ = retryAdPending_ = false;
    retryUsesVideo_ = data.retry && race && RetryVideoAvailable(*race);

    hero_->setPicture(data.retry ? "race_retry" : "race_start");
    startButton_->node().setActive(!data.retry);
    retryButton_->node().setActive(data.retry);
    ShowOptIn(true);
    startRoutine(whileOpen(), keepTimer());
    EventBusManager::subscribe(EvtType::AnyScreenClosed, whileOpen(), [this] { OnOverlayClosed(); });
}

// The shop may have changed the balance.
void ColorRaceOptInScreen::OnOverlayClosed() {
    if (data_.retry) {
        Bind();
    }
}

Routine ColorRaceOptInScreen::keepTimer() {
    while (true) {
        co_await wait(RefreshSeconds);
        UpdateTimer();
    }
}

void ColorRaceOptInScreen::Bind() {
    const ColorRaceService* race = ColorRaceService::find();
    if (!race) {
        return;
    }
    UpdateTimer();
    BindLeagues(*race);
    objectiveLabel_->setText(objectiveText(*race, data_.retry));

    // The button stays usable while the event is locked, so that it can refuse.
    const bool locked = !data_.retry && race->BelowUnlockLevel();
    startButton_->setText(race->IsRacing() ? "Continue" : "Start").setIcon(locked ? "lock" : "");
    startButton_->node().setAlpha(locked ? LockedAlpha : 1);
    unlockLabel_->setText(fmt::format("Event Unlock at Level : {}", race->UnlockLevel())).node().setActive(locked);
}

void ColorRaceOptInScreen::UpdateTimer() {
    const ColorRaceService* race = ColorRaceService::find();
    if (!race) {
        return;
    }
    if (data_.retry) {
        BindRetryCTA(*race);
    }
    const TimeSpan left = race->TimeRemaining();
    timerLabel_->setText(raceui::FormatRemaining(left));
    // Hours are not split into days: 26 hours and 5 minutes gives 26 and 1565 % 60 = 5, shown as
    // "26h 05m".
    replayTimerLabel_->setText(left > 0s ? fmt::format("{}h {:02}m", left / 1h, left / 1min % 60) : "Event ended");
    replayButton_->setInteractable(!joining_ && race->CanStartFreePurpleReplay());
}

void ColorRaceOptInScreen::BindLeagues(const ColorRaceService& race) {
    for (int i = 0; i < std::ssize(leagueChips_); ++i) {
        const LeagueChip& chip = leagueChips_[i];
        const ColorRaceLeagueDef* league = race.LeagueAt(i);
        chip.root->setActive(league != nullptr);
        if (league) {
            chip.label->setText(toUpper(league->displayName));
            // On a retry, the league being raced again shows no tick, even if it was won before.
            chip.wonTick->setActive(race.IsLeagueWon(i) && !(data_.retry && i == race.LeagueIndex()));
        }
    }
}

void ColorRaceOptInScreen::BindRetryCTA(const ColorRaceService& race) {
    const int price = retryUsesVideo_ ? 0 : race.EntryCost();
    coins_->showPlayersCoins();
    // This runs each second, so it must check that the offer is showing; otherwise the counter
    // would come back over the avatar picker.
    coins_->node().setActive(!retryUsesVideo_ && dialog_->node().active());
    retryButton_->setIcon(retryUsesVideo_ ? "smart_display" : "").setCoins(price > 0 ? std::to_string(price) : "");
    // If the video is lost while the offer is open, the button goes dead instead of changing to a
    // price, and comes back when a video is available again.
    retryButton_->setInteractable(!joining_ && !retryAdPending_ && canRetry(race) &&
                                  (!retryUsesVideo_ || RetryVideoAvailable(race)));
}

void ColorRaceOptInScreen::ShowOptIn(bool animate) {
    // The dialog is switched before binding, because the coin counter's visibility depends on
    // which dialog is active.
    showDialog(data_.replay ? *replayDialog_ : *dialog_, animate);
    Bind();
}

void ColorRaceOptInScreen::ShowAvatarPicker() {
    const ColorRaceService& race = ColorRaceService::instance();
    coins_->node().setActive(false);
    avatars_->BindAvatars(race.IdentityPool(), race.PlayerIdentityIndex());
    showDialog(*avatarDialog_, true);
}

// ---- Joining

void ColorRaceOptInScreen::OnStartClick() {
    const ColorRaceService* race = ColorRaceService::find();
    if (!race) {
        return;
    }
    MusicController::playClickEffects();
    // The lock is tested before anything else, so a locked event never reaches the picker. A
    // refusal that is still running is not started again.
    if (race->BelowUnlockLevel()) {
        if (!refusing_.running()) {
            refusing_ = start(refuse());
        }
    } else if (race->IsRacing() || race->HasChosenIdentity()) {
        BeginRun();
    } else {
        ShowAvatarPicker();
    }
}

void ColorRaceOptInScreen::OnAvatarContinueClick() {
    if (joining_) {
        return;
    }
    MusicController::playClickEffects();
    // The choice is stored before the run is joined, and the offer is put back first so that a
    // refused join leaves the player there.
    ColorRaceService::instance().SetPlayerIdentity(avatars_->selected());
    ShowOptIn(false);
    BeginRun();
}

void ColorRaceOptInScreen::BeginRun() {
    if (std::exchange(joining_, true)) {
        return;
    }
    const JoinResult result = ColorRaceService::instance().TryJoinRun();
    ColorRaceEventManager::Log(fmt::format("Join: {}", nameOf(result)));
    // AlreadyRacing counts as success, which is how "Continue" gets through. Any other result
    // frees the flag, so the player can try again.
    if (result != JoinResult::Started && result != JoinResult::AlreadyRacing) {
        joining_ = false;
        return;
    }
    data_.onPop();
    close();
    // If the main screen is already below, closing this one uncovers it, and a second must not be
    // pushed.
    if (!data_.mainScreenUnderneath) {
        pushScreen(ScreenType::ColorRaceMainScreen, ColorRaceMainScreenData{});
    }
}

void ColorRaceOptInScreen::OnRetryClick() {
    ColorRaceService* race = ColorRaceService::find();
    if (joining_ || retryAdPending_ || !race) {
        return;
    }
    MusicController::playClickEffects();
    race->Refresh();
    // An earned reward goes to the picker first, so no second video is asked for. Coins are
    // considered only when the offer was not a video, and the store opens only when they fall
    // short.
    if (!canRetry(*race)) {
        Bind();
    } else if (race->HasRewardedRetry() || (!retryUsesVideo_ && race->CanAffordEntry())) {
        ShowAvatarPicker();
    } else if (retryUsesVideo_) {
        watchRetryVideo(*race);
    } else {
        race->OpenStore();
    }
}

void ColorRaceOptInScreen::watchRetryVideo(ColorRaceService& race) {
    // Asked again at the tap, since the video may have gone since the button was last bound. The
    // rebind then shows the button as busy, or as unavailable.
    retryAdPending_ = RetryVideoAvailable(race);
    BindRetryCTA(race);
    if (!retryAdPending_) {
        return;
    }
    // The service owns the answer, so a watched video pays even if this screen has gone.
    const auto onAnswer = [&race, screen = Weak(*this), eventId = race.EventId(), attemptId = race.CurrentAttemptId(),
                           answered = std::make_shared<bool>()](bool rewarded) {
        // Copies of this callback share one flag, so a repeated answer can neither grant twice nor
        // restart the screen's routine.
        if (std::exchange(*answered, true)) {
            return;
        }
        // The ids were taken when the video was requested, so the reward is claimed for that
        // attempt and not for whichever is current when the answer comes.
        const bool granted = rewarded && race.GrantRetryVideoReward(eventId, attemptId);
        if (screen) {
            screen->start(screen->returnFromVideo(granted));
        }
    };
    pushScreen(ScreenType::VideoAd, VideoAdData{.onPop = {race, onAnswer},
                                                .requireRewardCompletion = true,
                                                .rewardHandledByCaller = true,
                                                .placement = "ColorRaceRetry"});
}

Routine ColorRaceOptInScreen::returnFromVideo(bool granted) {
    co_await nextFrame();
    // Cleared before Bind, which would otherwise leave the retry button off.
    retryAdPending_ = false;
    Bind();
    if (granted) {
        ShowAvatarPicker();
    }
}

void ColorRaceOptInScreen::OnReplayClick() {
    ColorRaceService* race = ColorRaceService::find();
    if (joining_ || !race) {
        return;
    }
    race->Refresh();
    if (race->CanStartFreePurpleReplay()) {
        MusicController::playClickEffects();
        // A failed start leaves the flag false, so the screen stays open and the button is only
        // bound again.
        joining_ = race->StartFreePurpleReplay();
    }
    if (joining_) {
        close();
        pushScreen(ScreenType::ColorRaceMainScreen, ColorRaceMainScreenData{});
    } else {
        UpdateTimer();
    }
}

void ColorRaceOptInScreen::OnBtnBack() {
    // Back is ignored until the video's answer has been handled, and while a racer is being
    // chosen.
    if (retryAdPending_ || avatarDialog_->node().active()) {
        return;
    }
    MusicController::playClickEffects();
    data_.onPop();
    close();
}

}  // namespace pellow
