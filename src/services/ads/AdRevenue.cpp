/*
 * Reports each paid impression to analytics and attribution and gathers the amounts in unsaved_
 * until a delayed save adds them to the profile's sum. An interstitial first sends its own two
 * events and then takes the path of the other formats. The sum is text, and both total() and
 * save() work it out through plus(), so the figure reported and the one stored are rounded alike.
 */
#include "services/ads/AdRevenue.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/Globals.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "services/AppManager.h"
#include "services/SchedulerManager.h"

namespace pellow {

namespace {

constexpr auto Currency = "USD";
constexpr int RevenuePlaces = 6;
/// Impressions that follow each other closely share one save.
constexpr Seconds SaveDelay = 2s;

/// Each impression is added and rounded by itself, as the sum is shown to the services.
std::string plus(std::string sum, const std::vector<double>& revenues) {
    // A sum that is not a number counts as 0. Rounding at each step matters: 0.1 with 0.0000004
    // added twice stays 0.1, while adding both before rounding would give 0.100001.
    for (const double revenue : revenues) {
        sum = numberText(roundTo(parseDouble(sum).value_or(0) + revenue, RevenuePlaces));
    }
    return sum;
}

void sendInterstitialEvents(const platform::AdInfo& adInfo, const std::string& placement, const std::string& adRev) {
    const UserProfilePtr profile = globals().userProfile;
    platform::TextParameters values = {{"userId", profile->userId},
                                       {"levelNo", std::to_string(profile->normalGameLevelsCompleted)},
                                       {"currency", std::to_string(profile->coins)},
                                       {"rev", numberText(adInfo.revenue)},
                                       {"ad_source", adInfo.networkName.empty() ? "NA" : adInfo.networkName},
                                       {"adRev", adRev.empty() ? "0" : adRev},
                                       {"installVersion", std::to_string(profile->installVersion)},
                                       {"ints", std::to_string(profile->ints + globals().ints)},
                                       {"rv", std::to_string(profile->rv + globals().rv)}};
    platform::attribution().sendEvent("INT_" + placement, values);
    // Added only now, as the first event already carries the placement in its name.
    values.emplace_back("placement", placement);
    platform::attribution().sendEvent("INT", values);
}

// Turns an exception into a warning, so that failed attribution events do not keep the revenue
// from being counted.
void warnOnFailure(std::string_view step, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        logWarning("ApplovinManager: {} failed: {}", step, error.what());
    }
}

}  // namespace

void AdRevenue::OnAdRevenuePaidEvent(const platform::AdInfo& adInfo) {
    const UserProfilePtr profile = globals().userProfile;
    // Impressions that earned nothing are not reported or added, and the profile is needed for the
    // user id below.
    if (adInfo.revenue <= 0 || !profile) {
        return;
    }
    // Only the analytics event waits for Firebase; attribution and the sum go on without it.
    if (globals().isFirebaseInit) {
        platform::analytics().logEvent(
            "ad_impression", {{"ad_platform", MediationNetwork},
                              {"ad_source", adInfo.networkName == "Google AdMob" ? "admob" : adInfo.networkName},
                              {"ad_unit_name", adInfo.adUnitId},
                              {"ad_format", adInfo.adFormat},
                              {"value", adInfo.revenue},
                              {"currency", Currency}});
    }
    platform::attribution().logAdRevenue(
        {adInfo.networkName, MediationNetwork, Currency, adInfo.revenue, {{"userId", profile->userId}}});

    unsaved_.push_back(adInfo.revenue);
    SchedulerManager::addNewEvent({*this, [this] { save(); }}, SaveDelay, false, "updateUserProfile");
}

// The events go first, so the total they carry does not yet include this impression.
void AdRevenue::OnInterstitialRevenuePaidEvent(const platform::AdInfo& adInfo, const std::string& shownPlacement) {
    warnOnFailure("the interstitial's attribution events", [&] {
        sendInterstitialEvents(adInfo, adInfo.placement.empty() ? shownPlacement : adInfo.placement, total());
    });
    warnOnFailure("the interstitial's revenue accounting", [&] { OnAdRevenuePaidEvent(adInfo); });
}

// With nothing pending, the saved text is returned as it stands, without being parsed or rounded.
std::string AdRevenue::total() const {
    const UserProfilePtr profile = globals().userProfile;
    const std::string saved = profile ? profile->adRev : "";
    return unsaved_.empty() ? saved : plus(saved, unsaved_);
}

void AdRevenue::save() {
    // Emptying the list as it is taken keeps an amount from being added twice. A save that finds
    // it empty leaves the sum unchanged.
    const std::vector<double> revenues = std::exchange(unsaved_, {});
    AppManager::instance().editProfile([&](UserProfile& profile) { profile.adRev = plus(profile.adRev, revenues); });
}

}  // namespace pellow
