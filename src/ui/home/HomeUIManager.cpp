/*
 * Runs the Home scene from its first frame until another scene is loaded. `onStart` fills in the
 * player's level and picture, schedules announcements, and lets the panels slide in, after which
 * the badges are refreshed. The play, challenge, tournament and designer buttons first set up the
 * game state or the navigation, then go through `leaveFor`, which blocks touches, slides the
 * panels out and loads the scene once they are gone. Event subscriptions last from `onEnable` to
 * `onDisable`, and `lateUpdate` watches for covering screens and for a change of day.
 */
#include "ui/home/HomeUIManager.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "services/ads/AdsManager.h"
#include "services/levels/Navigation.h"
#include "services/levels/RunningLevel.h"
#include "services/race/ColorRaceBootstrap.h"
#include "store/DatabaseManager.h"
#include "ui/islands/IslandHomeUi.h"
#include "ui/kit/Kit.h"
#include "ui/shell/FirstLevel.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Ads.h"

namespace pellow {
namespace {

constexpr auto NewLevelsShownKey = "NewLevelsScreen_4440_Shown";
// Serves as two thresholds: the levels a player must have completed to be told of new ones, and
// the highest level number that the database must exceed.
constexpr int PreviousCampaignEndLevel = 2400;
constexpr auto LevelBrowserScene = "LevelsEnhancedScroller";
/// Lets the intro get under way before something opens over it.
constexpr Seconds AnnouncementDelay = 0.85s;
constexpr Seconds SignInSettleTime = 0.5s;

/// Whether a full screen has come to rest over Home.
bool isCovered() {
    const ScreensManager& screens = ScreensManager::instance();
    // Small screens leave Home visible around them, and a screen that is still moving may uncover
    // part of it, so neither counts as a cover.
    return std::ranges::any_of(screens.openScreens(), [&](ScreenType type) {
        const Node& screen = screens.screen(type)->node();
        return !ScreenRegistry::instance().row(type).isSmallScreen && !screen.hidden() && !isTweening(screen);
    });
}

}  // namespace

// ---- Life

void HomeUIManager::onEnable() {
    EventBusManager::subscribe(EvtType::VideoAdLoaded, *this, [this] { checkAndStartFreeHintAnim(); });
    EventBusManager::subscribe(EvtType::UserLoggedIn, *this, [this] { HandleUserLoggedIn(); });
    EventBusManager::subscribe(EvtType::UserLoggedOut, *this, [this] { HandleUserLoggedOut(); });
    EventBusManager::subscribe(EvtType::AnyScreenOpened, *this,
                               [this](EventArgument type) { Handle_AnyScreenOpenEvent(type.value()); });
    EventBusManager::subscribe(EvtType::AnyScreenClosed, *this,
                               [this](EventArgument type) { Handle_AnyScreenCloseEvent(type.value()); });
}

void HomeUIManager::onDisable() {
    // Has to name the same events as `onEnable`; one left out would stay subscribed after the
    // component is disabled.
    for (const EvtType type : {EvtType::VideoAdLoaded, EvtType::UserLoggedIn, EvtType::UserLoggedOut,
                               EvtType::AnyScreenOpened, EvtType::AnyScreenClosed}) {
        EventBusManager::unSubscribe(type, *this);
    }
}

void HomeUIManager::onStart() {
    ScreensManager::instance().setBackHandler({*this, [this] { onAndroidBack(); }});
    SetUserLevelTxt();
    showPlayer();
    checkNLoadLandingScreen();
    checkColorRacePendingResult();
    announceHome();
    checkAndStartFreeHintAnim();
    AdsManager::playerBack();
    startHomeScreen();
    checkForShareImage();
    privacyAndNewLevelsAlert();
    btnDesignLevels_->setActive(globals().isDeveloper);
}

// Out of sight, the pulsing Play button would still ask for every frame to be drawn.
void HomeUIManager::lateUpdate() {
    // Worked out anew each frame, so Home is back as soon as the covering screen starts to move
    // away.
    homePanel_->setHidden(isCovered());
    // A new day brings a new reward and challenge, also to a Home left open overnight or in the background.
    if (badgesDay_ && *badgesDay_ != DateTime::today()) {
        setNotification();
    }
}

void HomeUIManager::onDestroy() {
    cancelAllTweens();
}

// ---- The player

void HomeUIManager::SetUserLevelTxt() {
    logInfo("checking level text of play btn {}", levelsCompleted());
    // Names the next level to play: none completed gives "Level 1", and a player who has finished
    // the last one keeps seeing the maximum.
    lblLvlTxt_->setText(fmt::format("Level {}", std::min(levelsCompleted() + 1, Constants::MaxNormalGameLevelNo)));
}

void HomeUIManager::showPlayer() {
    setUserImage(*userImage_);
}

void HomeUIManager::HandleUserLoggedIn() {
    SetUserLevelTxt();
    after(SignInSettleTime, [this] { islandHomeBtn_->SetupIsland(); });
}

void HomeUIManager::HandleUserLoggedOut() {
    SetUserLevelTxt();
    islandHomeBtn_->SetupIsland();
}

// ---- Announcements

void HomeUIManager::checkColorRacePendingResult() {
    if (ColorRaceBootstrap::HasPendingResult()) {
        after(AnnouncementDelay, [] {
            // Asked again after the delay, as the result may have been dealt with in the meantime.
            if (ColorRaceBootstrap::HasPendingResult()) {
                ColorRaceBootstrap::ShowPendingResult();
            }
        });
    }
}

// Returns true only when the new levels screen has been scheduled. At 2400 completed levels and a
// database that ends at 2400, nothing is stored and the next start asks again. If the database
// goes beyond 2400, the key is stored and the screen follows. With 10 completed levels the key is
// stored without a screen, so reaching 2400 later does not bring it up.
bool HomeUIManager::privacyAndNewLevelsAlert() {
    if (prefs().hasKey(NewLevelsShownKey) || !globals().userProfile) {
        return false;
    }
    const bool finishedOldLevels = levelsCompleted() >= PreviousCampaignEndLevel;
    if (finishedOldLevels && DatabaseManager::instance().GetMaxGameLevelNo() <= PreviousCampaignEndLevel) {
        return false;  // The new levels have yet to arrive: look again next time.
    }
    prefs().setInt(NewLevelsShownKey, 1);
    prefs().save();
    if (finishedOldLevels) {
        // Raised before the delay rather than when the screen opens, so the notice that depends on
        // it is held back during the wait too.
        isAnySmallDialogPresent_ = true;
        after(AnnouncementDelay, [this] { ShowNewLevelsScreen(); });
    }
    return finishedOldLevels;
}

void HomeUIManager::ShowNewLevelsScreen() {
    const auto onPop = [this](bool showLevels) {
        ToogleBottomBar(true);
        if (showLevels) {
            startNewGameState(GamePlayMode::NORMAL);
            leaveFor(LevelBrowserScene);
        }
    };
    ToogleBottomBar(false);
    pushScreen(ScreenType::NewLevelsScreen, NewLevelsScreenData{{*this, onPop}});
}

// ---- Coming and going

void HomeUIManager::startHomeScreen() {
    homePanel_->setTouchable(true);
    bottomBar().setTouchable(true);
    panels_->show([this] { setNotification(); });
    // Bringing the panels in brings the bar along, so it has to be sent out again, after `show`,
    // if an overlay is still open.
    if (!openFooterOverlayScreens_.empty()) {
        ToogleBottomBar(false);
    }
}

void HomeUIManager::hideHomeScreen(std::function<void()> oncomplete) {
    // Touches go first, so that a second tap cannot start another departure while the panels slide
    // out.
    homePanel_->setTouchable(false);
    bottomBar().setTouchable(false);
    // A tab move that is under way stops where it is.
    bottomBar_->ResetAnimating();
    panels_->hide(std::move(oncomplete));
    badgesDay_.reset();
    for (kit::Badge* badge : {dailyChlngNImage_, giftNImage_, dailyRewardNImage_}) {
        badge->setCount(0);
    }
}

void HomeUIManager::leaveFor(const std::string& scene) {
    // The name is captured by value, since the callback runs after the slide, when the caller's
    // string may be gone.
    hideHomeScreen([scene] { loadNextLevel(scene); });
}

void HomeUIManager::loadNextLevel(const std::string& nextLevel) {
    // The game state alone cannot tell Play from the designer's buttons, which keep whatever state there was.
    if (nextLevel == LevelBrowserScene && FirstLevel::isDue()) {
        FirstLevel::open(LevelBrowserScene);
    } else {
        engine().loadScene(nextLevel);
    }
}

void HomeUIManager::onBtnFreePlayClick() {
    MusicController::playClickEffects();
    startNewGameState(GamePlayMode::NORMAL);
    logFirstPlayClick();
    leaveFor(LevelBrowserScene);
}

void HomeUIManager::onBtnChallengesClick() {
    MusicController::playClickEffects();
    startNewGameState(GamePlayMode::FRIEND_CHALLENGE);
    leaveFor("FriendChallenges");
}

void HomeUIManager::onBtnTournamentClick() {
    MusicController::playClickEffects();
    RunningLevel::forget();
    Navigation::aimAt(GameScenes::Tournament);
    Navigation::comeBackTo({.sceneIndex = GameScenes::Home});
    leaveFor("Tournament");
}

void HomeUIManager::onBtnDesignLevelsClick() {
    MusicController::playClickEffects();
    aimAtDesigner(ScreenName::LDGridSelector);
    leaveFor("LevelDesigner");
}

}  // namespace pellow
