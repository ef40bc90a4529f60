/*
 * Starts header bidding and then the mediation service, and runs a cycle for interstitials and
 * rewarded videos: ask for a bid, load, show, and load again once the ad has closed or failed. The
 * service's events arrive in the handlers connected here, which update the request and load dates
 * in `globals()` and pass the outcome to AdsManager. The handlers are connected before the first
 * load, so no result is missed. Until `initDone_` is set, the banner calls and the ready checks of
 * these two formats answer false. The app-open ad stands apart, with its own listeners and no such
 * check.
 */
#include "services/ads/ApplovinManager.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "platform/Settings.h"
#include "services/AppManager.h"
#include "services/SchedulerManager.h"
#include "services/ads/AdRevenue.h"
#include "services/ads/AdRules.h"
#include "services/ads/AdsManager.h"
#include "services/cloud/AppsFlyerInit.h"

namespace pellow {

using platform::AdFormat;
using platform::AdInfo;
using platform::ads;
using platform::BidRequest;

namespace {

constexpr Seconds VideoCheck = 15s;
// Together with the patience of 180 seconds this decides when a silent request is repeated: with
// checks at 175 and 200 seconds after the request, the first still waits and the second loads
// again.
constexpr Seconds InterstitialCheck = 25s;
constexpr Seconds RewardedCheck = 30s;
constexpr Seconds ReloadDelay = 4s;
/// A load that has brought no ad by then is sent again.
constexpr int LoadPatienceSeconds = 180;
constexpr int expiredInMinGoogleMeta = 60;
constexpr int expiredInMinOtherNw = 240;

BidRequest videoBid(std::string_view slotSetting) {
    return {BidRequest::Kind::Video, 320, 480, setting(slotSetting)};
}

// Tablets get the larger 728 by 90 format, which has a bidding slot of its own.
BidRequest bannerBid() {
    if (platform::device().isTablet()) {
        return {BidRequest::Kind::Banner, 728, 90, setting("AMAZON_LEADER_SLOT_ID")};
    }
    return {BidRequest::Kind::Banner, 320, 50, setting("AMAZON_BANNER_SLOT_ID")};
}

}  // namespace

// ---- Start-up

void ApplovinManager::initAppLovin() {
    // `initAmazon` sets this flag only after a successful start, so a later call tries again if
    // the first one threw.
    if (!globals().isAmazonInit) {
        initAmazon();
    }
    // The start-up sequence runs again after a sign-in, perhaps before the service has answered.
    if (ads().isInitialized() || std::exchange(initStarted_, true)) {
        return;
    }
    ads().setUserId(globals().userProfile->userId);
    ads().initialize({*this, [this](const auto& configuration) { onAppLovinInitCallBack(configuration); }});
}

void ApplovinManager::initAmazon() {
    try {
        platform::bidding().initialize(setting("biddingAppId"), MediationNetwork);
        globals().isAmazonInit = true;
    } catch (const std::exception& error) {
        // Swallowed on purpose: mediation still starts without bidding, and `preBid` loads without
        // a bid if asking for one throws.
        logError("ApplovinManager: header bidding could not start: {}", error.what());
    }
}

void ApplovinManager::onAppLovinInitCallBack(const platform::AdConfiguration& sdkConfiguration) {
    // Sent while `initDone_` is still false: the app-open ad can begin loading now, but a
    // subscriber that asks for a banner during this event is told that the service is not ready.
    EventBusManager::publishEvent(EvtType::OnMaxInitDone);
    platform::attribution().setDebug(false);
    AppsFlyerInit::instance().init();
    InitializeAds();
    InitializeRevPaidEvents();
    // Set only after the handlers are connected, so no interstitial or rewarded video can be shown
    // before someone listens for its end.
    initDone_ = true;
    gdprApplies_ = sdkConfiguration.gdprApplies;
    // Where the GDPR applies, no consent is passed on at this point; elsewhere it is, once the
    // privacy terms have been applied.
    if (!gdprApplies_ && AppManager::instance().isPrivacyApplied()) {
        updateApplovinConsent();
    }
    // `setMuted` ignores calls made before the service is initialized, so the player's sound
    // setting is applied here.
    setMuted(!globals().gameSettings.sounds);
}

void ApplovinManager::InitializeAds() {
    if (globals().isBannerActive) {
        initAmazonBannerAds();
    }
    InitializeInterstitial();
    InitializeRewardedAds();
    // Announces an available video again every 15 seconds, for screens that were not listening
    // when it loaded.
    SchedulerManager::addNewEvent({*this, [] { AdsManager::instance().checkForRV(); }}, VideoCheck, true, "checkForRV");
}

void ApplovinManager::InitializeRevPaidEvents() {
    // The placement comes from `showInterstitial`, which remembers it before the ad is shown.
    // Banner and rewarded revenue is passed on without one.
    ads().events(AdFormat::Interstitial).revenuePaid.connect(*this, [this](const AdInfo& ad) {
        revenue_.OnInterstitialRevenuePaidEvent(ad, interstitialPlacement_);
    });
    const auto paid = [this](const AdInfo& ad) { revenue_.OnAdRevenuePaidEvent(ad); };
    ads().events(AdFormat::Rewarded).revenuePaid.connect(*this, paid);
    if (globals().isBannerActive) {
        ads().events(AdFormat::Banner).revenuePaid.connect(*this, paid);
    }
}

void ApplovinManager::preBid(AdFormat format, const BidRequest& request, const std::function<void()>& load) {
    // Captures copies of `format` and `load`, because the bid may be answered after `preBid` has
    // returned and its reference parameters are gone.
    const auto onBid = [format, load](const platform::Result<std::string>& bid) {
        // Must come before `load`, since the load is what uses the bid. A failed bid is handed
        // over as an error, and the ad is loaded all the same.
        ads().setExtraParameter(format, bid.ok() ? "amazon_ad_response" : "amazon_ad_error",
                                bid.ok() ? bid.value : bid.error);
        load();
    };
    try {
        platform::bidding().requestBid(request, {*this, onBid});
    } catch (const std::exception& error) {
        logError("ApplovinManager: no bid could be asked for: {}", error.what());
        // No answer will come after a throw, so the load is started from here; otherwise the
        // format would miss its first ad.
        load();
    }
}

void ApplovinManager::setMuted(bool status) {
    if (ads().isInitialized()) {
        ads().setMuted(status);
    }
}

void ApplovinManager::updateApplovinConsent() {
    if (!ads().isInitialized()) {
        return;
    }
    // Only a negative value is a refusal; 0 counts as consent.
    const bool refused = globals().userProfile->adConsent < 0;
    // The key's presence decides, not its value. The two settings have opposite senses: a consent
    // of -1 becomes "do not sell" true with the key, and "has consent" false without it.
    if (prefs().hasKey("CCPA")) {
        ads().setDoNotSell(refused);
    } else {
        ads().setHasUserConsent(!refused);
    }
}

void ApplovinManager::initMaxSdkDebug() {
    ads().showDebugger();
}

void ApplovinManager::showDebug(std::string_view debugStr) const {
    if (isDebugON || globals().isDeveloper) {
        logInfo("ApplovinManager: {}", debugStr);
    }
}

// ---- The banner

void ApplovinManager::initAmazonBannerAds() {
    auto& events = ads().events(AdFormat::Banner);
    events.loaded.connect(*this, [this](const AdInfo&) { OnBannerAdLoadedEvent(); });
    events.loadFailed.connect(*this,
                              [this](const std::string& error) { showDebug("banner failed to load: " + error); });
    events.clicked.connect(*this, [this](const AdInfo&) { showDebug("banner clicked"); });
    events.expanded.connect(*this, [this](const AdInfo&) { showDebug("banner expanded"); });
    events.collapsed.connect(*this, [this](const AdInfo&) { showDebug("banner collapsed"); });
    // The banner is created only once the bid has been answered or has failed.
    preBid(AdFormat::Banner, bannerBid(), [this] { InitializeBannerAds(); });
}

void ApplovinManager::InitializeBannerAds() {
    ads().createBanner(Constants::apploveinBannerUnitId());
    if (!globals().isAdaptivebanner) {
        ads().setExtraParameter(AdFormat::Banner, "adaptive_banner", "false");
    }
    ads().setBannerBackground(Color::Clear);
}

// Builds the banner anew without asking for another bid. The handlers are not connected again,
// because they belong to the format's events and not to one banner.
void ApplovinManager::reInitBannerAd() {
    ads().destroyBanner();
    InitializeBannerAds();
}

bool ApplovinManager::showBanner() {
    return setBannerVisible(true);
}

bool ApplovinManager::hideBanner() {
    return setBannerVisible(false);
}

bool ApplovinManager::setBannerVisible(bool visible) {
    if (initDone_) {
        ads().setBannerVisible(visible);
    }
    // Tells whether the service was ready, not whether the banner changed.
    // `AdsManager::checkBanner` takes false as the sign to try again.
    return initDone_;
}

void ApplovinManager::OnBannerAdLoadedEvent() {
    if (globals().isBannerActive) {
        EventBusManager::publishEvent(EvtType::OnBannerLoaded);
        // Counted for each load, whether or not the banner is visible at that moment.
        AdsManager::instance().onBannerShown();
    }
}

// ---- Interstitials

void ApplovinManager::InitializeInterstitial() {
    auto& events = ads().events(AdFormat::Interstitial);
    events.loaded.connect(*this, [this](const AdInfo& ad) { OnInterstitialLoadedEvent(ad.networkName); });
    events.loadFailed.connect(*this, [this](const std::string& error) {
        showDebug("interstitial failed to load: " + error);
        // A reported failure is retried after 4 seconds; the repeating check below covers requests
        // that bring no report at all.
        SchedulerManager::addNewEvent({*this, [this] { LoadInterstitial(); }}, ReloadDelay, false, "LoadInterstitial");
    });
    events.displayed.connect(*this, [](const AdInfo&) { AdsManager::instance().onInterstitialShown(); });
    events.displayFailed.connect(*this, [this](const std::string& error) { InterstitialFailedToDisplayEvent(error); });
    events.hidden.connect(*this, [this](const AdInfo&) { OnInterstitialHiddenEvent(); });

    preBid(AdFormat::Interstitial, videoBid("AMAZON_INT_Video_SLOT_ID"), [this] { LoadInterstitial(); });
    SchedulerManager::addNewEvent({*this, [this] { requestInterstitial(); }}, InterstitialCheck, true,
                                  "requestInterstitial");
}

void ApplovinManager::LoadInterstitial() {
    ads().load(AdFormat::Interstitial, Constants::applovinInterstitialUnitId());
    globals().IS_INT_REQUESTED = true;
    // Stamped on every load, so the repeating check measures its patience from the latest request.
    globals().INT_REQUEST_DT = DateTime::now();
}

void ApplovinManager::requestInterstitial() {
    if (moreSecondsSince(globals().INT_REQUEST_DT, LoadPatienceSeconds) && !isInterstitialLoaded()) {
        LoadInterstitial();
    }
}

void ApplovinManager::OnInterstitialLoadedEvent(std::string_view networkName) {
    // A part of the network's name is enough to match. An ad loaded at 10:00 gets 11:00 as its
    // expiry from these two networks, and 14:00 from others.
    const bool shortLived = contains(networkName, "Meta") || contains(networkName, "Google AdMob");
    globals().INT_LOAD_DT = DateTime::now();
    globals().INT_EXPIRE_DT = DateTime::now().addMinutes(shortLived ? expiredInMinGoogleMeta : expiredInMinOtherNw);
    showDebug("interstitial loaded, expires " + globals().INT_EXPIRE_DT.format());
}

bool ApplovinManager::isInterstitialLoaded() const {
    return initDone_ && ads().isReady(AdFormat::Interstitial);
}

void ApplovinManager::showInterstitial(const std::string& placement) {
    if (!isInterstitialLoaded()) {
        showDebug("no interstitial is ready");
        return;
    }
    AdsManager::fullScreenAdShows();
    // Set before the show, because revenue may be reported as soon as the ad is up.
    interstitialPlacement_ = placement;
    try {
        ads().show(AdFormat::Interstitial, placement);
        // Reached only if the show did not throw, so a failed start does not leave the flag set.
        isFullscreenShowing_ = true;
    } catch (const std::exception& error) {
        logWarning("ApplovinManager: the interstitial could not be shown: {}", error.what());
        // Lifts the hold taken above and publishes the closing event, so callers that wait for the
        // ad's end are not left waiting.
        AdsManager::instance().onInterstitialDisplayFailed();
    }
}

void ApplovinManager::OnInterstitialHiddenEvent() {
    // Cleared first, so that whoever reacts to the close no longer sees a full-screen ad as
    // showing.
    isFullscreenShowing_ = false;
    AdsManager::instance().onInterstitialClosed();
    LoadInterstitial();
}

void ApplovinManager::InterstitialFailedToDisplayEvent(std::string_view error) {
    showDebug(fmt::format("interstitial failed to display: {}", error));
    isFullscreenShowing_ = false;
    AdsManager::instance().onInterstitialDisplayFailed();
    // The failed ad is not tried again; a new one takes its place.
    LoadInterstitial();
}

// ---- Rewarded videos

void ApplovinManager::InitializeRewardedAds() {
    auto& events = ads().events(AdFormat::Rewarded);
    events.loaded.connect(*this, [](const AdInfo&) {
        globals().RV_LOAD_DT = DateTime::now();
        AdsManager::instance().onRewardedVideoLoaded();
    });
    events.loadFailed.connect(*this, [this](const std::string& error) {
        showDebug("rewarded video failed to load: " + error);
        SchedulerManager::addNewEvent({*this, [this] { LoadRewardedAd(); }}, ReloadDelay, false, "LoadRewardedAd");
    });
    events.displayed.connect(*this, [](const AdInfo&) { AdsManager::instance().onRewardedVideoShown(); });
    events.displayFailed.connect(*this, [this](const std::string& error) { OnRewardedAdFailedToDisplayEvent(error); });
    events.rewardReceived.connect(*this, [this](const AdInfo&) {
        // Marks the video as paid, so that the hidden event, which follows later, does not report
        // it again as closed without a reward.
        isReward_ = true;
        AdsManager::instance().onRewardedVideoClosed(true);
    });
    events.hidden.connect(*this, [this](const AdInfo&) { OnRewardedAdHiddenEvent(); });

    preBid(AdFormat::Rewarded, videoBid("AMAZON_VIDEO_REWARDED_SLOT_ID"), [this] { LoadRewardedAd(); });
    SchedulerManager::addNewEvent({*this, [this] { requestRewardedVideo(); }}, RewardedCheck, true,
                                  "requestRewardedVideo");
}

// Only showing clears `isReward_`: the periodic check may load while a video that has paid is still on screen.
void ApplovinManager::LoadRewardedAd() {
    ads().load(AdFormat::Rewarded, Constants::applovinRewardedVideoUnitId());
    globals().IS_RV_REQUESTED = true;
    globals().RV_REQUEST_DT = DateTime::now();
}

void ApplovinManager::requestRewardedVideo() {
    // The same rule as for interstitials, checked every 30 seconds: a request must be more than
    // 180 seconds old with no video ready.
    if (moreSecondsSince(globals().RV_REQUEST_DT, LoadPatienceSeconds) && !isRVLoaded()) {
        LoadRewardedAd();
    }
}

bool ApplovinManager::isRVLoaded() const {
    return initDone_ && ads().isReady(AdFormat::Rewarded);
}

void ApplovinManager::showRV() {
    if (!isRVLoaded()) {
        showDebug("no rewarded video is ready");
        // Nothing is reported to AdsManager here; `showRewardBaseAd` asks `isRVLoaded` first and
        // answers its caller itself.
        return;
    }
    // Left over from the last video, a true here would keep `OnRewardedAdHiddenEvent` from
    // reporting that this one closed without a reward.
    isReward_ = false;
    isFullscreenShowing_ = true;
    AdsManager::fullScreenAdShows();
    ads().show(AdFormat::Rewarded);
}

void ApplovinManager::OnRewardedAdHiddenEvent() {
    isFullscreenShowing_ = false;
    if (!isReward_) {
        AdsManager::instance().onRewardedVideoClosed(false);
    }
    LoadRewardedAd();
}

void ApplovinManager::OnRewardedAdFailedToDisplayEvent(std::string_view error) {
    showDebug(fmt::format("rewarded video failed to display: {}", error));
    isFullscreenShowing_ = false;
    // Gives the waiting caller Failure and lifts the hold that `showRV` took.
    AdsManager::instance().OnRewardedAdFailedToStart();
    LoadRewardedAd();
}

// ---- The app-open ad

void ApplovinManager::initAppOpenAd() {
    // These handlers have an owner of their own, renewed here so that a second call does not leave
    // two sets connected.
    appOpenListener_.renew();
    auto& events = ads().events(AdFormat::AppOpen);
    events.hidden.connect(appOpenListener_, [this](const AdInfo&) { OnAppOpenDismissedEvent(); });
    events.displayFailed.connect(appOpenListener_, [this](const std::string& error) {
        showDebug("app-open ad failed to display: " + error);
        // Publishes no closing event; AppOpenAdManager goes on to the home scene when its 8-second
        // timeout runs out.
        isFullscreenShowing_ = false;
    });
}

void ApplovinManager::loadAppOpenAd() {
    if (!isAppOpenAdReady()) {
        ads().load(AdFormat::AppOpen, setting("appOpenUnitId"));
    }
}

bool ApplovinManager::isAppOpenAdReady() const {
    // Does not ask for `initDone_`, since this ad starts loading before that flag is set.
    return ads().isReady(AdFormat::AppOpen);
}

void ApplovinManager::showAppOpenAd() {
    // Readiness is not checked here; the caller must have asked `isAppOpenAdReady`, as the waiting
    // routine does.
    isFullscreenShowing_ = true;
    ads().show(AdFormat::AppOpen);
}

void ApplovinManager::OnAppOpenDismissedEvent() {
    isFullscreenShowing_ = false;
    EventBusManager::publishEvent(EvtType::OnAppOpenAdClosed);
    AppManager::instance().logAnalyticsEvents("INT_AO", true);
}

}  // namespace pellow
