/*
 * Connects a level's board with the bars around it and with the screens that interrupt it.
 * onCreate makes the view, the demo hand, the end sequence and then the board, which calls back
 * through the BoardHud methods; onStart then fits the buttons to the play mode. A handler that
 * pauses, such as the shop's, sets isPaused_, pushes its screen and leaves it to the screen's
 * callback to run updateCurrentScreen. isGamePaused joins that flag with the app being in the
 * background and with a fullscreen ad. A solved level passes through onLevelCompletion to the
 * LevelEndSequence.
 */
#include "ui/game/GameUIManager.h"

#include <cmath>

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/input/Pointer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "model/records/Rewards.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ApplovinManager.h"
#include "services/levels/RunningLevel.h"
#include "ui/board/BoardView.h"
#include "ui/game/LeaveLevel.h"
#include "ui/game/LevelEndSequence.h"
#include "ui/game/board/GridScript.h"
#include "ui/game/hud/DemoHand.h"
#include "ui/game/hud/HudView.h"
#include "ui/kit/Frames.h"
#include "ui/kit/Notification.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Game.h"
#include "ui/shell/records/Rewards.h"
#include "ui/shell/records/Settings.h"
#include "ui/shell/records/Social.h"

namespace pellow {
namespace {

/// How far the middle of a level's message lies above the board.
constexpr float LevelMessageRise = 84;
// An hour, so that the message in effect stays for as long as the level is played.
constexpr Seconds LevelMessageTime = 3600s;

}  // namespace

GameUIManager::GameUIManager() = default;
GameUIManager::~GameUIManager() = default;

// ---- Setting up

void GameUIManager::onCreate() {
    Node& board = node().addChild("board").stretch();
    view_ = &node().addChild("Hud").stretch().add<HudView>(*this);
    // The demo hand lives on the view's node and the end sequence takes the view by reference, so
    // the view has to exist before both.
    demo_ = &view_->node().spawn<DemoHand>("demoImage");
    levelEnd_ = std::make_unique<LevelEndSequence>(*this, *view_);
    subscribe();
    // The board comes last because its calls, such as bars() and showDemo(), use view_ and demo_
    // without a null check. The subscriptions are in place by then too, so no event that the board
    // raises is missed.
    grid_ = &board.add<GridScript>(*this);
    // Going back opens the pause screen through the same method as the button, and so is ignored
    // in the same way once the level is over.
    ScreensManager::instance().setBackHandler({*this, [this] { onBtnBackGameClick(); }});
}

void GameUIManager::subscribe() {
    EventBusManager::subscribe(EvtType::OnInterstitialClosed, *this, [this] { endAdBreak(); });
    EventBusManager::subscribe(EvtType::OnTilesAnimCompletion, *this, [this] { onTilesAnimCompletion(); });
    EventBusManager::subscribe(EvtType::VideoAdLoaded, *this, [this] { setVideoBtnStatus(); });
    EventBusManager::subscribe(EvtType::VideoAdExpired, *this, [this] { setVideoBtnStatus(); });
    EventBusManager::subscribe(EvtType::AnyScreenClosed, *this, [this](EventArgument screen) {
        // The break's screen can close without an interstitial, and without its own callback.
        if (screen == ScreenType::AdBreakScreen) {
            endAdBreak();
        }
    });
}

void GameUIManager::onStart() {
    AppManager& app = AppManager::instance();
    const GameState& state = RunningLevel::state();
    AdsManager::instance().levelStarted();
    // The threshold grows with the viewport's scale and is rounded to a whole number: 10 at a
    // scale factor of 2.5 becomes 25.
    engine().pointer().setDragThreshold(roundToInt(Constants::dragThreshold * engine().viewport().scaleFactor()));
    MusicController::setupMusic();
    RunningLevel::restartCounters();

    view_->showCosts(app.hintPrice(), app.levelSkipPrice());
    // Skipping is offered in the NORMAL mode alone.
    view_->skipLevelBtn().node().setActive(state.gamePlayMode == GamePlayMode::NORMAL);
    // Starting over would set a ranked clock back to zero.
    view_->resetBtn().node().setActive(state.gamePlayMode != GamePlayMode::DAILY_CHALLENGE);
    if (const auto reward = app.getReward(RewardTypes::VIDEOAD)) {
        view_->showVideoReward(reward->hints);
    }
    // The level begins the way a closed screen hands it back: the pause is cleared and the video
    // button is set to match whether a video is available.
    updateCurrentScreen();
    setPowerupsDemoStatus();
    app.currentScene(SceneTypes::GAME_UI);
    if (uiGlobals().testLevels) {
        startLevelTest();
    }
}

void GameUIManager::setPowerupsDemoStatus() {
    const int levelTimeLimit = AppManager::instance().getLevelTimeLimit();
    PowerupsDemo& demo = powerupsDemo_;
    demo.canShowHintDemo = prefs().getInt("HintDemo") < 2;
    demo.canShowTimeFreezeDemo = prefs().getInt("TimeFreezeDemo") < 2;
    // Half the limit is rounded up, while the animation time uses whole-number division: a limit
    // of 45 gives 23 here and 45 / 10 + 7 = 11 seconds below. A limit of 0 still gives 7 seconds,
    // so the repeating hintHighlight never runs without a delay.
    demo.levelHalfTime = static_cast<int>(std::ceil(static_cast<float>(levelTimeLimit) / 2));
    demo.hintButtonAnimationTime = Seconds(levelTimeLimit / 10 + 7);
    demo.hintDemoTime = std::ceil(static_cast<float>(levelTimeLimit) * 0.6F);
    after(demo.hintButtonAnimationTime, [this] { hintHighlight(); });
}

void GameUIManager::hintHighlight() {
    // This is where the hint button would light up while no screen covers it; nothing lights it up yet.
    [[maybe_unused]] const bool isCovered = isScreenOpen();
    // Books itself again with the same delay, so the cycle goes on after the first call from
    // setPowerupsDemoStatus.
    after(powerupsDemo_.hintButtonAnimationTime, [this] { hintHighlight(); });
}

// Runs for the first finished tile animation and then unsubscribes, so a later one neither repeats
// the message nor touches the panel.
void GameUIManager::onTilesAnimCompletion() {
    if (const GameState& state = RunningLevel::state();
        state.gamePlayMode == GamePlayMode::NORMAL && isLevelPlayable_) {
        logInfo("LEVEL MESSAGE FROM DATABASE: {}", state.levelMsg);
        if (!state.levelMsg.empty()) {
            // Positions count from the board's middle, so half the height is its top edge. A board
            // 600 high puts the message's middle at 300 + 84 = 384.
            const float boardTop = grid_->view().node().height() / 2;
            showNotification(state.levelMsg, {0, boardTop + LevelMessageRise}, LevelMessageTime);
        }
    }
    // Stands outside the condition because the panel has to go in every play mode, with or without
    // a message.
    view_->blockingPanel().setActive(false);
    EventBusManager::unSubscribe(EvtType::OnTilesAnimCompletion, *this);
}

void GameUIManager::showNotification(const std::string& msg, Vec2 position, Seconds duration) {
    auto& notification = grid_->view().node().spawn<Notification>("Notification");
    notification.node().setPosition(position);
    notification.show(msg, duration);
}

// ---- Pausing

void GameUIManager::onAllBtnsClickConfig() {
    isPaused_ = true;
    AdsManager::screenUp();
}

void GameUIManager::updateCurrentScreen() {
    AdsManager::playerBack();
    // A completed game keeps its pause, so closing a screen over the result does not set the clock
    // going again.
    if (!grid_->isGameCompleted()) {
        isPaused_ = false;
    }
    setVideoBtnStatus();
}

// Coming back to the app with a screen open leaves isPaused_ as it is, for that screen's close
// callback to clear. With no screen open no such callback is due, so the flag is cleared here.
void GameUIManager::onPause(bool paused) {
    isInBackground_ = paused;
    if (!paused && !isScreenOpen()) {
        isPaused_ = false;
    }
}

bool GameUIManager::isGamePaused() const {
    // An ad can outlast the screen that asked for it.
    return isPaused_ || isInBackground_ || ApplovinManager::instance().IsFullscreenShowing();
}

bool GameUIManager::isScreenOpen() const {
    return ScreensManager::instance().stackCount() > 0;
}

bool GameUIManager::isLevelOver() const {
    return grid_->IsLevelCompleteOrJustFinished();
}

// ---- The plain buttons

void GameUIManager::onBtnBackGameClick() {
    MusicController::playClickEffects();
    // The stored status and the board are both asked, and either one is enough to keep the pause
    // screen from opening over a result.
    if (RunningLevel::state().status == GameLevelStatus::COMPLETED || isLevelOver()) {
        return;
    }
    onAllBtnsClickConfig();
    pushScreen(ScreenType::PauseScreen, PauseScreenData{.onPop = {*this, [this] { onGameInfoDialogPop(); }},
                                                        .levelCanBePlayed = isLevelPlayable_});
}

// Close callback of both the pause screen and the grid-fill dialog.
void GameUIManager::onGameInfoDialogPop() {
    popScreen(ScreenType::GameInfoDialog);
    updateCurrentScreen();
}

void GameUIManager::onBtnSettingsClick() {
    MusicController::playClickEffects();
    if (!isLevelOver()) {
        pushScreen(ScreenType::SettingScreen, SettingsData{.isfromHome = false});
    }
}

void GameUIManager::onBtnShopClick() {
    MusicController::playClickEffects();
    if (!isLevelOver()) {
        getShop();
    }
}

void GameUIManager::getShop() {
    onAllBtnsClickConfig();
    // The callback ignores its argument: the level resumes whatever happened in the shop.
    pushScreen(ScreenType::ShopManager,
               NewShopManagerData{.onPop = {*this, [this](bool) { updateCurrentScreen(); }}, .isFromHome = false});
}

void GameUIManager::onBtnResetClick() {
    MusicController::playClickEffects();
    if (!isLevelOver()) {
        AdsManager::instance().showInterstitial(AdPlacements::PausedScreen);
        leaveGameFor("Game");
    }
}

void GameUIManager::showGifts() {
    pushScreen(ScreenType::GiftsManager, GiftData{.landOnRequest = true});
}

// ---- For other screens

void GameUIManager::clearBarsForResult() {
    // May be called repeatedly, or before the view exists. A strip that is hidden, as on an
    // unplayable level, or already moving is left alone, so the slide is not started twice.
    if (view_ && view_->bottomStrip().active() && !isTweening(view_->bottomStrip())) {
        view_->slideAway();
    }
}

Node* GameUIManager::GetCanvasRectTransform() const {
    if (!node().isWithin(engine().canvas())) {
        logError("Canvas not found in the scene");
        return nullptr;
    }
    return &engine().canvas();
}

void GameUIManager::ToggleFireworksOnStageCompletion(bool enable) {
    view_->showFireworks(enable);
}

void GameUIManager::ApplyBlueTheme() {
    view_->applyBlueTheme();
    grid_->SetTilesBlueColor();
}

void GameUIManager::setLaoutSize() {
    view_->fitBars();
}

// ---- For the board

BoardHud::Bars GameUIManager::bars() {
    return {&view_->topBanner(), &view_->bottomStrip(), &view_->node()};
}

void GameUIManager::showLevelNo(const std::string& text) {
    view_->showLevelNo(text);
}

void GameUIManager::showTime(const std::string& text) {
    view_->showTime(text);
}

void GameUIManager::onLineCompletion() {
    MusicController::playSfx("connect");
    if (globals().gameSettings.vibrate) {
        platform::device().pulse(platform::Haptic::LightImpact);
    }
    // A due ad break waits for a finished line, so that it does not cut into a stroke.
    openAdBreakIfDue();
}

void GameUIManager::showGridFillMessage() {
    pushScreen(ScreenType::GameInfoDialog, GameInfoDialogData{.type = GameInfoDialogData::GameInfoDialogType::GridFill,
                                                              .onPop = {*this, [this] { onGameInfoDialogPop(); }}});
}

void GameUIManager::showUnplayableLevel() {
    // Keeps the level's message from being shown and is passed to the pause screen as
    // levelCanBePlayed.
    isLevelPlayable_ = false;
    // Reset, hint, skip and video: none of them has a level to work on.
    view_->bottomStrip().setActive(false);
    kit::emptyState(grid_->view().node(), "grid_off", "This level cannot be played.")
        .addAction("onBtnSkipUnplayableClick", "Skip for free", kit::Green, [this] { onBtnSkipUnplayableClick(); });
}

Routine GameUIManager::onLevelCompletion(float time, int noOfMoves) {
    // Drops an ad break that was due but not yet opened, so that none comes between the win and
    // its result.
    doShowAdbreak_ = false;
    demo_->finish();
    return levelEnd_->run(time, noOfMoves, isDemoInProgress_);
}

bool GameUIManager::isDemoLevel() {
    const GameState& state = RunningLevel::state();
    // The demo belongs to the first NORMAL level, until its key is stored. Once true, the answer
    // is kept in isDemoInProgress_, so it does not change if the key is stored while the demo
    // runs; onLevelCompletion passes it on to the end sequence.
    if (!prefs().hasKey(DemoHand::DoneKey) && state.levelNo == 1 && state.gamePlayMode == GamePlayMode::NORMAL) {
        isDemoInProgress_ = true;
    }
    return isDemoInProgress_;
}

void GameUIManager::showDemo(const GridScript& grid) {
    demo_->showDemo(grid);
}

void GameUIManager::mouseDown() {
    demo_->mouseDown();
}

void GameUIManager::mouseUp() {
    demo_->mouseUp();
}

}  // namespace pellow
