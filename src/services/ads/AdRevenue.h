#pragma once

#include <string>
#include <vector>

#include "base/Lifetime.h"

namespace pellow {

namespace platform {
struct AdInfo;
}

/// Reports what impressions earn to analytics and attribution, and adds it to the profile. Impressions that follow
/// each other closely share one save, so the sum waits here until then.
class AdRevenue : public Owner {
public:
    /// For every format.
    void OnAdRevenuePaidEvent(const platform::AdInfo& adInfo);
    /// The same for an interstitial, after its two attribution events. `shownPlacement` serves when the ad names none.
    void OnInterstitialRevenuePaidEvent(const platform::AdInfo& adInfo, const std::string& shownPlacement);

private:
    /// The profile's sum with what has not been saved yet.
    std::string total() const;
    void save();

    /// What each impression since the last save has earned.
    std::vector<double> unsaved_;
};

/// The name under which the other services know the mediation service.
inline constexpr auto MediationNetwork = "AppLovin";

}  // namespace pellow
