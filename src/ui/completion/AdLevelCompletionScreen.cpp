/*
 * Shows the result of a finished level, with a link to the store page as an extra row. Init fills
 * the card from the level's data, and the play mode decides which texts and buttons appear; the
 * size is worked out after that. Leaderboard rows come separately: getTopScorer asks for them in
 * the campaign, and fillLBData puts the list on the board. incomingData_ is what ties these steps
 * together, above all its `next`, whose absence means that no further level follows.
 */
#include "ui/completion/AdLevelCompletionScreen.h"

#include "base/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "platform/Platform.h"
#include "platform/Sharing.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "ui/completion/FriendsBoard.h"
#include "ui/completion/Parts.h"
#include "ui/completion/RankPanel.h"
#include "ui/completion/Routes.h"
#include "ui/completion/Standings.h"
#include "ui/shell/Shell.h"

namespace pellow {

void AdLevelCompletionScreen::buildExtras() {
    completion::cornerButton(node(), "OnBtnBack", "arrow_back_ios_new", [this] { OnBtnBack(); });
    // Kept in a member because displayInfo measures it.
    adPanel_ = &kit::cardColumn(*dialog_, 0, {.left = kit::Gap, .right = kit::Gap});
    kit::linkRow(*adPanel_, "onBtnAdClick", "storefront", "Visit our store page", onBtnAdClick)
        .node()
        .parent()
        ->setHeight(kit::Target);
}

void AdLevelCompletionScreen::Init(const LevelCompletionData& data) {
    completion::clearHud();
    applyTheme();
    showLevel(data);
    // The offer needs both a video that is ready and AppManager's consent to show one at a level's
    // end.
    offerVideo(AdsManager::instance().isRewardedVideoAvailable() && AppManager::instance().doShowRVInLevelEnd());
    fillLevelCompletedData(data.levelstats.gamePlayMode);
    completion::processAchievements(data.isStageCompleted);
    // Comes after the mode has shown or hidden its rows and texts, so that the room is shared out
    // among what is really there.
    setDialogSize();
    // A tenth of a second in, the root is put at x = 0 and its tweens are cancelled, so a movement
    // still under way ends there. The wait is bound to the open screen and lapses with it.
    pellow::after(whileOpen(), 0.1s, [this] { cancelTweens(node().setX(0)); });
}

// A mode that matches none of these leaves the card as showLevel has filled it.
void AdLevelCompletionScreen::fillLevelCompletedData(int gamePlayMode) {
    if (gamePlayMode == GamePlayMode::NORMAL) {
        showCampaign();
    } else if (gamePlayMode == GamePlayMode::DAILY_CHALLENGE) {
        const auto challenge = completion::currentChallenge();
        // There may be no current challenge. The rank is then not asked for, but the card is still
        // filled, and showDailyChallenge has to cope with the empty value.
        if (challenge) {
            ranks_->getPlayerDailyChallengeRank(*challenge);
        }
        showDailyChallenge(challenge);
    } else if (gamePlayMode == GamePlayMode::FRIEND_DESIGNED_LEVELS) {
        showPack(/*isTestPlay=*/false);
    } else if (gamePlayMode == GamePlayMode::TEST_DESIGNED_LEVELS) {
        showPack(/*isTestPlay=*/true);
    } else if (gamePlayMode == GamePlayMode::TOURNAMENT) {
        showTournament();
    }
}

void AdLevelCompletionScreen::showCampaign() {
    // The board starts from the rows that came with the level.
    lbList_ = incomingData_.topScorer;
    achievementPanel_->setActive(false);
    isGameEnd_ = !incomingData_.next;
    offerNext(!isGameEnd_);
    if (isGameEnd_) {
        showWarning("Congrats\n All Levels Completed!");
    }
}

void AdLevelCompletionScreen::showPack(bool isTestPlay) {
    // A test play never leads on, even if the data names a next level. It still reads "Level
    // Completed", so the pack's closing text is left for a real run through its last level.
    const bool hasNext = !isTestPlay && incomingData_.next;
    showWarning(hasNext || isTestPlay ? "Level Completed" : completion::PackCompletedText);
    btnLB_->setActive(false);
    // The about button shows exactly when there is no next level to offer.
    btnAbout_->setActive(!hasNext);
    offerNext(hasNext);
    if (isTestPlay) {
        levelNoText_->setText("Level 1");
    }
}

void AdLevelCompletionScreen::showTournament() {
    const bool hasNext = incomingData_.next.has_value();
    btnLB_->setActive(false);
    btnAbout_->setActive(!hasNext);
    offerNext(hasNext);
    // The total is shown once the last level is done. The closing notice below is independent of
    // it: a tournament can end while levels remain, and then the notice appears along with the
    // next button.
    if (!hasNext) {
        showTotalTime(completion::tournamentTime());
    }
    if (completion::isTourEnds()) {
        showWarning(completion::TournamentClosedText);
    }
}

void AdLevelCompletionScreen::setDialogSize() {
    // The back button is all that stands in the header, in its corner: the card keeps below it, and its ribbon, which
    // is narrower than the room between the corners, rises into the header. Its last row, the store's link, keeps a
    // margin above the banner, as the other results do. A finished challenge with its total, its rank of the day and a
    // full friends board then keeps every row a whole target.
    constexpr float CardTop = kit::HeaderHeight / 2 + kit::Target / 2 + kit::Gap;
    constexpr float CardBottom = kit::BannerHeight + kit::Margin - kit::Gap / 2;
    completion::fillRoom(
        *dialog_, 1, [this](float spare) { giveRoom(spare); }, CardTop - completion::RibbonRise, CardBottom);
}

// The colour is the caller's; the opacity is that of the themed panel, so the two backdrops match
// in strength.
Color AdLevelCompletionScreen::backdropColor(Color background) const {
    return background.withAlpha(themeFullPanelBackground_->alpha());
}

void AdLevelCompletionScreen::getTopScorer() {
    awaitRows();
    // The level just played: the game state has moved on to the next one by now.
    const LevelStats& played = incomingData_.levelstats;
    if (played.gamePlayMode == GamePlayMode::NORMAL) {
        // The answer is bound to the open screen, so that rows arriving late do not touch one that
        // has closed.
        AppManager::instance().getLevelLeaderBoard(
            std::to_string(played.levelId), LeaderBoardTypes::WEEKLY, FriendsBoard::rowLimit(),
            {whileOpen(), [this](int status, const std::any& rows) { getLeaderBoardCallback(status, rows); }});
    }
}

void AdLevelCompletionScreen::fillLBData() {
    if (const auto own = missingOwnRow()) {
        const bool placed = completion::placeOwnRow(lbList_, *own, FriendsBoard::rowLimit());
        // All three must hold for the board to stay as it is: the player's row found no place,
        // isFirstFilled_ is set, and there was no login on this screen. After a login the board is
        // filled again in any case.
        if (!placed && isFirstFilled_ && !fblogin_) {
            return;
        }
    }
    isFirstFilled_ = !isFirstFilled_;
    // The list is cut down to the visible rows after the player's own row has gone in. Cutting
    // first would choose the top and the last without it.
    completion::keepTopAndLast(lbList_, FriendsBoard::RowViews);
    board_->populateLB(lbList_, FriendsBoard::RowViews);
}

void AdLevelCompletionScreen::exitFromGameScreen() {
    completion::exitFromGameScreen(completion::ExitRoutes::ToLevelList, incomingData_.next.has_value());
}

void AdLevelCompletionScreen::onBtnNextLevel() {
    MusicController::playClickEffects();
    cancelAllTweens();
    // Starting the level takes a moment, and a second press must not start it again.
    btnNext_->setInteractable(false);
    completion::playNextLevel(incomingData_.next);
}

void AdLevelCompletionScreen::onBtnShareClick() {
    // Told before the share begins, since the player may leave the app from there.
    AdsManager::sendingPlayerAway();
    MusicController::playClickEffects();
    turnOffCelebration();
    // An empty event logs nothing, and the picture goes straight to the share sheet instead of
    // through the wrapper. Both apply to a player who is not logged in to Facebook.
    completion::shareGame({.event = "", .throughWrapper = false});
}

void AdLevelCompletionScreen::onLoggedIn() {
    board_->hideLoginRow();
    // Lets fillLBData refill the board even where the player's row finds no place.
    fblogin_ = true;
}

void AdLevelCompletionScreen::onBtnAdClick() {
    MusicController::playClickEffects();
    platform::sharing().openUrl(Constants::storeRedirectUrl());
}

// For debugging the layout: logs the same panel in local, world and pixel coordinates. It reads
// adPanel_, so buildExtras must have run.
void AdLevelCompletionScreen::displayInfo() const {
    const Viewport& viewport = engine().viewport();
    const auto log = [](std::string_view what, Vec2 point) { logInfo("{} = ({}, {})", what, point.x, point.y); };
    const Vec2 topLeft = adPanel_->worldRect().pointAt(Anchor::TopLeft);
    logInfo("Screen Size = {} x {}", viewport.screenSize().x, viewport.screenSize().y);
    logInfo("Canvas ScaleFactor = {}", viewport.scaleFactor());
    log("Comp Dialog Position", dialog_->position());
    log("Rect Local Pos", adPanel_->position());
    log("Rect World Pos", adPanel_->worldPosition());
    log("Rect Top Left World", topLeft);
    log("Top Left Screen", viewport.toPixel(topLeft));
    log("Screen Origin ", viewport.toPixel({}));
    // The 50 is taken off in canvas units and the corner converted to pixels afterwards, so the
    // logged distance depends on the scale.
    log("Screen (Top-50 , Left+50)", viewport.toPixel(engine().canvas().rect().inset(50).pointAt(Anchor::TopLeft)));
}

}  // namespace pellow
