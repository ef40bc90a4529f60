/*
 * Turns a solved or skipped level into a stored result and then into a stack of screens. `run`
 * books the win at once and returns a routine that celebrates; when that routine is through its
 * wait, it opens the screens, or a retry dialog if the store refused the result. `levelCompleted`
 * answers with a `LevelEnding`, and its flags, together with the popup and the interstitial chosen
 * here, decide which screens are pushed. The statistics are copied before booking, because the
 * game state no longer describes the played level afterwards. A skip is booked through the same
 * service but opens nothing.
 */
#include "ui/game/LevelEndSequence.h"

#include <cmath>

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/Globals.h"
#include "model/records/Rewards.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/levels/RunningLevel.h"
#include "ui/game/GameUIManager.h"
#include "ui/game/LeaveLevel.h"
#include "ui/game/hud/DemoHand.h"
#include "ui/game/hud/HudView.h"
#include "ui/shell/InAppReviewAndroid.h"
#include "ui/shell/SceneParts.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Ads.h"
#include "ui/shell/records/Completion.h"
#include "ui/shell/records/Rewards.h"

namespace pellow {
namespace {

constexpr int MegabytesForParticles = 4000;

/// What every result takes from the game state, before its time, moves and score.
LevelStats resultOf(const GameState& state) {
    // Call this before booking, while the state still describes the played level. The stars are
    // the exception: they come from a static of the HUD class. Time, moves and score keep their
    // defaults, and a skip leaves them so.
    return {.levelId = state.levelId,
            .levelUUID = state.levelUUID,
            .levelNo = state.levelNo,
            .tourId = state.tourId,
            .challengeId = state.challengeId,
            .preScore = state.preScore,
            .preTime = state.preTime,
            .preMoves = state.preMoves,
            .stars = GameUIManager::noOfStars,
            .preStars = state.preStars,
            .status = GameLevelStatus::COMPLETED,
            .gamePlayMode = state.gamePlayMode,
            .hintUsed = state.hintUsed,
            .hintPurchased = state.hintPurchased,
            .RVShown = state.RVShown};
}

bool isInterstitialDue(int levelNo) {
    const AdsManager& ads = AdsManager::instance();
    // An interstitial already shown in an ad break of this level rules out another at its end.
    // Otherwise the level number has to qualify and an ad has to be loaded.
    return !ads.adBreakIntShownThisLevel && AppManager::instance().didShowLEAD(levelNo, "INT", true) &&
           ads.isIntsLoaded();
}

void offerDailyReward() {
    const AppManager& app = AppManager::instance();
    if (!app.doShowNewDailyReward()) {
        prefs().setInt(LevelEnd::DailyRewardOfferedKey, Status::YES);
        pushScreen(ScreenType::DailyRewardManager, DailyRewardData{.fromLocal = false});
    } else if (const auto rewards = app.getNewDailyRewardsFromLocals()) {
        pushScreen(ScreenType::DailyRewardScreen, DailyRewardScreenData{.fromLocal = false, .rewardList = *rewards});
        prefs().setInt(LevelEnd::DailyRewardOfferedKey, Status::YES);
    }
}

}  // namespace

Routine LevelEndSequence::run(float time, int noOfMoves, bool isDemoInProgress) {
    // Booked before anything waits, so that neither the particles nor a scene change can keep the win from the store.
    const bool isWin = !hasBookedResult_;
    if (isWin) {
        bookWin(time, noOfMoves, isDemoInProgress);
    }
    // The flag is passed on because `hasBookedResult_` no longer tells a fresh win from a repeated
    // one here. `run` itself has no `co_await`: as a coroutine it would make the moment of booking
    // depend on how routines start.
    return celebrate(isWin);
}

Routine LevelEndSequence::celebrate(bool isWin) {
    MusicController::playConfettiSfx();
    // The memory limit concerns Android alone. An Android device with 3000 MB gets the sound
    // without the particles, and then there is no 0.2 second wait either.
    if (!platform::device().isAndroid() || platform::device().memoryMegabytes() >= MegabytesForParticles) {
        co_await wait(0.2s);
        view_.playWinParticles();
    }
    // A level that was booked before this run, as won or as skipped, gets the celebration but no
    // second set of screens.
    if (!isWin) {
        co_return;
    }
    view_.gameFreezePanel().setActive(true);
    if (ending_.booked) {
        showScreens();
    } else {
        tellNotSaved();
    }
}

void LevelEndSequence::showScreens() {
    // Must come before `openScreens`, which uses the answer both to hold back the rating prompt
    // and to fill the completion data. The level number comes from the kept statistics, since the
    // state has moved on.
    showInterstitial_ = isInterstitialDue(levelStatsForLevelComplitionScreen_.levelNo);
    openScreens();
    view_.coverWinParticles();
    view_.slideAway();
}

// Nothing was stored, so nothing is shown as won: the player may try again, or leave the level to be played later.
void LevelEndSequence::tellNotSaved() {
    // The first answer books the same kept statistics again, so a late success stores the original
    // time and moves. The second gives up and goes Home.
    tellResultNotSaved({*this,
                        [this](bool) {
                            book();
                            if (ending_.booked) {
                                showScreens();
                            } else {
                                // Once this dialog has closed, since a screen is not opened twice.
                                after(*this, 0s, [this] { tellNotSaved(); });
                            }
                        }},
                       {*this, [](bool) { leaveGameFor("Home"); }});
}

void LevelEndSequence::book() {
    ending_ = AppManager::instance().levelCompleted(levelStatsForLevelComplitionScreen_, {}, false);
    // Takes back the early mark from `bookWin` when the store refused, so the level counts as
    // booked only if it really is.
    hasBookedResult_ = ending_.booked;
}

void LevelEndSequence::bookWin(float time, int noOfMoves, bool isDemoInProgress) {
    // Set ahead of the actual booking, so that the level already reads as booked while its result
    // is put together. `book` then replaces it with the true outcome.
    hasBookedResult_ = true;
    LevelStats& result = levelStatsForLevelComplitionScreen_ = resultOf(RunningLevel::state());
    // Whole seconds are rounded down, while the ColorRace time keeps the milliseconds. A time of
    // 75.8 gives 75 here, a score of `SuperScore` - 75 and 75800 ms below.
    result.time = truncateToInt(std::floor(time));
    result.moves = noOfMoves;
    result.score = Constants::SuperScore - result.time;
    // Has to precede `book`, which on success moves the running level on.
    RunningLevel::keepResult(result.time, result.moves);
    result.colorRacePlayMs = std::max(0, roundToInt(time * 1000.0F));

    if (isDemoInProgress) {
        prefs().setInt(DemoHand::DoneKey, Status::YES);
        prefs().save();
    }
    logInfo("Level {} solved, levels completed: {}", result.levelNo, globals().userProfile->normalGameLevelsCompleted);
    book();
}

bool LevelEndSequence::bookSkip(int price) {
    const LevelStats result = resultOf(RunningLevel::state());
    // The `true` and the price set a skip apart from a win. The result stays local, so the
    // statistics for the completion screens are not filled.
    ending_ = AppManager::instance().levelCompleted(result, {}, true, price);
    hasBookedResult_ = ending_.booked;
    return hasBookedResult_;
}

LevelCompletionData LevelEndSequence::completionData(bool isInterstitial) const {
    return {.isStageCompleted = ending_.endsStage,
            .levelstats = levelStatsForLevelComplitionScreen_,
            .topScorer = hud_.weeklyBestScorer,
            .stars = GameUIManager::noOfStars,
            .isInterstitial = isInterstitial,
            .earnsIslandPiece = ending_.earnsIslandPiece,
            .next = ending_.next};
}

// Each screen lies above the one before, so the player meets them from the last to the first.
void LevelEndSequence::openScreens() {
    const int mode = RunningLevel::state().gamePlayMode;
    if (mode != GamePlayMode::DAILY_CHALLENGE && mode != GamePlayMode::TOURNAMENT) {
        displayAllScreensForNormalGame();
        return;
    }

    hud_.onAllBtnsClickConfig();
    // Only the last level of a daily set gets the stage screen. A level within the set and any
    // tournament level get the smaller one, without an interstitial, and within a daily set no
    // popup is looked up either.
    if (mode == GamePlayMode::DAILY_CHALLENGE && ending_.endsSet) {
        // `getBestScorersCallback` overwrites only the types it receives, so without these resets
        // an earlier level's scorers could remain.
        hud_.globalBestScorer.reset();
        hud_.friendBestScorer.reset();
        pushScreen(ScreenType::DCstageCompletionScreen, completionData(showInterstitial_));
        checkForPopUp(SceneTypes::DAILY_CHALLENGE);
    } else {
        pushScreen(ScreenType::DailyChallengeLevelCompletion, completionData(false));
        if (mode == GamePlayMode::TOURNAMENT) {
            checkForPopUp(SceneTypes::GAME_UI);
        }
    }
    displayPopUpScreen();
    displayRewardScreen();
}

void LevelEndSequence::checkForPopUp(const std::string& sceneType) {
    currentPopUpObj_ = AppManager::instance().getPopUp(sceneType);
}

void LevelEndSequence::displayAllScreensForNormalGame() {
    // The popup is chosen before the completion screen opens, because a popup that is due
    // suppresses the rating prompt.
    checkForPopUp(ending_.endsStage ? SceneTypes::STAGE_COMPLETED : SceneTypes::GAME_UI);
    ShowNormalLevelCompletionScreen();
    displayPopUpScreen();
    if (ending_.offersDailyReward) {
        offerDailyReward();
    }
}

void LevelEndSequence::ShowNormalLevelCompletionScreen() {
    AppManager& app = AppManager::instance();
    // The rating prompt gives way to a finished stage, a popup or an interstitial. In those cases
    // the completion screen opens directly; otherwise it follows when the prompt closes.
    if (ending_.endsStage || currentPopUpObj_.doShow || showInterstitial_ || !app.doShowRatePopUp()) {
        onLevelCompleteRateUsScreenPop();
        return;
    }
    auto* reviewSheet = InAppReviewAndroid::find();
    if (reviewSheet) {
        reviewSheet->initFlow();
    }
    pushScreen(ScreenType::ReviewUsScreen,
               ReviewUsScreenData{.onPop = {*this, [this] { onLevelCompleteRateUsScreenPop(); }},
                                  .isNative = reviewSheet != nullptr,
                                  .popupObj = app.getRatePopUp(),
                                  .isFromHome = false});
    // Without the prompt nothing would lead on from the solved board.
    if (!isScreenOpen(ScreenType::ReviewUsScreen)) {
        onLevelCompleteRateUsScreenPop();
    }
}

void LevelEndSequence::onLevelCompleteRateUsScreenPop() const {
    pushScreen(ScreenType::NormalLevelCompletionScreen, completionData(showInterstitial_));
}

void LevelEndSequence::displayPopUpScreen() const {
    const std::string& type = currentPopUpObj_.PopUpType;
    // A popup of another type is dropped here even when `doShow` is set, since this sequence has
    // no screen for it.
    const bool hasScreen =
        type == PopUpType::APP_REVIEW || type == PopUpType::FB_LOGIN_POPUP || type == PopUpType::APP_SHARE;
    if (currentPopUpObj_.doShow && hasScreen) {
        pushScreen(ScreenType::AdsPopup, AdsPopupData{.isNative = false, .popupObj = currentPopUpObj_});
    }
}

void LevelEndSequence::displayRewardScreen() const {
    if (ending_.rewardMessage) {
        pushScreen(ScreenType::InfoDialogSmall, InfoData{.title = "Reward", .infoText = *ending_.rewardMessage});
    }
}

void LevelEndSequence::onBtnGiveAccessClick() {
    // The answer is recorded on the popup itself, so it must be set before the object is passed
    // on.
    currentPopUpObj_.BtnOkPressed = true;
    AppManager::instance().performActionOnPopUp(currentPopUpObj_);
}

void LevelEndSequence::onBtnNotNowClick() {
    currentPopUpObj_.BtnCancelPressed = true;
    AppManager::instance().performActionOnPopUp(currentPopUpObj_);
}

}  // namespace pellow
