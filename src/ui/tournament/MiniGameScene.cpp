/*
 * Holds what the mini-game scenes share: the banner, the play clock, pausing, and the ways a level
 * ends. A derived scene builds its board in its own onCreate() and onStart() and calls these
 * versions too, then reports a win through completeLevel(). The clock adds up frame times and
 * stands still while the game is paused, the window is out of focus or a screen is open. Dialogs
 * opened from the banner pause the game and resume it when they close.
 */
#include "ui/tournament/MiniGameScene.h"

#include <utility>

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "services/AppManager.h"
#include "services/levels/LevelEnd.h"
#include "services/levels/LevelStart.h"
#include "services/levels/Navigation.h"
#include "services/levels/RunningLevel.h"
#include "ui/kit/Frames.h"
#include "ui/kit/Gauges.h"
#include "ui/kit/TimeText.h"
#include "ui/shell/SceneParts.h"
#include "ui/shell/ScreensManager.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Completion.h"
#include "ui/shell/records/Game.h"
#include "ui/shell/records/Rewards.h"
#include "ui/shell/records/Settings.h"

namespace pellow {
namespace {

// This only logs. Whether the player sees a win or an error is decided by the ending's booked
// flag, not here.
void levelCompletedCallBack(int status, const std::any&) {
    if (status != Constants::Success) {
        logError("Level Score save failed");
    }
}

}  // namespace

void MiniGameScene::onCreate() {
    // The back button calls a virtual method, so a scene that overrides it gets its own behaviour
    // from the same banner.
    auto& banner = node().spawn<ThemedBanner>(
        "TopBanner", "onBtnBackGameClick", [this] { onBtnBackGameClick(); }, [this] { onBtnSettingsClick(); });
    levelNoValue_ = &banner.addText("levelNo", "", kit::TextSize::Heading);
    // The same places as on the board's banner, with the coins between the texts and the gear.
    levelNoValue_->node().place(Anchor::Center, {-64, 28}, {292, 76});
    timeValue_ = &banner.addText("time", kit::timeText(0), kit::TextSize::Small);
    timeValue_->node().place(Anchor::Center, {-64, -40}, {292, 58});
    coins_ = &kit::coinCounter(banner.node(), "onBtnShopClick", [this] { onBtnShopClick(); });
    coins_->node().place(Anchor::Right, {-kit::Target - 30, 0});
    showLevelNo(RunningLevel::state().levelNo);
}

void MiniGameScene::onBtnShopClick() {
    MusicController::playClickEffects();
    pauseGame();
    // The pause is undone by onPop, so the clock goes on when the shop closes.
    pushScreen(ScreenType::ShopManager,
               NewShopManagerData{.onPop = {*this, [this](bool) { resumeGame(); }}, .isFromHome = false});
}

void MiniGameScene::onStart() {
    MusicController::setupMusic();
    ScreensManager::instance().setBackHandler({*this, [this] { onBtnBackGameClick(); }});
    // The subscription serves later changes of theme; the direct call below paints the one already
    // in force. Both end in the derived scene's applyTheme(), so its widgets should exist by now
    // or be checked there.
    EventBusManager::subscribe(EvtType::ThemeChange, *this, [this] { applyTheme(uiGlobals().gameTheme); });
    applyTheme(uiGlobals().gameTheme);
}

void MiniGameScene::update() {
    // Time is summed frame by frame rather than taken from a start time, so a pause needs no
    // correction afterwards.
    if (!isPaused_ && engine().focused() && !isCovered()) {
        playTime_ += Seconds(engine().deltaTime());
    }
}

bool MiniGameScene::isCovered() {
    return ScreensManager::instance().stackCount() > 0;
}

void MiniGameScene::onFocus(bool focused) {
    // Only a pause that the background made ends with it; a screen still open keeps the clock still by itself.
    if (!focused && !isPaused_) {
        pauseGame();
        pausedByFocus_ = true;
    } else if (focused && std::exchange(pausedByFocus_, false)) {
        // The exchange clears the mark, so one loss of focus leads to one resume at most. If the
        // player had paused before leaving, the mark was not set and the game stays paused.
        resumeGame();
    }
}

void MiniGameScene::onBtnSettingsClick() {
    MusicController::playClickEffects();
    pauseGame();
    pushScreen(ScreenType::SettingScreen, SettingsData{.onPop = {*this, [this] { resumeGame(); }}});
}

void MiniGameScene::showLevelNo(int levelNo) {
    levelNoValue_->setText("LEVEL " + std::to_string(levelNo));
}

void MiniGameScene::showUnplayableLevel() {
    kit::emptyState(node(), "grid_off", "This level cannot be played.")
        .addAction("onBtnSkipUnplayableClick", "Skip for free", kit::Green, [this] { onBtnSkipUnplayableClick(); });
}

void MiniGameScene::onBtnSkipUnplayableClick() {
    MusicController::playClickEffects();
    // A second press while the first is being handled, or after it has succeeded, does nothing.
    // The flag is taken back below when the skip could not be booked, so that the player can try
    // again.
    if (std::exchange(isSkipped_, true)) {
        return;
    }
    const GameState& state = RunningLevel::state();
    // A skipped level is recorded as completed, but without score, time or moves, which keep their
    // defaults.
    const LevelStats stats{.levelId = state.levelId,
                           .levelUUID = state.levelUUID,
                           .levelNo = state.levelNo,
                           .tourId = state.tourId,
                           .challengeId = state.challengeId,
                           .stars = starGotbyUser(),
                           .status = GameLevelStatus::COMPLETED,
                           .gamePlayMode = state.gamePlayMode};
    auto ending = AppManager::instance().levelCompleted(stats, {*this, levelCompletedCallBack}, true, 0);
    if (!ending.booked) {
        isSkipped_ = false;
        tellSkipNotSaved();
        return;
    }
    if (ending.next) {
        ending.next->direct = true;
    }
    // The next level is started from here if there is one. With none, or when it fails to start,
    // the player goes to the Tournament scene instead of staying on a level that cannot be played.
    if (!ending.next || !startLevel(*ending.next)) {
        Navigation::aimAt(GameScenes::Tournament);
        hopToScene("Tournament");
    }
}

void MiniGameScene::onBtnBackGameClick() {
    MusicController::playClickEffects();
    pauseGame();
    openGameInfoDialog();
}

void MiniGameScene::openGameInfoDialog() {
    pushScreen(ScreenType::GameInfoDialog, GameInfoDialogData{.type = GameInfoDialogData::GameInfoDialogType::Reset,
                                                              .onPop = {*this, [this] { onGameInfoDialogPop(); }}});
}

void MiniGameScene::onGameInfoDialogPop() {
    resumeGame();
    popScreen(ScreenType::GameInfoDialog);
}

// The result is kept first, and the stats are then read from the running level's state. They are
// passed on for booking, and the completion screen opens only when that worked, with the same
// stats and the level that comes next.
void MiniGameScene::completeLevel(int seconds, int moves, ScreenType screen) {
    RunningLevel::keepResult(seconds, moves);
    const GameState& state = RunningLevel::state();
    const LevelStats stats{.levelId = state.levelId,
                           .levelUUID = state.levelUUID,
                           .levelNo = state.levelNo,
                           .tourId = state.tourId,
                           .challengeId = state.challengeId,
                           .score = state.score,
                           .time = seconds,
                           .moves = moves,
                           .stars = starGotbyUser(),
                           .status = GameLevelStatus::COMPLETED,
                           .gamePlayMode = state.gamePlayMode,
                           .hintUsed = state.hintUsed,
                           .hintPurchased = state.hintPurchased,
                           .RVShown = state.RVShown};
    LevelEnding ending = AppManager::instance().levelCompleted(stats, {*this, levelCompletedCallBack}, false);
    if (!ending.booked) {
        // Nothing was stored, so nothing is shown as won. A retry waits for this dialog to close, since a screen is
        // not opened twice.
        tellResultNotSaved(
            {*this, [=, this](bool) { after(0s, [=, this] { completeLevel(seconds, moves, screen); }); }},
            {*this, [](bool) { hopToScene("Home"); }});
        return;
    }
    // The next level is moved out, as the ending is not used after this.
    pushScreen(screen, LevelCompletionData{.levelstats = stats, .stars = stats.stars, .next = std::move(ending.next)});
}

std::string listText(const std::vector<int>& numbers) {
    std::string text;
    // A separator follows the last number too: 3 and 4 give "3, 4, ", and an empty list gives an
    // empty text.
    for (const int number : numbers) {
        text += std::to_string(number) + ", ";
    }
    return text;
}

}  // namespace pellow
