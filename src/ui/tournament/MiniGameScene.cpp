#include "ui/tournament/MiniGameScene.h"

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "services/AppManager.h"
#include "ui/kit/Frames.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Completion.h"
#include "ui/shell/records/Game.h"
#include "ui/shell/records/Settings.h"

namespace pellow {
namespace {

void levelCompletedCallBack(int status, const std::any&) {
    if (status != Constants::Success) {
        logError("Level Score save failed");
    }
}

}  // namespace

void MiniGameScene::onCreate() {
    topBannerImage_ = &node().spawn<Box>("TopBanner");
    Node& banner = topBannerImage_->node().dockTop(kit::HeaderHeight);
    btnsImages_ = {
        &kit::flatButton(banner, "onBtnBackGameClick", "arrow_back_ios_new", [this] { onBtnBackGameClick(); }),
        &kit::flatButton(banner, "onBtnSettingsClick", "settings", [this] { onBtnSettingsClick(); })};
    btnsImages_[0]->node().place(Anchor::Left, {kit::Gap, 0});
    btnsImages_[1]->node().place(Anchor::Right, {-kit::Gap, 0});

    const int levelNo = globals().currentGameState->levelNo;
    levelNoValue_ = &kit::label(banner, "LEVEL " + std::to_string(levelNo), kit::TextSize::Heading);
    levelNoValue_->node().setName("levelNo").place(Anchor::Center, {0, 28}, {600, 76});
    timeValue_ = &kit::label(banner, "0:00", kit::TextSize::Small);
    timeValue_->node().setName("time").place(Anchor::Center, {0, -40}, {600, 58});
}

void MiniGameScene::onStart() {
    MusicController::setupMusic();
    ScreensManager::instance().setBackHandler({*this, [this] { onBtnBackGameClick(); }});
    EventBusManager::subscribe(EvtType::ThemeChange, *this, [this] { applyTheme(uiGlobals().gameTheme); });
    applyTheme(uiGlobals().gameTheme);
}

void MiniGameScene::applyTheme(const Theme& theme) {
    engine().setBackground(theme.gameBackgroundColor);
    topBannerImage_->setColor(theme.gameTopBannerColor);
    levelNoValue_->setColor(theme.gameTopBannerTextColor);
    timeValue_->setColor(theme.gameTopBannerTextColor);
    for (Icon* image : btnsImages_) {
        image->setColor(theme.gameTopBannerTextColor);
    }
}

void MiniGameScene::showUnplayableLevel() {
    kit::emptyState(node(), "grid_off", "This level cannot be played.");
}

void MiniGameScene::onBtnBackGameClick() {
    MusicController::playClickEffects();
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

void MiniGameScene::onBtnSettingsClick() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::SettingScreen, SettingsData{});
}

void MiniGameScene::completeLevel(int seconds, int moves, ScreenType screen) {
    GameState& state = *globals().currentGameState;
    state.time = seconds;
    state.moves = moves;
    state.score = Constants::SuperScore - seconds;
    const LevelStats stats{.levelId = state.levelId,
                           .levelUUID = state.levelUUID,
                           .levelNo = state.levelNo,
                           .tourId = state.tourId,
                           .challengeId = state.challengeId,
                           .score = state.score,
                           .time = seconds,
                           .moves = moves,
                           .stars = noOfStars,
                           .status = GameLevelStatus::COMPLETED,
                           .gamePlayMode = state.gamePlayMode,
                           .hintUsed = state.hintUsed,
                           .hintPurchased = state.hintPurchased,
                           .RVShown = state.RVShown};
    AppManager::instance().levelCompleted(stats, {*this, levelCompletedCallBack}, false);
    pushScreen(screen, LevelCompletionData{.levelstats = stats, .stars = noOfStars});
}

}  // namespace pellow
