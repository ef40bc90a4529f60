/*
 * Adds the extra buttons and the race row to the result of a solved level, and decides where the
 * player goes after it. Init sets the flags for this result and shows it; once the level is paid,
 * CheckIslandUnlock may raise loadMetaScreen_, and onCounted then picks one way on: the island
 * screen, the stage screen or the next level. The island screen comes first and is handed the
 * pending stage reward and the next level. These steps read the level from incomingData_, which
 * the base class holds.
 */
#include "ui/completion/NormalLevelCompletionScreen.h"

#include "model/Globals.h"
#include "model/Texts.h"
#include "model/Utillites.h"
#include "services/ads/AdsManager.h"
#include "services/islands/MetaislandDownloader.h"
#include "services/levels/RunningLevel.h"
#include "ui/completion/Parts.h"
#include "ui/completion/Routes.h"
#include "ui/race/ColorRaceLevelCompleteRow.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Islands.h"

namespace pellow {
void NormalLevelCompletionScreen::buildExtras(const Slots& slots) {
    addToReveal(completion::cornerButton(slots.coinStrip, "onBtnHome", "home", [this] { onBtnHome(); }));

    raceRow_ = &slots.body.addChild("ColorRace").setSiblingIndex(1).add<ColorRaceLevelCompleteRow>();
    // The row can drop out after the dialog has been laid out, which leaves a height that no
    // longer fits.
    raceRow_->Withdrawn.connect(*this, [this] { setDialogSize(); });

    completion::action(slots.actions, "onBtnLevelLeaderBoard", "leaderboard", "Ranks",
                       [this] { onBtnLevelLeaderBoard(); });
    completion::action(slots.actions, "onBtnShareClick", "share", "Share", [this] { onBtnShareClick(); });
    completion::action(slots.actions, "onBtnReviewClick", "star", "Rate", onBtnReviewClick);
}

void NormalLevelCompletionScreen::Init(const LevelCompletionData& data) {
    completion::clearHud();
    raceRow_->Prepare(data.levelstats.gamePlayMode == GamePlayMode::NORMAL);
    // Cleared for each result, for an island piece of the previous one must not send the player to
    // the island screen now.
    loadMetaScreen_ = false;
    // Other modes can run out of levels too, but that does not count as the end of the game.
    isGameEnd_ = data.levelstats.gamePlayMode == GamePlayMode::NORMAL && !data.next;
    if (isGameEnd_) {
        completion::logEvent("Game_End");
    }
    show(data, /*minuteDigits=*/2, /*skipInactive=*/true);
}

void NormalLevelCompletionScreen::onRevealed() {
    raceRow_->PlayWhenShown();
}

// ---- Going on

void NormalLevelCompletionScreen::CheckIslandUnlock() {
    // The level's end has decided whether a piece was earned; only its showing waits for the island data.
    if (!incomingData_.earnsIslandPiece) {
        return;
    }
    // Without the data the flag stays false and onCounted goes on to the stage or the next level,
    // so the player is not held up by a download.
    loadMetaScreen_ = MetaislandDownloader::IsIslandDataDownloaded();
}

void NormalLevelCompletionScreen::onCounted() {
    // The exchange lowers the flag as it reads it, so a second call would move past the island
    // instead of opening it again.
    if (std::exchange(loadMetaScreen_, false)) {
        openIslandScreen();
    } else if (incomingData_.isStageCompleted) {
        openStageScreen();
    } else {
        loadNextLevel();
    }
}

void NormalLevelCompletionScreen::openIslandScreen() {
    const LevelStats& stats = incomingData_.levelstats;
    const auto onPop = [this] {
        completion::toggleFireworks(false);
        releaseClick();
    };
    completion::toggleFireworks(stats.levelNo % Constants::LevelsPerStage == 0);
    pushScreen(ScreenType::MetaVerseManager,
               MetaVerseScreenData{.islandsDefs = MetaislandDownloader::instance().islandsData(),
                                   .localFolderPath = MetaislandDownloader::instance().GetLocalExtractionPath(),
                                   .jsonFolderLocalPath = MetaislandDownloader::instance().GetLocalJsonFilePath(),
                                   .onPop = {*this, onPop},
                                   .maxLevelNo = stats.levelNo,
                                   .isStageScreenPending = incomingData_.isStageCompleted,
                                   .levelstats = stats,
                                   .next = incomingData_.next});
}

void NormalLevelCompletionScreen::openStageScreen() const {
    completion::toggleFireworks(true);
    // The stage's screen replaces this one, which therefore cannot own the callback.
    const Callback<> onPop{ScreensManager::instance(), [] { completion::toggleFireworks(false); }};
    pushScreen(ScreenType::StageCompletion, StageCompletionData{onPop, incomingData_.levelstats, incomingData_.next});
}

void NormalLevelCompletionScreen::loadNextLevel() const {
    const std::optional<LevelChoice>& next = incomingData_.next;
    if (completion::continueCampaign(next)) {
        return;
    }
    const int mode = RunningLevel::state().gamePlayMode;
    const bool movesOn = mode == GamePlayMode::FRIEND_DESIGNED_LEVELS || mode == GamePlayMode::TOURNAMENT;
    if (movesOn && next) {
        completion::loadNextLevelOfSet(*next);
    } else {
        // Reached by the other modes, and by these two when their set has no level left.
        completion::exitFromGameScreen(completion::ExitRoutes::ByWayOfHome, next.has_value());
    }
}

// ---- The other buttons

void NormalLevelCompletionScreen::onBtnHome() {
    if (takeClick()) {
        // Leaving by this button still pays for the level, and does so before the screen goes.
        payForLevel();
        completion::goHome();
    }
}

// The back key does what the Home button does, once the last level's rating has been asked for.
void NormalLevelCompletionScreen::OnBtnBack() {
    incomingData_.onPop();
    // isGameEnd_ is tested first, so other levels do not use up the question. When it is asked the
    // player stays here, and a later press of back goes home.
    if (isGameEnd_ && completion::askForRatingOnce(Texts::ok, {*this, onBtnReviewClick})) {
        MusicController::playClickEffects();
        return;
    }
    onBtnHome();
}

void NormalLevelCompletionScreen::onBtnLevelLeaderBoard() const {
    MusicController::playClickEffects();
    if (!Utillites::isInternetAvailable()) {
        pushScreen(ScreenType::ChoiceDialog,
                   ChoiceDialogData{"NO INTERNET", Texts::noInternetMsg, {"Retry"}, {ButtonColor::Green}, {nullptr}});
        return;
    }
    AdsManager::instance().hideBanner();
    completion::openLevelLeaderboard(incomingData_.levelstats);
}

void NormalLevelCompletionScreen::onBtnReviewClick() {
    AdsManager::sendingPlayerAway();
    MusicController::playClickEffects();
    completion::logEvent("Review_LC");
    completion::reviewGame();
}

void NormalLevelCompletionScreen::onBtnShareClick() const {
    AdsManager::sendingPlayerAway();
    completion::logEvent("Share_LC");
    // Sharing starts from the click effect's callback, which belongs to this screen.
    MusicController::playClickEffects({*this, [] { completion::shareGame(); }});
}

void NormalLevelCompletionScreen::onBtnOptionalShareClick() {
    MusicController::playClickEffects();
    shareForHints();
}

}  // namespace pellow
