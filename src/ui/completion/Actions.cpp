/*
 * Carries out what the completion screens offer beside the next level: sharing, rating, rankings,
 * adverts and achievements. Whether the player is logged in to Facebook decides how a share goes.
 * Work that has to finish after its screen has closed is bound to a service, and work that makes
 * sense just while the caller lives is bound to the caller. What was shared or asked before is
 * kept in the preferences.
 */
#include "ui/completion/Actions.h"

#include "base/Log.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "model/UIGlobals.h"
#include "model/Utillites.h"
#include "model/records/Designer.h"
#include "platform/Prefs.h"
#include "platform/Sharing.h"
#include "platform/SignIn.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "ui/completion/Routes.h"
#include "ui/game/GameUIManager.h"
#include "ui/shell/NativeShareOlder.h"
#include "ui/shell/OutsideLinks.h"
#include "ui/shell/SceneParts.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Account.h"
#include "ui/shell/records/Ads.h"
#include "ui/shell/records/Designer.h"
#include "ui/shell/records/Rewards.h"
#include "ui/shell/records/Social.h"

namespace pellow::completion {
namespace {

constexpr int HintsForSharing = 5;
constexpr auto GameEndReviewKey = "GameEndReview";
constexpr Seconds StorePageDelay = 0.2s;

/// The answer goes to a service, so that it counts even when the screen has gone.
void shareStoreLink(std::function<void(bool posted)> done = {}) {
    auto onResult = [done = std::move(done)](const platform::LinkShareResult& result) {
        // Anything but Done, a cancelled share included, counts as not posted and reaches `done`
        // as false.
        const bool posted = result.completion == platform::Completion::Done;
        logInfo("Link share {}{}", posted ? "posted " : "not posted ", posted ? result.postId : result.error);
        if (done) {
            done(posted);
        }
    };
    platform::facebook().shareLink({.url = Constants::storeRedirectUrl()}, {AppManager::instance(), onResult});
}

}  // namespace

bool isFacebookLoggedIn() {
    return platform::facebook().isLoggedIn();
}

void askForFacebookLogin(Callback<bool> onPop) {
    pushScreen(ScreenType::FBScreen,
               FBScreenData{Texts::fbLoginTitle, Texts::lbFbLoginMsg, FBAction::Login, std::move(onPop)});
}

void logEvent(const std::string& name) {
    AppManager::instance().logAnalyticsEvents(name, true);
}

void shareGame(const PictureShare& pictureShare) {
    // The settings in pictureShare matter just for the picture path below; a link share ignores
    // them.
    if (isFacebookLoggedIn()) {
        shareStoreLink();
        return;
    }
    try {
        const auto share =
            pictureShare.throughWrapper ? NativeShareOlder::imageShareWrapper : NativeShareOlder::imageShare;
        share(Texts::shareText + Constants::storeRedirectUrl(), NativeShareOlder::sharePictureFile());
        // Reached when the share call has returned without throwing, so a failed share logs an
        // error and no event.
        if (!pictureShare.event.empty()) {
            logEvent(pictureShare.event);
        }
    } catch (const std::exception& error) {
        logError("Exception in Share: {}\r\n", error.what());
    }
}

void ShareForHints::begin() {
    if (isFacebookLoggedIn()) {
        share();
    } else {
        // The dialog's answer is ignored because share() looks at the login state itself, and a
        // player who declined simply ends there.
        askForFacebookLogin({*this, [this](bool) { share(); }});
    }
}

void ShareForHints::share() {
    // The login is tested first: the flag must not be set for a share that never starts, as
    // nothing would clear it and later ones would be turned away.
    if (!isFacebookLoggedIn() || std::exchange(sharing_, true)) {
        return;
    }
    // Bound to this object, while the share's answer is bound to AppManager. If the screen closes
    // meanwhile, the hints are still paid and sharing_ is not touched. Capturing `this` directly
    // in the answer would lose that.
    const Callback<> onClosed{*this, [this] { sharing_ = false; }};
    shareStoreLink([onClosed](bool posted) {
        onClosed();
        if (posted) {
            prefs().setInt(UIGlobals::gameShareKey, Status::YES);
            // Added to what the profile holds at that moment, so 3 hints become 8.
            AppManager::instance().editProfile([](UserProfile& profile) { profile.remainingHints += HintsForSharing; });
        }
    });
}

void reviewGame() {
    // AppManager owns the delay, so the page opens even if the screen closes within it. The review
    // is recorded once the page has been asked for, whatever the player does there.
    after(AppManager::instance(), StorePageDelay, [] {
        platform::sharing().openUrl(OutsideLinks::storePageUrl());
        AppManager::instance().setUserReview();
    });
}

bool askForRatingOnce(const std::string& buttonText, Callback<> onRate) {
    if (prefs().hasKey(GameEndReviewKey)) {
        return false;
    }
    // Written before the dialog opens, so that closing it without an answer also counts as having
    // been asked.
    prefs().setInt(GameEndReviewKey, Status::YES);
    pushScreen(ScreenType::ChoiceDialogSmall,
               ChoiceDialogSmallData{
                   .title = "Rate",
                   .message = "Thank you for playing Pellow.\nKindly Rate Us and let us know if you want more levels.",
                   .buttonText = buttonText,
                   .buttonCallback = std::move(onRate)});
    return true;
}

void openLevelLeaderboard(const LevelStats& played, Callback<bool> onPop) {
    if (isPlayingPack()) {
        // front() needs at least one level. With an empty list no ranking opens.
        if (!globals().designedLevels.empty()) {
            pushScreen(ScreenType::LDLeaderboard,
                       LDLeaderboardData{played.levelUUID, globals().designedLevels.front().packId,
                                         DesignedLevelLeaderboardTypes::Level_LB});
        }
    } else if (canOpenLeaderboard()) {
        pushScreen(ScreenType::NormalLeaderBoard, NormalLBData{std::move(onPop), std::to_string(played.levelId),
                                                               NormalLBData::LeaderBoardType::Level});
    }
}

void showLevelEndInterstitial(int levelNo) {
    AdsManager& ads = AdsManager::instance();
    // Three things must agree: no interstitial in a break during this level, AppManager's consent
    // for this level number, and an advert that has loaded.
    if (!ads.adBreakIntShownThisLevel && AppManager::instance().didShowLEAD(levelNo, "INT", true) &&
        ads.isIntsLoaded()) {
        ads.showGameEndInterstitial();
    }
}

void toggleFireworks(bool on) {
    if (auto* hud = GameUIManager::find()) {
        hud->ToggleFireworksOnStageCompletion(on);
    }
}

void openAchievements(const Owner& screen, Callback<bool> onPop) {
    pushScreen(ScreenType::Loader, LoaderData{});
    // Opens after one second beneath or beside the loader, provided that the calling screen is
    // still there. The loader goes at two seconds and belongs to ScreensManager, because a wait
    // bound to the screen could end with it and leave the loader up.
    after(screen, 1s, [onPop] { pushScreen(ScreenType::AchievementsScreen, AchievementData{onPop}); });
    after(ScreensManager::instance(), 2s, [] { popScreen(ScreenType::Loader); });
}

void openCoinVideo(Callback<bool> onPop) {
    pushScreen(ScreenType::VideoAd, VideoAdData{.onPop = std::move(onPop),
                                                .rewardType = RewardTypes::VIDEOAD,
                                                .placement = AdPlacements::OnLevelEnd});
}

}  // namespace pellow::completion
