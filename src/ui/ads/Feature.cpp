#include "ui/ads/Feature.h"

#include "ui/ads/AdBreakScreen.h"
#include "ui/ads/VideoScreens.h"
#include "ui/shell/ScreenRegistry.h"

namespace pellow {

void addAdsScreens(ScreenRegistry& registry) {
    registry.add<VideoAd>(ScreenType::VideoAd, [] {
        return VideoAdData{.rewardType = RewardTypes::VIDEOAD, .placement = AdPlacements::OnHomeScreen};
    });
    registry.add<VideoAdStatusBack>(ScreenType::VideoAdStatusBack);
    registry.add<OfferWallManager>(ScreenType::OfferWallManager);
    registry.add<AdBreakScreen>(ScreenType::AdBreakScreen);
}

}  // namespace pellow
