#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Instance.h"
#include "base/Lifetime.h"
#include "services/ads/AdRevenue.h"

namespace pellow {

namespace platform {
enum class AdFormat;
struct AdConfiguration;
struct BidRequest;
}  // namespace platform

/// The adapter for the ad-mediation and header-bidding services. It starts both, keeps a banner, an interstitial and a
/// rewarded video loaded, and tells AdsManager what becomes of them.
class ApplovinManager : public Owner, public Instance<ApplovinManager> {
public:
    /// Needs the profile. Later calls do nothing.
    void initAppLovin();
    bool initDone() const { return initDone_; }
    /// The service has reported that the player is where the GDPR holds.
    bool gdprApplies() const { return gdprApplies_; }

    /// False, and nothing done, until the service is ready.
    bool showBanner();
    bool hideBanner();
    void reInitBannerAd();

    bool isInterstitialLoaded() const;
    void showInterstitial(const std::string& placement);
    bool isRVLoaded() const;
    void showRV();
    bool IsFullscreenShowing() const { return isFullscreenShowing_; }

    void initAppOpenAd();
    void loadAppOpenAd();
    bool isAppOpenAdReady() const;
    /// Its end publishes EvtType::OnAppOpenAdClosed.
    void showAppOpenAd();

    /// Pass `!sounds`.
    void setMuted(bool status);
    /// Passes on the profile's ad consent.
    void updateApplovinConsent();
    /// Opens the mediation debugger.
    void initMaxSdkDebug();

    /// Logs for every player what is otherwise logged for developers.
    bool isDebugON = false;

private:
    void initAmazon();
    void onAppLovinInitCallBack(const platform::AdConfiguration& sdkConfiguration);
    void InitializeAds();
    void InitializeRevPaidEvents();
    /// Asks for a bid, hands it or its error to the format's next load, and then runs `load` whatever happened.
    void preBid(platform::AdFormat format, const platform::BidRequest& request, const std::function<void()>& load);

    void initAmazonBannerAds();
    void InitializeBannerAds();
    bool setBannerVisible(bool visible);
    void OnBannerAdLoadedEvent();

    void InitializeInterstitial();
    void LoadInterstitial();
    void requestInterstitial();
    void OnInterstitialLoadedEvent(std::string_view networkName);
    void OnInterstitialHiddenEvent();
    void InterstitialFailedToDisplayEvent(std::string_view error);

    void InitializeRewardedAds();
    void LoadRewardedAd();
    void requestRewardedVideo();
    void OnRewardedAdHiddenEvent();
    void OnRewardedAdFailedToDisplayEvent(std::string_view error);

    void OnAppOpenDismissedEvent();
    void showDebug(std::string_view debugStr) const;

    bool initStarted_ = false;
    bool initDone_ = false;
    bool gdprApplies_ = false;
    bool isReward_ = false;
    bool isFullscreenShowing_ = false;
    std::string interstitialPlacement_;
    Owner appOpenListener_;
    AdRevenue revenue_;
};

}  // namespace pellow
