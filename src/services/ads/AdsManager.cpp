/*
 * Decides when an interstitial may show, and turns the mediation adapter's reports into counts,
 * stored dates, events and answers to callers. A request goes through the gate to ApplovinManager,
 * and what becomes of the ad comes back later through the `on...` methods. Those reports carry no
 * placement, so it is remembered before the ad is shown. The clocks and counts are split between
 * `globals()` and `prefs()`, and the gate reads both. A rewarded video keeps one caller waiting in
 * a slot that the final answer empties.
 */
#include "services/ads/AdsManager.h"

#include <algorithm>
#include <array>

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/Utillites.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/SchedulerManager.h"
#include "services/ads/AdRules.h"
#include "services/ads/ApplovinManager.h"
#include "store/DatabaseManager.h"

namespace pellow {

namespace {

constexpr int FirstLevelWithInterstitials = 3;
constexpr int FirstLevelWithAdBreaks = 100;
constexpr Seconds BannerRetry = 2s;
/// The lifetime counts at which an event is sent.
constexpr std::array eventTriggerList = {30, 50, 70, 100, 150};

/// In seconds. The defaults hold only while the configuration row is missing.
struct Pacing {
    // `readPacing` fills these by position from tag1 to tag4, so their order must match the tags.
    int levelEndSpacing = 70;
    int installDelay = 120;
    int backgroundTime = 70;
    int adBreakSpacing = 195;
};

Pacing readPacing() {
    const auto row = DatabaseManager::instance().GetFeaturesConfig(FeaturesTypes::INTERSTITIAL_ADS);
    // A row replaces all four values at once: a tag that is not a number becomes 0, not its
    // default. A tag4 of "off" gives an ad-break spacing of 0, and `spacingAllows` then refuses ad
    // breaks.
    return row ? Pacing{tagNumber(row->tag1), tagNumber(row->tag2), tagNumber(row->tag3), tagNumber(row->tag4)}
               : Pacing{};
}

/// A missing date is stored as now.
int secondsSinceStored(std::string_view key) {
    const auto stored = prefs().getDate(key);
    if (!stored) {
        prefs().setDate(key, DateTime::now());
    }
    return stored ? wholeSecondsSince(*stored) : 0;
}

// The placement picks the clock: a return from the background is measured from `appBGDT`, the
// others from the last interstitial shown. A placement that is not named here is refused.
bool spacingAllows(const std::string& placement, const Pacing& pacing) {
    const DateTime lastShown = globals().lastIntShownDT;
    if (placement == AdPlacements::OnAdBreak) {
        return pacing.adBreakSpacing > 0 && moreSecondsSince(lastShown, pacing.adBreakSpacing);
    }
    if (placement == AdPlacements::ReturnFromBG) {
        return moreSecondsSince(globals().appBGDT, pacing.backgroundTime);
    }
    const bool spaced = placement == AdPlacements::OnLevelEnd || placement == AdPlacements::PausedScreen ||
                        placement == AdPlacements::DailyReward;
    return spaced && moreSecondsSince(lastShown, pacing.levelEndSpacing);
}

void sendRvAndINTCountEvent(bool isRv) {
    const int count = prefs().addInt(isRv ? "RVCount" : "INTCount");
    // Only an exact hit sends an event: the 50th rewarded video sends "RV_50", the 51st nothing.
    if (std::ranges::count(eventTriggerList, count) > 0) {
        AppManager::instance().logAnalyticsEvents((isRv ? "RV_" : "INT_") + std::to_string(count), true);
    }
}

}  // namespace

// With the default pacing, a level-end ad needs 3 completed levels, an `installDt` at least 121
// whole seconds old and more than 70 seconds since the last interstitial. The check date is
// written even when the answer is no, because `ResetInterstitialOnBG` reads it.
bool AdsManager::doShowIntersialForGame(const std::string& placement) {
    prefs().setDate("lastINTCheckDt", DateTime::now());
    const int completed = globals().userProfile ? globals().userProfile->normalGameLevelsCompleted : 0;
    const int needed = placement == AdPlacements::OnAdBreak ? FirstLevelWithAdBreaks : FirstLevelWithInterstitials;
    if (completed < needed || !isIntsLoaded() || !Utillites::isInternetAvailable()) {
        return false;
    }
    const Pacing pacing = readPacing();
    // If `installDt` is missing, this call stores it and gets 0, so the gate stays shut and the
    // install delay starts counting now.
    return secondsSinceStored("installDt") > pacing.installDelay && spacingAllows(placement, pacing);
}

bool AdsManager::showInterstitial(const std::string& placement) {
    return doShowIntersialForGame(placement) && showInterstitialForDR(placement);
}

bool AdsManager::showGameEndInterstitial() {
    return !adBreakIntShownThisLevel && showInterstitialForDR(AdPlacements::OnLevelEnd);
}

bool AdsManager::showInterstitialForDR(const std::string& placement) {
    if (!isIntsLoaded()) {
        return false;
    }
    showDebug("showing an interstitial for " + placement);
    currentPlacement_ = placement;
    ApplovinManager::instance().showInterstitial(placement);
    return true;
}

bool AdsManager::isIntsLoaded() const {
    return ApplovinManager::instance().isInterstitialLoaded();
}

void AdsManager::ResetInterstitialOnBG() {
    constexpr int RecentSeconds = 300;
    const int age = secondsSinceStored("lastINTCheckDt");
    // An age of 0 means that no check was stored before, or that one was made within the last half
    // second. An age of 300 leaves the date alone; 301 renews it.
    if (age == 0 || age > RecentSeconds) {
        prefs().setDate("lastINTDt", DateTime::now());
    }
}

void AdsManager::onInterstitialShown() {
    ++globals().ints;
    // Restarts the spacing for ad breaks and level ends alike, whichever placement was shown.
    globals().lastIntShownDT = DateTime::now();
    prefs().setDate(Globals::interstialDtKey, DateTime::now());
    AppManager::instance().SetLevelCompleteAdvertStatus(LevelCompleteAdvertTypes::ADS);
    if (currentPlacement_ == AdPlacements::OnAdBreak) {
        adBreakIntShownThisLevel = true;
    }
}

void AdsManager::levelStarted() {
    adBreakIntShownThisLevel = false;
}

void AdsManager::holdInterstitials(bool hold) {
    // A plain flag, not a counter: one false releases it however many calls have set it.
    globals().blockInterstitialAds = hold;
}

void AdsManager::sendingPlayerAway() {
    holdInterstitials(true);
}

void AdsManager::screenUp() {
    holdInterstitials(true);
}

void AdsManager::playerBack() {
    holdInterstitials(false);
}

void AdsManager::fullScreenAdShows() {
    holdInterstitials(true);
}

void AdsManager::videoFailed() {
    globals().rvState = AdState::FAILED;
}

void AdsManager::onInterstitialClosed() {
    AppManager::instance().logAnalyticsEvents("INT", false);
    AppManager::instance().logAnalyticsEvents("INT_" + currentPlacement_, false);
    // The hold is lifted before the event goes out, so a subscriber that sets it again has the
    // last word.
    holdInterstitials(false);
    sendRvAndINTCountEvent(false);
    EventBusManager::publishEvent(EvtType::OnInterstitialClosed);
}

void AdsManager::onInterstitialDisplayFailed() {
    holdInterstitials(false);
    // The same event as a normal close, so whoever waits for the ad can go on, but nothing is
    // counted or logged.
    EventBusManager::publishEvent(EvtType::OnInterstitialClosed);
}

void AdsManager::showBanner() {
    if (globals().isBannerActive && isBnrHidden_) {
        // Cleared first, because `checkBanner` does nothing while the banner counts as hidden.
        isBnrHidden_ = false;
        checkBanner();
    }
}

void AdsManager::checkBanner() {
    if (!isBnrHidden_ && globals().isBannerActive && !ApplovinManager::instance().showBanner()) {
        // Each refused try schedules the next one 2 seconds later; the chain ends once the banner
        // is accepted or hidden.
        SchedulerManager::addNewEvent({*this, [this] { checkBanner(); }}, BannerRetry, false, "checkBanner");
    }
}

// Hidden even when the service is not ready, or a pending check would put the banner over a screen that hid it.
void AdsManager::hideBanner() {
    if (globals().isBannerActive && !isBnrHidden_) {
        ApplovinManager::instance().hideBanner();
        isBnrHidden_ = true;
    }
}

void AdsManager::onBannerShown() {
    ++globals().bnr;
}

void AdsManager::showRewardBaseAd(const std::string& placement, StatusCallBackDelegate callBackMethod) {
    // Stored before the readiness check, so that `answerAndForget` can reach this caller with
    // Failure too.
    statusCallBack_ = std::move(callBackMethod);
    if (!ApplovinManager::instance().isRVLoaded()) {
        showDebug("no rewarded video is ready for " + placement);
        answerAndForget(Constants::Failure);
        return;
    }
    currentPlacement_ = rewardedPlacement_ = placement;
    ApplovinManager::instance().showRV();
}

void AdsManager::requestRewardBaseAd(const StatusCallBackDelegate& callBackMethod) const {
    callBackMethod(ApplovinManager::instance().isRVLoaded() ? Constants::Success : Constants::Failure);
}

bool AdsManager::isRewardedVideoAvailable() const {
    return AppManager::instance().isFeatureAvailable(FeaturesTypes::REWARDED_ADS) &&
           ApplovinManager::instance().isRVLoaded();
}

void AdsManager::checkForRV() const {
    // Both the adapter's repeating check and each load come here, so subscribers must expect the
    // event again while the same video is waiting.
    if (isRewardedVideoAvailable()) {
        EventBusManager::publishEvent(EvtType::VideoAdLoaded);
    }
}

void AdsManager::onRewardedVideoShown() {
    if (statusCallBack_) {
        (*statusCallBack_)(Constants::VideoPlayStarts);
    }
}

void AdsManager::OnRewardedAdFailedToStart() {
    holdInterstitials(false);
    answerAndForget(Constants::Failure);
}

void AdsManager::onRewardedVideoClosed(bool isReward) {
    holdInterstitials(false);
    EventBusManager::publishEvent(EvtType::OnRvClosed);
    // The bookkeeping comes before the answer, so the caller finds the counts up to date, and
    // before the slot is emptied, because it depends on someone waiting.
    if (statusCallBack_ && isReward) {
        setVariableOnRvFinished();
    }
    answerAndForget(isReward ? Constants::Success : Constants::VideoClosedBeforePlay);
}

// The slot is emptied first, because the caller may ask for another video in its answer.
void AdsManager::answerAndForget(int status) {
    if (const auto caller = std::exchange(statusCallBack_, std::nullopt)) {
        (*caller)(status);
    }
}

void AdsManager::setVariableOnRvFinished() {
    prefs().setInt("levelSinceLastRV", 0);
    prefs().addInt("todayRVCount");
    prefs().setDate("lastTimeRVShown", DateTime::now());
    // Raised before the logging, so that the "rv" value sent includes this video.
    ++globals().rv;
    LogRewardedVideoEvents();
    sendRvAndINTCountEvent(true);
}

void AdsManager::LogRewardedVideoEvents() const {
    // The profile must be set by now. "ints" and "rv" add the counts in `globals()` to the
    // profile's: 10 and 1 are sent as 11.
    const UserProfilePtr profile = globals().userProfile;
    const AnalyticsParameters parameters = {{"userId", profile->userId},
                                            {"levelNo", profile->normalGameLevelsCompleted},
                                            {"currency", profile->coins},
                                            {"adRev", profile->adRev.empty() ? "0" : profile->adRev},
                                            {"installVersion", profile->installVersion},
                                            {"ints", profile->ints + globals().ints},
                                            {"rv", profile->rv + globals().rv}};
    AppManager::instance().logAnalyticsEvents("RV_" + rewardedPlacement_, parameters, true);
    AppManager::instance().logAnalyticsEvents("RV", parameters, true);
}

void AdsManager::showDebug(std::string_view debugStr) const {
    if (isDebugON || globals().isDeveloper) {
        logInfo("AdsManager: {}", debugStr);
    }
}

}  // namespace pellow
