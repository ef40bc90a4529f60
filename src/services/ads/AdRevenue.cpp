#include "services/ads/AdRevenue.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/Globals.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "services/AppManager.h"

namespace pellow {

namespace {

constexpr auto Currency = "USD";
constexpr int RevenuePlaces = 6;

void sendInterstitialEvents(const platform::AdInfo& adInfo, const std::string& placement) {
    const UserProfilePtr profile = globals().userProfile;
    platform::TextParameters values = {{"userId", profile->userId},
                                       {"levelNo", std::to_string(profile->normalGameLevelsCompleted)},
                                       {"currency", std::to_string(profile->coins)},
                                       {"rev", numberText(adInfo.revenue)},
                                       {"ad_source", adInfo.networkName.empty() ? "NA" : adInfo.networkName},
                                       {"adRev", profile->adRev.empty() ? "0" : profile->adRev},
                                       {"installVersion", std::to_string(profile->installVersion)},
                                       {"ints", std::to_string(profile->ints + globals().ints)},
                                       {"rv", std::to_string(profile->rv + globals().rv)}};
    platform::attribution().sendEvent("INT_" + placement, values);
    values.emplace_back("placement", placement);
    platform::attribution().sendEvent("INT", values);
}

void warnOnFailure(std::string_view step, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        logWarning("ApplovinManager: {} failed: {}", step, error.what());
    }
}

}  // namespace

void OnAdRevenuePaidEvent(const platform::AdInfo& adInfo) {
    const UserProfilePtr profile = globals().userProfile;
    if (adInfo.revenue <= 0 || !profile) {
        return;
    }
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

    AppManager::instance().editProfile([&](UserProfile& edited) {
        edited.adRev = numberText(roundTo(parseDouble(edited.adRev).value_or(0) + adInfo.revenue, RevenuePlaces));
    });
}

void OnInterstitialRevenuePaidEvent(const platform::AdInfo& adInfo, const std::string& shownPlacement) {
    warnOnFailure("the interstitial's attribution events", [&] {
        sendInterstitialEvents(adInfo, adInfo.placement.empty() ? shownPlacement : adInfo.placement);
    });
    warnOnFailure("the interstitial's revenue accounting", [&] { OnAdRevenuePaidEvent(adInfo); });
}

}  // namespace pellow
