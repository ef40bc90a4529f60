#include "play/RewardsTest.h"
#include "store/Connection.h"
#include "ui/shell/records/Rewards.h"

namespace pellow::test {
namespace {

using ::testing::ElementsAre;

class ShopScreen : public RewardsTest {
protected:
    void openTab() {
        tap("tabShop");
        game().untilScreen("ShopManager");
    }
};

TEST_F(ShopScreen, SellsAtThePriceShownAndAlwaysLeavesAWayOut) {
    startOnHome(12);
    globals().hintCost = 125;
    setCoins(150);
    const UserProfile before = stored();
    openTab();
    EXPECT_TRUE(game().shows("125"));
    EXPECT_FALSE(game().canTap("OnBtnBack"));

    hammer("onListViewBtnClick:hint");
    EXPECT_EQ(stored().coins, 25);
    EXPECT_EQ(stored().remainingHints, before.remainingHints + 1);
    game().untilText("Not enough coins");
    tap("onBtnOk");
    tap("onListViewBtnClick:time_freeze");
    EXPECT_EQ(stored().coins, 5);
    EXPECT_EQ(stored().remainingPauses, before.remainingPauses + 1);

    EXPECT_TRUE(globals().blockInterstitialAds);
    play("wait 1\ntap tabHome");
    EXPECT_THAT(game().screens(), ElementsAre());
    EXPECT_FALSE(globals().blockInterstitialAds);
}

TEST_F(ShopScreen, VideoPaysOnceAndIsReportedForThatVisitOnly) {
    startOnHome(12);
    setCoins(500);
    const Owner caller;
    std::vector<bool> reports;
    const NewShopManagerData data{.onPop = {caller, [&](bool watched) { reports.push_back(watched); }}};
    pushScreen(ScreenType::ShopManager, data);
    game().untilScreen("ShopManager");
    hammer("onListViewBtnClick:0");
    tap("onBtnOk");
    untilClosed("VideoAd");
    EXPECT_EQ(stored().coins, 550);

    play("tap OnBtnBack\nwait 0.5");
    pushScreen(ScreenType::ShopManager, data);
    play("until screen ShopManager\nback");
    EXPECT_THAT(reports, ElementsAre(true, false));
}

TEST_F(ShopScreen, WithNothingToSellItSaysSoAndCloses) {
    startOnHome(12, "player", {"ads.fill=false"});
    DatabaseManager::instance().dbConn().deleteAll<IAPProductDef>();
    play("tap tabShop\nuntil text Currently, No Items are available for sale.");
    tap("onBtnOK");
    EXPECT_THAT(game().screens(), ElementsAre());
    game().untilTappable("tabShop");
}

}  // namespace
}  // namespace pellow::test
