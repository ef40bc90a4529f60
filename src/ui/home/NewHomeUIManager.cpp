/*
 * Drives a Home scene that has status counters and direct buttons instead of a tab bar. `onStart`
 * fills in the badges, the progress and the lives, then starts a routine that ticks once a second.
 * `setNotification` and `showLives` each decide whether a countdown is needed and leave that in a
 * flag, which the routine reads on its next tick. Screens opened from here report back through
 * close callbacks that refresh the status, while other scenes are reached through `leaveFor` or by
 * starting a level directly.
 */
#include "ui/home/NewHomeUIManager.h"

#include <cmath>

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/scene/Engine.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "model/records/Challenges.h"
#include "platform/SignIn.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/economy/RewardCalendar.h"
#include "services/levels/LevelStart.h"
#include "services/levels/Navigation.h"
#include "store/DatabaseManager.h"
#include "ui/kit/Kit.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Account.h"
#include "ui/shell/records/Game.h"
#include "ui/shell/records/Rewards.h"
#include "ui/shell/records/Settings.h"

namespace pellow {
namespace {

constexpr auto RewardWaiting = "0/1";
// The reward countdown aims at 23:59:59 rather than midnight, so it never starts below zero.
constexpr TimeSpan LastSecondOfDay = 24h - 1s;

std::string hoursText(TimeSpan span) {
    const SpanParts parts = split(span);
    return fmt::format("{:02}:{:02}:{:02}", parts.hours, parts.minutes, parts.seconds);
}

// Hours are left out, so this suits only spans of less than an hour.
std::string minutesText(TimeSpan span) {
    const SpanParts parts = split(span);
    return fmt::format("{:02}:{:02}", parts.minutes, parts.seconds);
}

void playLevel(const GameLevel& level) {
    startLevel({.levelNo = level.levelNo, .levelId = level.id, .returnTo = "Home", .direct = true});
}

}  // namespace

// ---- Life

void NewHomeUIManager::onEnable() {
    EventBusManager::subscribe(EvtType::ThemeChange, *this, [this] { applyTheme(); });
    EventBusManager::subscribe(EvtType::VideoAdLoaded, *this, [this] { setVideoBtnStatus(); });
}

void NewHomeUIManager::onDisable() {
    EventBusManager::unSubscribe(EvtType::ThemeChange, *this);
    EventBusManager::unSubscribe(EvtType::VideoAdLoaded, *this);
}

void NewHomeUIManager::onStart() {
    loadAndSetGlobalTheme(UIGlobals::DefaultThemeId);
    checkNLoadLandingScreen();
    announceHome();
    setNotification();
    start(playHighlight());
    // The popup waits its turn: it is considered only if the steps above have left no screen open.
    if (ScreensManager::instance().stackCount() == 0) {
        checkForPopUp();
    }
    checkForShareImage();
    showProgress();
    globals().profileChanged.connect(*this, [this] { showLives(); });
    // Started after `setNotification` and `showProgress`, which set the day and the two flags that
    // the routine reads.
    start(timeCounter1Second());
    btnDesignLevels_->setActive(globals().isDeveloper);
}

Routine NewHomeUIManager::playHighlight() {
    while (true) {
        co_await wait(5s);
        // A scale other than 1 means that the button is still being animated, and a punch begun
        // then would start from the wrong size. Such a round is skipped, and the next try comes 5
        // s later.
        if (btnFreePlay_->scale().x == 1) {
            tween(*btnFreePlay_).punchScale(-0.4F, 1.8s).ambient();
        }
    }
}

// ---- The status

void NewHomeUIManager::updateHomeScreen() {
    AdsManager::playerBack();
    setNotification();
}

void NewHomeUIManager::setNotification() {
    // Recorded here so that the one-second routine sees the day as handled; otherwise it would run
    // this whole refresh on every tick after midnight.
    countedDay_ = DateTime::today();
    setVideoBtnStatus();
    btnInvite_->setIcon(platform::facebook().isLoggedIn() ? "share" : "person_add");
    setUserImage(*userImage_);
    showDailyReward();

    std::size_t total = 0;
    std::size_t played = 0;
    try {
        total = DatabaseManager::instance().GetDailyChallenges_Firestore().size();
        played = DatabaseManager::instance().GetPlayedDailyChallenges_Firestore().size();
    } catch (const std::exception& error) {
        // No count rather than none of the markers: the week's own screen says why.
        logError("The week's count cannot be read: {}", error.what());
        // The first read may have succeeded before the second one threw, so both are cleared to
        // keep the text and the bar in agreement.
        total = played = 0;
    }
    txtDailyChlngCount_->setText(fmt::format("{}/{}", played, total));
    // Three played out of four gives "3/4" and a bar at 0.75. An empty week is shown as an empty
    // bar instead of dividing by zero.
    dailyChlgBarImage_->setValue(total == 0 ? 0 : static_cast<float>(played) / static_cast<float>(total));
}

void NewHomeUIManager::setVideoBtnStatus() {
    const std::optional<RewardDef> reward = AppManager::instance().getReward(RewardTypes::VIDEOAD);
    // The button needs both a defined reward and a loaded video. The `VideoAdLoaded` event runs
    // this again, so it can appear while Home is open.
    btnVideoAd_->node().setActive(reward && AdsManager::instance().isRewardedVideoAvailable());
    if (reward) {
        btnVideoAd_->setCoins(fmt::format("+{}", reward->hints));
    }
}

void NewHomeUIManager::showDailyReward() {
    doUpdateDRTime_ = AppManager::instance().isTodayDailyRewardAvailed();
    if (doUpdateDRTime_) {
        // The time of day is cut to whole seconds first. At 21:30:15.7 the countdown starts from
        // 23:59:59 - 21:30:15 = 02:29:44.
        RewardCalendar::startCountdown(LastSecondOfDay -
                                       std::chrono::floor<std::chrono::seconds>(DateTime::now().timeOfDay()));
    }
    dailyRewardProgText_->setText(doUpdateDRTime_ ? hoursText(globals().TimeToNextDailyReward) : RewardWaiting);
    dailyRewardNImage_->setCount(doUpdateDRTime_ ? 0 : 1);
}

void NewHomeUIManager::showProgress() {
    // Brings the stored lives up to date before they are shown.
    AppManager::instance().checkAndUpdateUserLifes();
    showLives();
    userLevel_->setText(std::to_string(levelsCompleted()));
    // The root makes the first levels show on the bar.
    const auto completed = static_cast<float>(levelsCompleted());
    // No completed level gives 0.075, so the bar is not quite empty. With 100 completed and 10000
    // in total, the root of 100 / 10100 * 0.85 is about 0.09, which puts the bar at about 0.17.
    // However many are completed, the value stays below 1, because the root of 0.85 is about 0.92.
    levelBarImage_->setValue(std::sqrt(completed / (completed + static_cast<float>(globals().totalLevels)) * 0.85F) +
                             0.075F);
}

void NewHomeUIManager::showLives() {
    const int lives = globals().userProfile->lives;
    userLifesQty_->setText(std::to_string(lives));
    // Also tells the one-second routine whether to go on counting. Below the maximum the status is
    // the time to the next life, at the maximum it is "Full", and a player with more than the
    // maximum sees the number.
    doUpdateLifeTime_ = lives < globals().userMaxLives;
    if (doUpdateLifeTime_) {
        userLifesStatus_->setText(minutesText(globals().lifeUnlockTime));
    } else {
        userLifesStatus_->setText(lives == globals().userMaxLives ? "Full" : std::to_string(lives));
    }
}

Routine NewHomeUIManager::timeCounter1Second() {
    while (true) {
        // On a new day the full refresh takes the place of the reward's tick, since it works out
        // the countdown afresh. The lives are counted separately, whichever branch ran.
        co_await wait(1s);
        // A night in the background stops the countdown, but brings the next day's reward all the same.
        if (countedDay_ != DateTime::today()) {
            setNotification();
        } else if (doUpdateDRTime_) {
            countDownDailyReward();
        }
        if (doUpdateLifeTime_) {
            countDownLife();
        }
    }
}

void NewHomeUIManager::countDownDailyReward() {
    const TimeSpan left = RewardCalendar::countDown();
    // At zero the text and the badge switch to the waiting reward, and the cleared flag ends the
    // ticks until `setNotification` decides again.
    doUpdateDRTime_ = left > 0s;
    dailyRewardProgText_->setText(doUpdateDRTime_ ? hoursText(left) : RewardWaiting);
    dailyRewardNImage_->setCount(doUpdateDRTime_ ? 0 : 1);
}

void NewHomeUIManager::countDownLife() {
    // From the stored moment, as the life dialogs count, so that one open over Home shows the same time.
    AppManager::instance().checkAndUpdateUserLifes();
    // Works out the flag again, so the counting ends by itself once the lives reach the maximum.
    showLives();
}

// ---- Other scenes

void NewHomeUIManager::leaveFor(const std::string& scene) {
    Navigation::goTo(scene, "Home");
}

void NewHomeUIManager::onBtnLevelBrowserClick() {
    MusicController::playClickEffects();
    startNewGameState(GamePlayMode::NORMAL);
    leaveFor("Levels");
}

void NewHomeUIManager::onBtnFreePlayClick() {
    MusicController::playClickEffects();
    startNewGameState(GamePlayMode::NORMAL);
    // Goes straight into the last played level unless the level browser is wanted. A player with
    // no such level falls through to the browser too.
    if (!AppManager::instance().doShowLevelBrowser()) {
        if (const std::optional<GameLevel> level = DatabaseManager::instance().GetLastPlayedGameLevel()) {
            playLevel(*level);
            logFirstPlayClick();
            return;
        }
    }
    leaveFor("Levels");
}

void NewHomeUIManager::testLevelloader(int id) {
    // An id that the database does not know does nothing.
    if (const std::optional<GameLevel> level = DatabaseManager::instance().GetLevel(id)) {
        playLevel(*level);
        logFirstPlayClick();
    }
}

// ---- Screens over Home

void NewHomeUIManager::onBtnDailyReward() {
    MusicController::playClickEffects();
    openDailyReward(updater());
}

void NewHomeUIManager::onBtnVideoAdClick() {
    MusicController::playClickEffects();
    openVideoAd(updater());
}

void NewHomeUIManager::onBtnSettingsClick() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::SettingScreen, SettingsData{});
}

void NewHomeUIManager::onBtnShopClick() {
    MusicController::playClickEffects();
    // There is no tab bar here to leave the shop by, so it needs its back button.
    pushScreen(ScreenType::ShopManager, NewShopManagerData{.onPop = updater(), .isFromHome = false});
}

void NewHomeUIManager::onBtnLifeClick() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::NoMoreLifeScreen, NoMoreLifeScreenData{.onPop = {*this, [this] { onLifeBuyScreenPop(); }}});
}

void NewHomeUIManager::onLifeBuyScreenPop() {
    // Comes first because it sets the flag that the next check reads.
    showLives();
    if (!doUpdateLifeTime_) {
        logInfo("start : Globals.lifeUnlockTime: {}", hoursText(globals().lifeUnlockTime));
    }
    updateHomeScreen();
}

void NewHomeUIManager::onBtnProfileClick() {
    MusicController::playClickEffects();
    // Copied before the screen opens, because the profile may belong to another user by the time
    // it closes, and `onProfilePop` compares the two.
    const std::string userId = globals().userProfile->userId;
    pushScreen(ScreenType::Profile,
               ProfileData{.userId = userId, .onPop = {*this, [this, userId] { onProfilePop(userId); }}});
}

void NewHomeUIManager::onProfilePop(const std::string& userId) {
    if (globals().userProfile->userId != userId) {
        // A different user means that everything shown is out of date, so the scene is loaded anew
        // and sets itself up from the start. For the same user, refreshing the badges and the
        // progress is enough.
        engine().loadScene(GameScenes::Home);
        return;
    }
    setNotification();
    showProgress();
}

}  // namespace pellow
