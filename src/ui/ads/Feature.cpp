/*
 * Registers the screens of this folder under their ScreenType. Some entries also pass a lambda
 * that builds a sample record for the screen, and the others are registered by type alone. The
 * sign-in, review and share prompt has two classes for one ScreenType, and a setting decides which
 * of them is registered.
 */
#include "ui/ads/Feature.h"

#include "platform/Settings.h"
#include "services/AppManager.h"
#include "ui/ads/AboutScreen.h"
#include "ui/ads/AdBreakScreen.h"
#include "ui/ads/AdsPopup.h"
#include "ui/ads/HomeOffers.h"
#include "ui/ads/MoreGamesScreen.h"
#include "ui/ads/RatingScreens.h"
#include "ui/ads/VideoScreens.h"
#include "ui/shell/ScreenRegistry.h"

namespace pellow {
namespace {

PopUp samplePrompt(const char* type) {
    // value() throws if AppManager has no prompt of this type, so the types used below must exist
    // there.
    return AppManager::instance().getPopUpByType(type).value();
}

void addPrompt(ScreenRegistry& registry) {
    // Read while registering, so a later change of the setting does not swap the class. Each class
    // takes its own record type, so the sample has to change along with it.
    if (settingFlag("ui.olderPrompt")) {
        registry.add<AdsPopupOld>(ScreenType::AdsPopup, [] {
            return AdsPopupOldData{.type = AdsPopupOldData::AdsPopupType::FbSmall,
                                   .popupObj = samplePrompt(PopUpType::FB_LOGIN_POPUP)};
        });
    } else {
        registry.add<AdsPopup>(ScreenType::AdsPopup,
                               [] { return AdsPopupData{.popupObj = samplePrompt(PopUpType::APP_SHARE)}; });
    }
}

}  // namespace

void addAdsScreens(ScreenRegistry& registry) {
    // The record is built when the lambda is called, not while the list is put together.
    registry.add<VideoAd>(ScreenType::VideoAd, [] {
        return VideoAdData{.rewardType = RewardTypes::VIDEOAD, .placement = AdPlacements::OnHomeScreen};
    });
    registry.add<VideoAdStatusBack>(ScreenType::VideoAdStatusBack);
    registry.add<OfferScreen>(ScreenType::OfferScreen);
    registry.add<OfferWallManager>(ScreenType::OfferWallManager);
    registry.add<AdBreakScreen>(ScreenType::AdBreakScreen);

    addPrompt(registry);
    registry.add<ReviewUsScreen>(ScreenType::ReviewUsScreen);
    registry.add<RateUsScreen>(ScreenType::RateUsScreen);
    registry.add<AboutScreen>(ScreenType::AboutScreen);
    registry.add<MoreGamesScreen>(ScreenType::MoreGamesScreen);
    registry.add<NewLevelsScreen>(ScreenType::NewLevelsScreen);
}

}  // namespace pellow
