// The buttons that open screens over Home, and the badges that follow them.
#include "base/Log.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "model/Utillites.h"
#include "platform/Prefs.h"
#include "platform/SignIn.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/islands/MetaislandDownloader.h"
#include "store/DatabaseManager.h"
#include "ui/home/HomeUIManager.h"
#include "ui/kit/Gauges.h"
#include "ui/shell/InAppReviewAndroid.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Account.h"
#include "ui/shell/records/Ads.h"
#include "ui/shell/records/Islands.h"
#include "ui/shell/records/Rewards.h"
#include "ui/shell/records/Settings.h"
#include "ui/shell/records/Social.h"

namespace pellow {
namespace {

constexpr Seconds AchievementsDelay = 1s;
constexpr Seconds AchievementsLoaderTime = 3s;
constexpr int TestLevel = 1400;

}  // namespace

// ---- Over the panels

void HomeUIManager::onBtnGiftsClick() {
    MusicController::playClickEffects();
    loadGiftsPanel();
}

void HomeUIManager::onBtnFriendStandingsClick() {
    MusicController::playClickEffects();
    prefs().setDate("FSAS", DateTime::now());
    pushScreen(ScreenType::FriendsLeagueScreen, FriendLeagueData{updater()});
}

void HomeUIManager::onBtnAchievements() {
    MusicController::playClickEffects();
    // When the loader reports back, both pending timers are dropped, so the achievements cannot
    // open after the player has left. The screen is also taken away in case it is already up.
    const auto onLoaderPop = [this](bool) {
        achievementTimers_.renew();
        popScreen(ScreenType::AchievementsScreen);
    };
    pushScreen(ScreenType::Loader, LoaderData{{*this, onLoaderPop}});
    // Drops the timers of an earlier tap, whose 3 s mark would otherwise close the new loader too
    // soon.
    achievementTimers_.renew();
    // Both times count from the tap: the screen opens at 1 s and the loader goes at 3 s, which
    // gives the screen two seconds to get ready.
    pellow::after(achievementTimers_, AchievementsDelay,
                  [this] { pushScreen(ScreenType::AchievementsScreen, AchievementData{updater()}); });
    pellow::after(achievementTimers_, AchievementsLoaderTime, [] { popScreen(ScreenType::Loader); });
}

void HomeUIManager::onBtnMoreGamesClick() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::MoreGamesScreen, MoreGamesData{});
}

void HomeUIManager::onBtnSOfferClick() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::OfferScreen, offerScreenData{});
}

void HomeUIManager::onBtnRateusClick() {
    MusicController::playClickEffects();
    const auto OnReviewPop = [this] { ToogleBottomBar(true); };
    const ReviewUsScreenData review{.onPop = {*this, OnReviewPop},
                                    .isNative = InAppReviewAndroid::find() != nullptr,
                                    .popupObj = AppManager::instance().getRatePopUp(),
                                    .isFromHome = true};
    // The bar is hidden here and comes back only through the callback above, so the review screen
    // has to receive `onPop`.
    ToogleBottomBar(false);
    pushScreen(ScreenType::ReviewUsScreen, review);
}

// ---- In place of the panels

Callback<bool> HomeUIManager::restarter() {
    // The result is ignored, so Home returns however the other screen ended. A path that hides the
    // panels must pass on this callback, OnDailyRewardPop or its own call to startHomeScreen, or
    // Home stays hidden.
    return {*this, [this](bool) { startHomeScreen(); }};
}

// Does the work of restarter and also refreshes the badges, because a reward collected meanwhile
// changes its marker.
Callback<bool> HomeUIManager::OnDailyRewardPop() {
    return {*this, [this](bool) {
                startHomeScreen();
                updateHomeScreen();
            }};
}

void HomeUIManager::onBtnDailyReward() {
    MusicController::playClickEffects();
    // The next screen is opened from the callback of hideHomeScreen, so the order is kept: first
    // the panels go, then the screen comes.
    hideHomeScreen([this] { openDailyReward(OnDailyRewardPop()); });
}

void HomeUIManager::onBtnVideoAdClick() {
    MusicController::playClickEffects();
    hideHomeScreen([this] { openVideoAd(restarter()); });
}

void HomeUIManager::onBtnIslandClick() {
    MusicController::playClickEffects();
    hideHomeScreen([this] { openIslands(); });
}

void HomeUIManager::openIslands() {
    // With the data present the islands open. If it is missing despite a connection, the download
    // is taken to have failed; without a connection, the dialog names that as the cause. All three
    // branches pass a way back to Home.
    if (MetaislandDownloader::IsIslandDataDownloaded()) {
        const auto& downloader = MetaislandDownloader::instance();
        pushScreen(ScreenType::MetaDisplayScreenNew,
                   MetaDisplayScreenNewData{.islandsDefs = downloader.islandsData(),
                                            .localFolderPath = downloader.GetLocalExtractionPath(),
                                            .jsonFolderLocalPath = downloader.GetLocalJsonFilePath(),
                                            .onPop = OnDailyRewardPop()});
    } else if (Utillites::isInternetAvailable()) {
        pushScreen(ScreenType::InfoDialogSmall,
                   InfoData{.title = "Downloading Failed!",
                            .infoText = "Oops! Something went wrong :( \n Please, restart the app.",
                            .onPop = restarter()});
    } else {
        pushScreen(ScreenType::InfoDialogSmall,
                   InfoData{.title = "No Internet",
                            .infoText = "An internet connection is required to download Island data. Please connect "
                                        "and restart the app.",
                            .onPop = restarter()});
    }
}

void HomeUIManager::onBtnInviteClick() {
    // Nothing is chained to the hiding here: the invitation waits for the click sound to report
    // back instead.
    hideHomeScreen([] {});
    MusicController::playClickEffects({*this, [this] { invite(); }});
}

void HomeUIManager::fbLogin() {
    pushScreen(ScreenType::FBScreen, FBScreenData{.title = Texts::fbLoginTitle,
                                                  .message = Texts::lbFbLoginMsg,
                                                  .fbAction = FBAction::Login,
                                                  .onPop = restarter()});
}

void HomeUIManager::invite() {
    if (!platform::facebook().isLoggedIn()) {
        // Closing the login screen only restarts Home. The invitation is not taken up again, so
        // the player has to tap the button once more.
        fbLogin();
        return;
    }
    // Success, error and cancellation are treated alike: the result is logged and Home comes back.
    const auto HandleResult = [this](const platform::LinkShareResult& result) {
        logInfo("The invitation ended with post '{}' and error '{}'", result.postId, result.error);
        startHomeScreen();
    };
    platform::facebook().shareLink({.url = Constants::storeRedirectUrl()}, {*this, HandleResult});
    // Counts the request to share, whatever its result turns out to be.
    AppManager::instance().logAnalyticsEvents("Facebook_App_Sharing", true);
}

// ---- Badges

void HomeUIManager::updateHomeScreen() {
    AdsManager::playerBack();
    MusicController::playClickEffects();
    setNotification();
    giftNImage_->setCount(std::max(globals().GiftInboxCount, 0));
}

void HomeUIManager::setNotification() {
    // This and the player's display are refreshed even when markers are switched off; the badges
    // further down are not.
    checkAndStartFreeHintAnim();
    showPlayer();
    if (!showMarkers) {
        return;
    }
    // Notes the day the badges are counted for, since the daily reward's marker depends on the
    // date.
    badgesDay_ = DateTime::today();
    try {
        dailyChlngNImage_->setCount(DatabaseManager::instance().GetUnplayedDailyChallengesCount_Firestore());
    } catch (const std::exception& error) {
        // No count rather than none of the markers: the week's own screen says why.
        logError("The week's count cannot be read: {}", error.what());
        dailyChlngNImage_->setCount(0);
    }
    // A negative inbox count is shown as 0, and `hideGifts` forces 0 whatever the inbox holds.
    giftNImage_->setCount(hideGifts ? 0 : std::max(globals().GiftInboxCount, 0));
    // Serves as a flag rather than a count: 1 while today's reward is still to be collected, 0
    // afterwards.
    dailyRewardNImage_->setCount(AppManager::instance().isTodayDailyRewardAvailed() ? 0 : 1);
}

void HomeUIManager::onLBPop() {
    MusicController::playClickEffects();
    setNotification();
}

void HomeUIManager::checkAndStartFreeHintAnim() {
    // The button is present only while a rewarded video is ready, so its state is as fresh as the
    // last call of setNotification.
    btnVideoAd_->setActive(AdsManager::instance().isRewardedVideoAvailable());
}

void HomeUIManager::test() {
    // Overwrites the player's own count of completed levels with 1400; the old value is not kept
    // here.
    AppManager::instance().editProfile([](UserProfile& profile) { profile.normalGameLevelsCompleted = TestLevel; });
}

}  // namespace pellow
