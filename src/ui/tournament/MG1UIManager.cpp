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

/// The message's room at the top of the card, above the tiles.
constexpr float CardMessageHeight = 150;
/// Narrower than the card, so that a message of two lines breaks them evenly.
constexpr float CardMessageWidth = 700;

}  // namespace

void MG1UIManager::onCreate() {
    MiniGameScene::onCreate();
    // The card is the board: it takes the column between the bars, with the tiles in the room under the message, as
    // large as that room allows.
    frame_ = &kit::card(node(), kit::CardCorner).setOutline(kit::CardEdgeWidth, kit::CardEdge);
    // As wide as the content of a page, also where the window is wider.
    Node& card = frame_->node().setAnchors(Anchor::Bottom, Anchor::Top);
    card.setInsets({.left = -kit::ContentWidth / 2,
                    .top = kit::HeaderHeight + kit::Margin,
                    .right = -kit::ContentWidth / 2,
                    .bottom = kit::BannerHeight + kit::Margin});
    card.setActive(false).add<kit::TakesTheRest>();
    levelMsg_ = &kit::label(card).setWrap();
    levelMsg_->node().place(Anchor::Top, {0, -kit::Margin}, {CardMessageWidth, CardMessageHeight});
    const Insets around{kit::Margin, kit::Margin + CardMessageHeight + kit::Gap, kit::Margin, kit::Margin};
    core_ = &card.addChild("Board").stretch(around).add<MG1Core>(*this);
}

void MG1UIManager::frameBoard(Vec2 tilesSize, float above) {
    frame_->node().setActive(tilesSize.x > 0);
    levelMsg_->node().place(Anchor::Top, {0, -kit::Margin - above});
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
