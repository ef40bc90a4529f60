#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Instance.h"
#include "model/Delegates.h"

namespace pellow {

/// Paces the ads: decides whether an interstitial may show, shows and hides the banner, runs one rewarded video at a
/// time, and keeps the counts. Placements are the texts of AdPlacements.
class AdsManager : public Owner, public Instance<AdsManager> {
public:
    // Interstitials. One that is started always ends in EvtType::OnInterstitialClosed, even when it fails to display.

    /// The gate: whether the player's progress, the install's age and the placement's spacing allow one now.
    bool doShowIntersialForGame(const std::string& placement);
    /// Passes the gate first. Answers whether one was started.
    bool showInterstitial(const std::string& placement);
    /// Skips the gate, but shows nothing after an ad break in the same level. Answers whether one was started.
    bool showGameEndInterstitial();
    /// Skips the gate. Answers whether one was started.
    bool showInterstitialForDR(const std::string& placement);
    bool isIntsLoaded() const;
    void ResetInterstitialOnBG();

    // The banner. One that is asked for before the ad service is ready shows as soon as it is.

    void showBanner();
    void hideBanner();
    void checkBanner();
    void destroyBanner() { hideBanner(); }
    bool isBnrHidden() const { return isBnrHidden_; }

    // Rewarded videos

    /// Reports Constants::VideoPlayStarts and then Success (as soon as the reward is earned, with the video still up)
    /// or VideoClosedBeforePlay; or just Failure, at once when no video is ready. A new request replaces a waiting one.
    void showRewardBaseAd(const std::string& placement, StatusCallBackDelegate callBackMethod);
    /// Reports at once whether a video is ready.
    void requestRewardBaseAd(const StatusCallBackDelegate& callBackMethod) const;
    bool isRewardedVideoAvailable() const;
    /// Publishes EvtType::VideoAdLoaded when a video is available.
    void checkForRV() const;

    // What the mediation adapter reports.

    void onInterstitialShown();
    void onInterstitialClosed();
    void onInterstitialDisplayFailed();
    void onBannerShown();
    void onRewardedVideoLoaded() const { checkForRV(); }
    void onRewardedVideoShown();
    void onRewardedVideoClosed(bool isReward);
    void OnRewardedAdFailedToStart();

    // The pacing flags, whose one owner this is. They keep their names in Globals: `blockInterstitialAds`, which
    // coming back from the background reads, and `rvState`, which the video screens' failures set and nothing reads.
    // While the flag holds, coming back shows no interstitial and leaves the banner as it was; any ad that ends, and
    // the player coming back, lift it.

    /// The game itself sends the player out of it, to share, review or mail.
    static void sendingPlayerAway();
    /// A screen that no interstitial may interrupt is up: one that the board pauses for, the shop, the sign-in screen
    /// or Home's About. It says so again once an ad shown over it has ended.
    static void screenUp();
    /// The player is back: a scene has started, Home is shown again, or the screen that held the ads back has closed.
    static void playerBack();
    /// The ad adapter shows a full-screen ad: an interstitial, a rewarded video or the opening ad.
    static void fullScreenAdShows();
    /// A rewarded video that the player asked for did not come.
    static void videoFailed();

    /// A level starts on the board: no ad break has shown during it yet.
    void levelStarted();
    /// An ad break's interstitial has shown during the level being played; cleared by `levelStarted`.
    bool adBreakIntShownThisLevel = false;
    /// Logs for every player what is otherwise logged for developers.
    bool isDebugON = false;

private:
    static void holdInterstitials(bool hold);
    void showDebug(std::string_view debugStr) const;
    void answerAndForget(int status);
    void setVariableOnRvFinished();
    void LogRewardedVideoEvents() const;

    /// Who waits for the video. It counts as watched even if that caller has gone meanwhile.
    std::optional<StatusCallBackDelegate> statusCallBack_;
    bool isBnrHidden_ = true;
    std::string currentPlacement_;
    std::string rewardedPlacement_;
};

}  // namespace pellow
