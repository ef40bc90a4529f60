// What helps the player through a level, and the ad break that interrupts a long one.

#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/economy/Wallet.h"
#include "services/levels/LevelStart.h"
#include "services/levels/RunningLevel.h"
#include "store/DatabaseManager.h"
#include "ui/game/GameUIManager.h"
#include "ui/game/LeaveLevel.h"
#include "ui/game/LevelEndSequence.h"
#include "ui/game/board/GridScript.h"
#include "ui/game/hud/HudView.h"
#include "ui/shell/SceneParts.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Ads.h"
#include "ui/shell/records/Game.h"

namespace pellow {
namespace {

// Twenty steps of 0.15 s make a cool-down of 3 seconds.
constexpr int CoolDownSteps = 20;
constexpr Seconds CoolDownStep = 0.15s;

constexpr auto SkipCountKey = "LevelSkipCount";
constexpr int ExplainedSkips = 5;

}  // namespace

// ---- Hints

void GameUIManager::onBtnHintClick() {
    MusicController::playClickEffects();
    if (isLevelOver()) {
        return;
    }
    const UserProfile& player = *globals().userProfile;
    // The shop opens only when both ways to pay fail: with no hints left and exactly the price in
    // coins, the hint goes ahead.
    if (player.remainingHints <= 0 && player.coins < AppManager::instance().hintPrice()) {
        getShop();
        return;
    }
    // The request is counted at the press, but hintUsed is called only when the board reports
    // success through onHintApplied.
    RunningLevel::countHint();
    view_->topPanelBtnHints().setInteractable(false);
    grid_->showHint();
    // A failed hint frees the button while its cool-down still runs.
    hintCoolDown_.stop();
    // The old routine has to be stopped first, or its last step would free the button in the
    // middle of the new cool-down.
    hintCoolDown_ = start(hintBtnEmpty());
}

Routine GameUIManager::hintBtnEmpty() {
    // Each step is timed from the press, so that waits which end between two frames do not add up.
    const Seconds pressed = engine().time();
    for (int step = 0; step < CoolDownSteps; ++step) {
        view_->showHintCoolDown(1 - static_cast<float>(step) / CoolDownSteps);
        // Step 1 is due 0.30 s after the press. If step 0 ended late, at 0.16 s, this waits 0.14 s
        // instead of 0.15 s.
        co_await wait(pressed + (step + 1) * CoolDownStep - engine().time());
    }
    view_->showHintCoolDown(0);
    view_->topPanelBtnHints().setInteractable(true);
}

void GameUIManager::onHintApplied(bool success) {
    if (success) {
        AppManager::instance().hintUsed();
    } else {
        view_->topPanelBtnHints().setInteractable(true);
    }
}

// ---- Skips

void GameUIManager::onBtnLevelSkipClick() {
    MusicController::playClickEffects();
    if (isLevelOver()) {
        return;
    }
    onAllBtnsClickConfig();
    // The first five presses open the explanation and are counted before it is answered, so a
    // declined skip counts too. From the sixth on, the skip is immediate if the coins suffice, and
    // otherwise the shop opens.
    if (prefs().getInt(SkipCountKey) < ExplainedSkips) {
        prefs().addInt(SkipCountKey);
        pushScreen(ScreenType::SkipLevelInfoScreen,
                   SkipLevelInfoScreenData{.cost = AppManager::instance().levelSkipPrice(),
                                           .topBannerRect = view_->topBanner(),
                                           .onPop = {*this, [this](bool skip) { onLevelSkip(skip); }}});
    } else if (globals().userProfile->coins >= AppManager::instance().levelSkipPrice()) {
        onLevelSkip(true);
    } else {
        getShop();
    }
}

void GameUIManager::onLevelSkip(bool skip) {
    // A hint that was still being drawn may have won the level behind the dialog.
    if (skip && !levelEnd_->hasBookedResult()) {
        skipLevel(AppManager::instance().levelSkipPrice());
    }
    // Runs for a declined, failed or booked skip alike, since onBtnLevelSkipClick has set the
    // pause before any of them.
    updateCurrentScreen();
}

void GameUIManager::onBtnSkipUnplayableClick() {
    MusicController::playClickEffects();
    if (!levelEnd_->hasBookedResult()) {
        skipLevel(0);
    }
}

void GameUIManager::skipLevel(int price) {
    // Nothing moves on until the skip is booked; if that fails, the player is told and stays on
    // this level.
    if (!levelEnd_->bookSkip(price)) {
        tellSkipNotSaved();
        return;
    }
    // The level that follows, in the play modes that keep their levels.
    const GameState& state = RunningLevel::state();
    // Without a next level, without a stored level set, or when startLevel fails, control falls
    // through to the exits below.
    if (auto next = levelEnd_->next(); next && levelSetOf(state).isStored()) {
        next->direct = true;
        if (startLevel(*next)) {
            return;
        }
    }
    if (state.gamePlayMode == GamePlayMode::NORMAL) {
        engine().loadScene("Home");
    } else {
        exitFromGameScreen(false);
    }
}

void GameUIManager::startLevelTest() {
    // Taken a second before the skip, so that the picture shows this level and not the next.
    after(2s, [this] { captureScreenShot(); });
    after(3s, [this] {
        // An open screen ends the test run on this level, as the check is not repeated.
        if (!isScreenOpen()) {
            AppManager& app = AppManager::instance();
            // onLevelSkip does not check the balance, so its price is added first: 100 coins and a
            // price of 50 go to 150, and the skip brings them back to 100.
            app.editProfile([price = app.levelSkipPrice()](UserProfile& profile) { addCoins(profile, price); });
            onLevelSkip(true);
        }
    });
}

// ---- Rewarded videos

void GameUIManager::setVideoBtnStatus() {
    // Called when a video loads or expires and whenever updateCurrentScreen runs, so the button
    // follows availability during the level.
    view_->topPanelBtnVideoAd().node().setActive(AdsManager::instance().isRewardedVideoAvailable());
}

void GameUIManager::onBtnVideoAdClick() {
    MusicController::playClickEffects();
    if (isLevelOver()) {
        return;
    }
    onAllBtnsClickConfig();
    VideoAdData video;
    video.onPop = {*this, [this](bool) { updateCurrentScreen(); }};
    video.rewardType = RewardTypes::VIDEOAD;
    video.placement = AdPlacements::OnGameScreen;
    pushScreen(ScreenType::VideoAd, video);
}

// ---- Ad breaks

void GameUIManager::checkForAdBreak() {
    // Only marks the break as due; openAdBreakIfDue opens it at the next finished line.
    if (!grid_->isGameCompleted()) {
        doShowAdbreak_ = AdsManager::instance().doShowIntersialForGame(AdPlacements::OnAdBreak);
    }
}

void GameUIManager::openAdBreakIfDue() {
    // The line that wins the level cancels the break. Otherwise the flag stays true while the
    // break is open, which is how endAdBreak knows that there is a pause to end.
    doShowAdbreak_ = doShowAdbreak_ && !isLevelOver();
    if (doShowAdbreak_) {
        isPaused_ = true;
        pushScreen(ScreenType::AdBreakScreen,
                   AdBreakScreenData{.showInterstial = {*this, [this] { showAdbreakInterstitial(); }}});
    }
}

void GameUIManager::showAdbreakInterstitial() {
    AdsManager::instance().showInterstitial(AdPlacements::OnAdBreak);
    AppManager::instance().logAnalyticsEvents("Adbreak", true);
}

void GameUIManager::endAdBreak() {
    // The closed interstitial and the closed break screen both lead here. The first clears the
    // flag and the pause; the second finds it false and leaves alone a pause that another screen
    // may have set since.
    if (std::exchange(doShowAdbreak_, false)) {
        isPaused_ = false;
    }
}

}  // namespace pellow
