#include "ui/completion/DCstageCompletionScreen.h"

#include "engine/motion/Tween.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "services/ads/AdsManager.h"
#include "services/levels/Navigation.h"
#include "ui/completion/FriendsBoard.h"
#include "ui/completion/LoaderDots.h"
#include "ui/completion/Parts.h"
#include "ui/completion/RankPanel.h"
#include "ui/completion/Routes.h"
#include "ui/completion/Standings.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Settings.h"

namespace pellow {
namespace {

/// A little more than a target, so that the board's rows stay whole targets in a dialog fitted a little smaller.
constexpr float BoardRowHeight = 114;
constexpr Seconds InterstitialDelay = 0.5s;
/// The actions' captions hang at the foot of the dialog, which is as tall as the room: they keep a margin above the
/// banner, as on the other results, even when the dialog is fitted smaller. The ribbon may rise into the header's
/// band for it, which holds only the corner buttons at its sides.
constexpr float DialogTop = kit::HeaderHeight - kit::Margin;
constexpr float DialogBottom = kit::BannerHeight + kit::Margin - kit::Gap / 2;

}  // namespace

void DCstageCompletionScreen::buildExtras() {
    completion::cornerButton(node(), "onBtnHome", "home", onBtnHome);
    Node& settings = completion::cornerButton(node(), "onBtnSettingsClick", "settings", onBtnSettingsClick);
    settings.setAnchor(Anchor::TopRight).setOffset(settings.offset() * Vec2{-1, 1});
    kit::picture(*board_->node().parent(), "cup", 90).node().sendToBack();
    ranks_->timeLoader = levelTimeText_->node().parent()->spawn<LoaderDots>("TimeLoader");
}

float DCstageCompletionScreen::boardRowHeight() const {
    return BoardRowHeight;
}

void DCstageCompletionScreen::Init(const DCstageCompletionData& data) {
    completion::clearHud();
    showLevel(data);
    offerVideo(false);
    if (data.levelstats.gamePlayMode == GamePlayMode::DAILY_CHALLENGE) {
        showDailyChallenge(completion::currentChallenge());
    }
    completion::processAchievements(data.isStageCompleted);
    setDialogSize();
    Utillites::AnimateSmallScreen(node(), *dialog_, dialog_->scale().x);
    tween(whileOpen()).delayedCall(InterstitialDelay, [levelNo = data.levelstats.levelNo] {
        completion::showLevelEndInterstitial(levelNo);
    });
}

void DCstageCompletionScreen::setDialogSize() {
    cancelTweens(*dialog_);
    completion::fillRoom(
        *dialog_, completion::dialogFactor(), [this](float spare) { giveRoom(spare); }, DialogTop, DialogBottom);
}

void DCstageCompletionScreen::startMainAnim() {
    Node& cover = node().spawn<Box>("Cover", uiGlobals().gameTheme.gameBackgroundColor).node().stretch();
    tween(cover).fadeTo(0, 0.5s).delay(0.1s).onComplete([&cover] { cover.destroy(); });
    node().setPosition({});
    tween(dialog_->setScale(0)).scaleTo(1, 0.3s).delay(0.1s).ease(Ease::OutQuad);
}

void DCstageCompletionScreen::fillLBData() {
    if (const auto own = missingOwnRow()) {
        completion::sortInOwnRow(lbList_, *own);
    }
    board_->populateLB(lbList_, FriendsBoard::rowLimit());
}

void DCstageCompletionScreen::exitFromGameScreen() {
    dialog_->setActive(false);
    completion::exitFromGameScreen(completion::ExitRoutes::ByWayOfHome, incomingData_.next.has_value());
}

void DCstageCompletionScreen::onBtnShareClick() {
    AdsManager::sendingPlayerAway();
    completion::logEvent("Share_LC");
    turnOffCelebration();
    MusicController::playClickEffects({*this, [] { completion::shareGame(); }});
}

void DCstageCompletionScreen::onLoggedIn() {
    Navigation::hopTo("Home", "Levels");
}

void DCstageCompletionScreen::onLeaderboardChosen() {
    AdsManager::instance().hideBanner();
}

void DCstageCompletionScreen::onBtnHome() {
    MusicController::playClickEffects();
    cancelAllTweens();
    completion::goHome();
}

void DCstageCompletionScreen::onBtnSettingsClick() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::SettingScreen, SettingsData{});
}

}  // namespace pellow
