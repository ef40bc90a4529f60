/*
 * Registers five social screens under their screen types, three of them with a sample argument,
 * and gives the push service a callback through which it can open the notification offer.
 */
#include "ui/social/Feature.h"

#include "services/cloud/PushNotificationsManager.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/shell/ScreensManager.h"
#include "ui/social/FriendsLeagueScreen.h"
#include "ui/social/GiftsManager.h"
#include "ui/social/NormalLeaderBoard.h"
#include "ui/social/NotificationRewardScreen.h"
#include "ui/social/Samples.h"
#include "ui/social/TourLB.h"

namespace pellow {

void addSocialScreens(ScreenRegistry& registry) {
    registry.add<NormalLeaderBoard>(ScreenType::NormalLeaderBoard);
    registry.add<TourLB>(ScreenType::TourLB, social::sampleTimes);
    registry.add<FriendsLeagueScreen>(ScreenType::FriendsLeagueScreen, social::sampleFriends);
    registry.add<GiftsManager>(ScreenType::GiftsManager, social::sampleGifts);
    registry.add<NotificationRewardScreen>(ScreenType::NotificationRewardScreen);

    auto& push = PushNotificationsManager::instance();
    // Nothing is shown here: the screen is pushed only when the callback runs. The asker's `onPop`
    // moves into the init record, so the player's answer goes straight back to it.
    push.showNotificationRewardScreen = {push, [](Callback<bool> onPop) {
                                             pushScreen(ScreenType::NotificationRewardScreen,
                                                        NotificationRewardScreenData{std::move(onPop)});
                                         }};
}

}  // namespace pellow
