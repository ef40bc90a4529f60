#include "ui/tournament/MG1UIManager.h"

#include "model/Globals.h"
#include "model/records/Theme.h"
#include "services/MusicController.h"
#include "services/ads/AdsManager.h"
#include "ui/tournament/MG1Core.h"

namespace pellow {
namespace {

constexpr float MessageHeight = 200;
constexpr float BoardMargin = 30;

}  // namespace

void MG1UIManager::onCreate() {
    MiniGameScene::onCreate();
    levelMsg_ = &kit::label(node()).setWrap();
    levelMsg_->node().dockTop(MessageHeight, kit::HeaderHeight + kit::Margin, kit::Margin);
    const Insets around{BoardMargin, kit::HeaderHeight + MessageHeight + kit::Margin, BoardMargin,
                        kit::BannerHeight + MessageHeight};
    core_ = &node().addChild("Board").stretch(around).add<MG1Core>(*this);
}

void MG1UIManager::onStart() {
    MiniGameScene::onStart();
    AdsManager::instance().showBanner();
    if (core_->loadLevel()) {
        levelMsg_->setText(core_->game()->level().levelMsg);
    } else {
        showUnplayableLevel();
    }
}

void MG1UIManager::applyTheme(const Theme& theme) {
    levelMsg_->setColor(theme.gameTopBannerTextColor);
    core_->refreshTiles();
}

void MG1UIManager::onFocus(bool focused) {
    const bool wasPlaying = !isPaused() && !isCovered();
    MiniGameScene::onFocus(focused);
    if (!focused && wasPlaying) {
        // The dialog holds the pause from here on.
        pauseGame();
        openGameInfoDialog();
    }
}

void MG1UIManager::onBtnBackGameClick() {
    MusicController::playClickEffects();
    if (globals().currentGameState->status != GameLevelStatus::COMPLETED) {
        pauseGame();
        openGameInfoDialog();
    }
}

void MG1UIManager::onLevelCompletion(int seconds, int moves) {
    completeLevel(seconds, moves, ScreenType::DailyChallengeLevelCompletion);
}

}  // namespace pellow
