#include "ui/tournament/MG1UIManager.h"

#include "model/Globals.h"
#include "model/records/Theme.h"
#include "services/MusicController.h"
#include "services/ads/AdsManager.h"
#include "services/levels/RunningLevel.h"
#include "ui/kit/Surface.h"
#include "ui/tournament/MG1Core.h"

namespace pellow {
namespace {

constexpr float MessageHeight = 200;
constexpr float BoardMargin = 30;
/// The message's room in the card, above the tiles.
constexpr float CardMessageHeight = 150;
constexpr float CardEdgeWidth = 4;
constexpr float CardLeastWidth = 760;

}  // namespace

void MG1UIManager::onCreate() {
    MiniGameScene::onCreate();
    // Beneath the message and the tiles, and sized to them once a level is laid out.
    frame_ = &kit::card(node(), kit::CardCorner).setOutline(CardEdgeWidth, kit::CardEdge);
    frame_->node().setActive(false);
    levelMsg_ = &kit::label(node()).setWrap();
    levelMsg_->node().dockTop(MessageHeight, kit::HeaderHeight + kit::Margin, kit::Margin);
    const Insets around{BoardMargin, kit::HeaderHeight + MessageHeight + kit::Margin, BoardMargin,
                        kit::BannerHeight + MessageHeight};
    core_ = &node().addChild("Board").stretch(around).add<MG1Core>(*this);
}

void MG1UIManager::frameBoard(Vec2 tilesSize) {
    Node& board = core_->node();
    frame_->node().setActive(tilesSize.x > 0);
    if (tilesSize.x <= 0) {
        return;
    }
    // The board's node lies in the scene's; its tiles are centred in it.
    const Vec2 centre = board.position();
    const float width =
        std::min(kit::ContentWidth, std::max(tilesSize.x, CardLeastWidth - 2 * kit::Margin)) + 2 * kit::Margin;
    const float tilesTop = centre.y + tilesSize.y / 2;
    const float top = tilesTop + kit::Gap + CardMessageHeight + kit::Margin;
    const float bottom = centre.y - tilesSize.y / 2 - kit::Margin;
    frame_->node().place(Anchor::Center, {centre.x, (top + bottom) / 2}, {width, top - bottom});
    levelMsg_->node().place(Anchor::Center, {centre.x, tilesTop + kit::Gap + CardMessageHeight / 2},
                            {width - 2 * kit::Margin, CardMessageHeight});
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
    kit::paintCard(*frame_, kit::surfaceOf(theme));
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
    if (RunningLevel::state().status != GameLevelStatus::COMPLETED) {
        pauseGame();
        openGameInfoDialog();
    }
}

void MG1UIManager::onLevelCompletion(int seconds, int moves) {
    completeLevel(seconds, moves, ScreenType::DailyChallengeLevelCompletion);
}

}  // namespace pellow
