/*
 * Holds the steps that offers share: checking the coins, opening the shop and playing a rewarded
 * video.
 */
#include "ui/game/dialogs/GameDialog.h"

#include "model/Globals.h"
#include "services/ads/AdsManager.h"
#include "ui/shell/records/Ads.h"
#include "ui/shell/records/Rewards.h"

namespace pellow::offers {

int coins() {
    return globals().userProfile->coins;
}

// Only checks and takes no coins; having exactly the cost is enough. Once the shop opens the
// answer is false, whatever is bought there, and onShopPop is the way to hear of its end.
bool canPayOrOpenShop(int cost, Callback<bool> onShopPop) {
    if (coins() >= cost) {
        return true;
    }
    pushScreen(ScreenType::ShopManager, NewShopManagerData{.onPop = std::move(onShopPop), .isFromHome = false});
    return false;
}

bool isVideoReady() {
    return AdsManager::instance().isRewardedVideoAvailable();
}

void playVideo(Callback<bool> onVideoPop) {
    pushScreen(ScreenType::VideoAdStatusBack, VideoAdStatusBackData{.onPop = std::move(onVideoPop)});
}

kit::ExButton& videoButton(Node& parent, std::string text, kit::Action action) {
    return kit::button(parent, "onBtnVideoAdClick", std::move(text), kit::Blue, std::move(action))
        .setIcon("smart_display");
}

}  // namespace pellow::offers
