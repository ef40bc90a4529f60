#pragma once

#include <string>

namespace pellow {

namespace platform {
struct AdInfo;
}

/// Reports what an impression earned to analytics and attribution, and adds it to the profile.
void OnAdRevenuePaidEvent(const platform::AdInfo& adInfo);

/// The same for an interstitial, after its two attribution events. `shownPlacement` serves when the ad names none.
void OnInterstitialRevenuePaidEvent(const platform::AdInfo& adInfo, const std::string& shownPlacement);

/// The name under which the other services know the mediation service.
inline constexpr auto MediationNetwork = "AppLovin";

}  // namespace pellow
