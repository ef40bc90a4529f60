#include "platform/Prefs.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalPlatform.h"
#include "play/RewardsTest.h"
#include "store/Connection.h"
#include "ui/home/BottomBarAnim.h"
#include "ui/kit/Look.h"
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
    startOnHome(150);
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

// A hint costs what the level that the player is at says, wherever it is bought, from the first frame of a run on,
// and whatever was played before.
TEST_F(ShopScreen, AHintCostsWhatThePlayersLevelSaysInEveryShopOfEveryRun) {
    startOnHome(299);
    setCoins(1000);
    const auto buyHint = [&](const char* openShop, int coinsLeft) {
        SCOPED_TRACE(openShop);
        play(std::string(openShop) + "\nuntil screen ShopManager\nwait 0.5");
        EXPECT_THAT(textsIn("onListViewBtnClick:hint"), testing::Contains("150"));
        tap("onListViewBtnClick:hint");
        EXPECT_EQ(stored().coins, coinsLeft);
    };
    buyHint("tap tabShop", 850);
    tap("tabHome");

    openLevel(300);
    AppManager::instance().editProfile([](UserProfile& player) { player.remainingHints = 0; });
    game().wait(0.5s);
    EXPECT_THAT(textsIn("onBtnHintClick"), ElementsAre("150"));
    buyHint("tap onBtnShopClick", 700);
    play("back\nwait 0.5");

    // The next run has opened no level yet.
    game().restart();
    game().awaitStartUp();
    play("until scene Home\nwait 1.5");
    for (const ScreenType type : ScreensManager::instance().openScreens()) {
        popScreen(type);
    }
    buyHint("tap tabShop", 550);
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

// Coming back from the background over the shop brings no interstitial, not even once the shop's video has ended,
// which had held them back only while it played; Home brings one.
TEST_F(ShopScreen, NoInterstitialInterruptsTheShopNotEvenAfterItsVideo) {
    const auto adAfterABreak = [this] {
        game().background(2min);
        game().wait(0.5s);
        return platform::LocalPlatform::instance().localAds().openAd().has_value();
    };
    startOnHome(150);
    prefs().setDate("installDt", DateTime::now().addDays(-1));
    game().watchAds(false);
    openTab();
    EXPECT_FALSE(adAfterABreak());
    tap("onListViewBtnClick:0");
    game().untilTappable("closeAd");
    game().wait(6s);
    tap("closeAd");
    tap("onBtnOk");
    untilClosed("VideoAd");
    EXPECT_FALSE(adAfterABreak());

    tap("tabHome");
    game().wait(0.5s);
    EXPECT_TRUE(adAfterABreak());
}

// Three offers leave most of a tall window: the showcase takes that height, or the offers stand in the middle, and a
// wide window keeps them to a phone's column. Under Home's tab bar they keep clear of the raised plate of the tab. On a
// phone taller than 9:20 the gaps widen into what the largest showcase leaves.
TEST_F(ShopScreen, TheOffersUseTheWindowsHeightAndKeepToTheColumn) {
    startOnHome(12);
    for (const char* window : {"540x960", "540x1200", "720x960", "540x1320"}) {
        for (const char* way : {"tap tabShop", "open ShopManager"}) {
            SCOPED_TRACE(std::string(window) + ", " + way);
            play(std::string("size ") + window + "\n" + way + "\nuntil screen ShopManager\nwait 1");
            const Node& shop = ScreensManager::instance().screen(ScreenType::ShopManager)->node();
            const Rect view = shop.find("Scroll")->worldRect();
            const Node* showcase = shop.find("Showcase");
            const Rect first = (showcase->activeInTree() ? showcase : shop.find("Holdings"))->worldRect();
            const Rect last = shop.find("item2")->worldRect();
            const bool underTabs = way == std::string("tap tabShop");
            const float floor =
                underTabs ? BottomBarAnim::instance().node().find("Plate")->worldRect().max().y : view.min().y;
            const float above = view.max().y - first.max().y;
            const float below = last.min().y - floor;
            // No band of more than 120 units is left above or below the offers, margin included, as the gallery
            // measures a band.
            constexpr float MostBand = 120;
            EXPECT_LE(above, MostBand);
            EXPECT_LE(below, MostBand);
            EXPECT_LE(last.size().x, kit::ContentWidth + 1);
            popScreen(ScreenType::ShopManager);
            game().wait(1s);
        }
    }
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
