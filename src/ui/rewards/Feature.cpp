/*
 * Binds each reward screen to its ScreenType key in the registry, some with a function that
 * supplies data for the screen.
 */
#include "ui/rewards/Feature.h"

#include "platform/Settings.h"
#include "ui/rewards/achievements/AchievementsScreen.h"
#include "ui/rewards/cards/CardShowScreen.h"
#include "ui/rewards/cards/CardsCollectionManager.h"
#include "ui/rewards/daily/DRManagerNew.h"
#include "ui/rewards/daily/DailyRewardManager.h"
#include "ui/rewards/daily/DailyRewardScreen.h"
#include "ui/rewards/shop/ShopManager.h"
#include "ui/shell/ScreenRegistry.h"

namespace pellow {
namespace {

// The setting is read when this function is called, not when it is registered, so a change shows
// the next time a panel is made. Both classes serve the one key ScreenType::DailyRewardManager, so
// code that opens the panel need not know which is in use.
std::unique_ptr<IScreen> makeDailyReward() {
    if (settingFlag("ui.olderDailyReward")) {
        return std::make_unique<DailyRewardManager>();
    }
    return std::make_unique<DRManagerNew>();
}

}  // namespace

void addRewardScreens(ScreenRegistry& registry) {
    registry.add<ShopManager>(ScreenType::ShopManager);
    registry.add(ScreenType::DailyRewardManager, makeDailyReward, [] { return DailyRewardData{}; });
    registry.add<DailyRewardScreen>(ScreenType::DailyRewardScreen, [] {
        return DailyRewardScreenData{.fromLocal = true, .rewardList = DailyRewardScreen::test()};
    });
    registry.add<AchievementsScreen>(ScreenType::AchievementsScreen);
    registry.add<CardsCollectionManager>(ScreenType::CardsCollectionManager);
    registry.add<CardShowScreen>(ScreenType::CardShowScreen,
                                 [] { return CardShowScreenData{.sprite = Picture::named("app_icon"), .number = 1}; });
}

}  // namespace pellow
