/*
 * Plays on the Home scene in both its layouts, the usual one with its tab bar and the banner Home
 * chosen by a setting. The tests tap buttons by name, wait until panels have finished moving, and
 * then read open screens, visible texts and node rectangles. Much of what Home announces is
 * decided while the scene loads, so a test writes the profile, the preferences or the target panel
 * first and then calls reloadHome. Checks that depend on the time of day move the clock or the
 * stored dates instead of waiting.
 */
#include <cstdlib>
#include <regex>
#include <set>

#include "base/Files.h"
#include "drive/Bands.h"
#include "drive/Sight.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Pager.h"
#include "model/Globals.h"
#include "model/records/Challenges.h"
#include "platform/Prefs.h"
#include "platform/local/LocalPlatform.h"
#include "platform/local/LocalSharing.h"
#include "play/PlayTest.h"
#include "services/AppManager.h"
#include "services/cloud/ImageCacheManager.h"
#include "store/DatabaseManager.h"
#include "ui/home/HomeUIManager.h"
#include "ui/home/IslandCarousel.h"
#include "ui/home/TournamentNotice.h"
#include "ui/home/VideoBadge.h"
#include "ui/kit/Gauges.h"
#include "ui/shell/Shell.h"

namespace pellow::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class HomeTest : public PlayTest {
protected:
    template <class T>
    static T& part() {
        // Dereferenced without a check, so the part has to be on the canvas already.
        return *engine().canvas().getInChildren<T>();
    }
    static int selectedTab() { return BottomBarAnim::instance().selectedIndex(); }

    // The wait is shortened by tests that want to see Home soon after loading.
    void reloadHome(Seconds wait = 3s) {
        game().load("Home");
        game().wait(wait);
    }
};

TEST_F(HomeTest, TabsReplaceEachOtherAndBackReturnsHome) {
    startOnHome(4);
    // Four levels are completed, so the Play button offers the fifth.
    EXPECT_TRUE(game().shows("Level 5"));
    for (const auto& [tab, screen] : {std::pair{"tabProfile", "Profile"},
                                      {"tabShop", "ShopManager"},
                                      {"tabRank", "NormalLeaderBoard"},
                                      {"tabSettings", "SettingScreen"}}) {
        tap(tab);
        game().wait(1.5s);
        // The list must hold exactly one screen: the tab before it has been closed, not covered.
        EXPECT_THAT(game().screens(), ElementsAre(screen));
    }
    EXPECT_EQ(selectedTab(), HomeTab::Settings);
    EXPECT_TRUE(HomeLink::instance().homePanel().hidden());

    play("back\nwait 0.5");
    EXPECT_THAT(game().screens(), IsEmpty());
    EXPECT_EQ(selectedTab(), HomeTab::Home);
    EXPECT_TRUE(game().canTap("onBtnFreePlayClick"));
}

TEST_F(HomeTest, TheRaisedTabKeepsTheMarginFromTheWindowsEdgesAtEveryShape) {
    startOnHome(4);
    for (const char* size : {"540x960", "540x1200", "720x960"}) {
        play(fmt::format("size {}\nwait 0.5", size));
        for (const char* tab : {"tabProfile", "tabRank"}) {
            tap(tab);
            game().wait(1.5s);
            const Rect plate = BottomBarAnim::instance().node().find("Plate")->worldRect();
            const Rect window = engine().canvas().worldRect();
            // The smaller of the gaps at the left and the right edge, so one check serves a tab on
            // either side. One unit is allowed for rounding.
            EXPECT_GE(std::min(plate.x - window.x, window.max().x - plate.max().x), kit::Margin - 1)
                << size << ' ' << tab;
            play("back\nwait 0.5");
        }
    }
}

// A taller window keeps Home's gaps and the size of its logo and buttons: the island grows until it meets the rails,
// and the rest gathers over the Play button, which keeps its distance from the tab bar, at 9:20 and on a phone taller
// still.
TEST_F(HomeTest, ATallerWindowGrowsTheIslandAndGathersTheRestOverPlay) {
    startOnHome(124);
    const auto measure = [&] {
        // World y grows upwards, so the last value is how far the centre of the Play button stands
        // above the top of the tab bar.
        return std::tuple{engine().canvas().find("onBtnIslandClick")->worldRect(),
                          engine().canvas().find("onBtnFreePlayClick")->size(),
                          engine().canvas().find("onBtnFreePlayClick")->worldRect().center().y -
                              BottomBarAnim::instance().node().worldRect().max().y};
    };
    play("wait 4");
    const auto [island, playSize, playRise] = measure();
    for (const char* size : {"540x1200", "540x1260"}) {
        play(fmt::format("size {}\nwait 4", size));
        const auto [tallIsland, tallPlaySize, tallPlayRise] = measure();
        // Both windows expect the same growth: an island 500 high must be 600 high at 540x1200 and
        // still 600 at 540x1260, since it has met the rails by then.
        EXPECT_NEAR(tallIsland.height, island.height * 1.2F, 1) << size;
        EXPECT_EQ(tallPlaySize, playSize) << size;
        EXPECT_NEAR(tallPlayRise, playRise, 1) << size;
        EXPECT_THAT(tallWindowFaults(), IsEmpty()) << size;
    }
}

TEST_F(HomeTest, EveryButtonLeadsSomewhereAndTheBackKeyBringsAllOfHomeBack) {
    startOnHome(44);
    for (const auto& [button, screen] : {std::pair{"profileBtn", "Profile"},
                                         {"Coins", "ShopManager"},
                                         {"onBtnDailyReward", "DailyRewardManager"},
                                         {"onBtnIslandClick", "MetaDisplayScreenNew"},
                                         {"onBtnVideoAdClick", "InfoDialogSmall"},
                                         {"onBtnAboutClick", "AboutScreen"},
                                         {"onBtnRateusClick", "ReviewUsScreen"}}) {
        SCOPED_TRACE(button);
        // The button is awaited before the tap because Home's panels are still sliding back from
        // the pass before.
        play(fmt::format("until tappable {0}\ntap {0}\nuntil screen {1}\nwait 1\nback", button, screen));
        // The panel and the tab bar are awaited separately, as either may be the last to return.
        play("until tappable onBtnFreePlayClick\nuntil tappable tabShop\nwait 1");
        EXPECT_THAT(game().screens(), IsEmpty());
        EXPECT_EQ(selectedTab(), HomeTab::Home);
    }
}

TEST_F(HomeTest, TheTabsTakeNoTapWhileHomeIsLeaving) {
    startOnHome(4);
    tap("onBtnDailyReward");
    // Asked directly after the tap with no wait between, while Home is still on its way out.
    EXPECT_FALSE(game().canTap("tabShop"));
}

TEST_F(HomeTest, BackAsksBeforeQuitting) {
    startOnHome(4);
    // The first back opens the question and the second closes it again, which must leave the game
    // running.
    play("back\nuntil text There are still many more puzzles\nwait 1\nback\nwait 0.5");
    EXPECT_THAT(game().screens(), IsEmpty());
    play("back\nwait 1\ntap Confirm");
    // Either is a proper end: the game has already stopped, or the engine has been asked to quit.
    EXPECT_TRUE(!game().running() || engine().quitRequested());
}

TEST_F(HomeTest, OnlyTheFirstPlayGoesStraightIntoLevelOne) {
    startOnHome(0);
    // Without this key the next Play counts as the first one.
    prefs().deleteKey("SkipLevelScreen");
    tap("onBtnFreePlayClick");
    game().untilScene("Game");
    EXPECT_EQ(globals().currentGameState->levelNo, 1);

    // The first Play has used up the shortcut, so the same button now leads to the list of levels.
    reloadHome();
    tap("onBtnFreePlayClick");
    game().untilScene("LevelsEnhancedScroller");
}

TEST_F(HomeTest, ANewPlayersDesignButtonOpensTheDesigner) {
    startOnHome(0);
    prefs().deleteKey("SkipLevelScreen");
    globals().currentGameState->gamePlayMode = GamePlayMode::NORMAL;
    play("tap onBtnDesignerClick\nuntil scene LevelDesigner");
    // Opening the designer must not use up the first Play, so the key has to be still missing.
    EXPECT_FALSE(prefs().hasKey("SkipLevelScreen"));
}

TEST_F(HomeTest, BackingOutOfTheLoaderKeepsTheAchievementsClosed) {
    startOnHome(4);
    // Back is pressed while the loader is up. The wait after it is long enough for a screen that
    // was not called off to appear.
    play("tap onBtnAchievements\nwait 0.6\nback\nwait 1.5");
    EXPECT_THAT(game().screens(), IsEmpty());
    // The same tap left alone does open the screen, which shows that the empty list above came
    // from the back key.
    play("tap onBtnAchievements\nwait 3.2");
    EXPECT_THAT(game().screens(), ElementsAre("AchievementsScreen"));
}

TEST_F(HomeTest, APushMessageOpensItsPanelOnce) {
    startOnHome(4);
    globals().targetScene = "Home";
    // This name opens no screen on Home, yet it has to be cleared all the same, or it would be
    // looked at again on each load.
    globals().targetPanel = "Stage_LB";
    reloadHome(0.5s);
    EXPECT_THAT(game().screens(), IsEmpty());
    EXPECT_EQ(globals().targetPanel, "");

    // Scene and panel are both set again, this time for a panel that does open.
    globals().targetScene = "Home";
    globals().targetPanel = "daily_reward";
    reloadHome(0.5s);
    EXPECT_TRUE(game().isOpen("DailyRewardManager"));
    EXPECT_EQ(globals().targetScene, "");
}

TEST_F(HomeTest, NewLevelsAreAnnouncedOnceToWhoeverFinishedTheOldOnes) {
    // All the old levels are finished, so the first load announces the new ones and the second
    // must keep quiet.
    start().complete(2400);
    reloadHome(1.5s);
    EXPECT_TRUE(game().isOpen("NewLevelsScreen"));
    reloadHome(1.5s);
    EXPECT_FALSE(game().isOpen("NewLevelsScreen"));
}

TEST_F(HomeTest, AMissingIslandIsExplainedAndThePanelsComeBack) {
    startOnHome(4, "player", {"online=false"});
    tap("onBtnIslandClick");
    // Both waits at the end matter: one proves that the panel with Play is back, the other that
    // the tab bar is.
    play("until text No Internet\nwait 1\nback\nuntil tappable onBtnFreePlayClick\nuntil tappable tabShop");
}

TEST_F(HomeTest, TheTabBarStaysAwayUnderMoreGames) {
    startOnHome(4);
    part<HomeUIManager>().onBtnMoreGamesClick();
    // Asks for the tab bar while More Games is open; the request must not bring it up.
    ToogleFooter(true);
    game().wait(1.5s);
    // World y grows upwards, so an offset under -200 keeps the bar below its place in view.
    EXPECT_LT(HomeLink::instance().bottomBar().offset().y, -200);
    play("back\nuntil tappable tabShop");
}

TEST_F(HomeTest, SharingSendsTheLinkWithThePicture) {
    startOnHome(4);
    tap("onBtnShareClick");
    const auto& shared = platform::LocalPlatform::instance().localSharing().sharedItems();
    // Asserted rather than expected, because the lines below read the first entry.
    ASSERT_EQ(shared.size(), 1U);
    EXPECT_THAT(shared[0].text, ::testing::EndsWith(Constants::storeRedirectUrl()));
    // The shared file must decode as a picture, not merely exist.
    EXPECT_TRUE(Picture::fromFile(shared[0].file));
    EXPECT_TRUE(globals().blockInterstitialAds);
}

TEST_F(HomeTest, ThePortraitIsLookedUpByTheClearId) {
    startOnHome(4);
    // A width of 24 marks this picture, so finding it in the avatar proves that it came from the
    // cache file written below.
    const Picture portrait = Picture::named("coin").resized(24, 24);
    // The file is stored under the address made from the clear id, while the profile gets the
    // encrypted one. The avatar can find it only by decrypting the id first.
    replaceFile(
        ImageCacheManager::cacheFileOf(Constants::socialPictureUrl() + "12345/picture?height=128&width=128").value(),
        portrait.encodePng());
    globals().userProfile->facebookId = AppManager::instance().Encrypt("12345");
    reloadHome(1s);
    EXPECT_EQ(part<kit::Avatar>().node().getInChildren<Image>()->picture().width(), 24);
}

TEST_F(HomeTest, WithoutTheEncryptionLibraryAStoredIdLeavesHomeWhole) {
    // A game started afresh looks for libraries here first, and cannot open the one it finds.
    const TempDir unusable;
    // An empty file under the library's name is found by the loader but cannot be loaded.
    replaceFile(unusable / "libcrypto.so.3", "");
    const char* earlier = std::getenv("LD_LIBRARY_PATH");
    // Copied at once, because the pointer from getenv may no longer hold after setenv.
    const std::string searched = earlier ? std::string(earlier) : std::string();
    setenv("LD_LIBRARY_PATH", unusable.path().c_str(), 1);
    // In this style the child process starts the test program anew, so its loader reads the
    // changed search path. A plain fork would inherit whatever libraries are loaded already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // All checks run in the child and reach this process only as its exit code: 0 when no error
    // was logged and Home shows its level.
    EXPECT_EXIT(
        {
            startOnHome(4);
            globals().userProfile->facebookId = "a stored id==";
            reloadHome(1s);
            std::exit(game().errors() == 0 && game().shows("Level 5") ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // A variable that was not set before is removed again, since an empty one is not the same as
    // none.
    if (earlier) {
        setenv("LD_LIBRARY_PATH", searched.c_str(), 1);
    } else {
        unsetenv("LD_LIBRARY_PATH");
    }
}

TEST_F(HomeTest, ARunningTournamentIsAnnouncedOnceAndCountedDown) {
    // Two hours before the end of the tournament that the server runs then.
    now_ = DateTime(2026, 3, 3, 22);
    startOnHome(4);
    globals().installDt = DateTime::now().addHours(-1);
    auto& notice = part<TournamentNotice>();
    notice.getTourData();
    play("until text Lightning Cup has begun!\nwait 1\nback");
    // Soon after, the tournament fetched is shown again without a fetch.
    notice.getTourData();
    EXPECT_THAT(game().screens(), IsEmpty());

    notice.setTourNoti();
    EXPECT_EQ(notice.statusString(), "Ends in ");
    // From the server's time at the fetch, three minutes added.
    EXPECT_GT(notice.remainingTime(), 122min);
    // From 22:00 to midnight are 120 minutes, and three more make 123. The time played since the
    // fetch takes a little off, so the value lies between 122 and 123.
    EXPECT_LE(notice.remainingTime(), 123min);
}

TEST_F(HomeTest, TheCarouselTurnsToTheCurrentIsland) {
    startOnHome(4);
    // Stored before the animation starts, which then has to turn the pager to page 1.
    prefs().setInt("CurrentIslandIndex", 1);
    auto& carousel = HomeLink::instance().homePanel().addChild().setSize({600, 720}).add<IslandCarousel>(3);
    carousel.AnimateIslands();
    game().wait(1s);
    EXPECT_EQ(carousel.node().getInChildren<Pager>()->page(), 1);
    // The animation also settles the carousel's place among the panel's children, and with it what
    // is drawn over it.
    EXPECT_EQ(carousel.node().siblingIndex(), 2);
}

TEST_F(HomeTest, TheVideoBadgeSwingsAlongAParabolaUntilStopped) {
    startOnHome(4);
    auto& badge = part<VideoBadge>();
    // Four points around the origin at x 2, 1, -1 and -2, each with the square of x as its y: 4,
    // 1, 1 and 4. The point at x = 0 is left out.
    EXPECT_THAT(badge.getPoints3({}, 4, 1), ElementsAre(Vec2{2, 4}, Vec2{1, 1}, Vec2{-1, 1}, Vec2{-2, 4}));
    badge.freeHintAnim();
    game().wait(2.7s);
    // Caught in the middle of a swing, so only a clear tilt is asked for and no exact angle.
    EXPECT_LT(badge.node().rotation(), -10);
    badge.stopFreeHintAnim();
    game().wait(0.5s);
    // Stopping must bring the badge back to exactly upright.
    EXPECT_EQ(badge.node().rotation(), 0);
}

TEST_F(HomeTest, TheBannerHomeCountsLivesAndPlaysTheLatestLevel) {
    startOnHome(4, "player", {"ui.bannerHome=true"});
    EXPECT_TRUE(game().shows("0/1"));
    EXPECT_FALSE(game().canTap("tabShop"));

    const int lives = globals().userProfile->lives = 2;
    // A life takes ten minutes, and this puts the start 9 minutes 57 seconds back. The life is due
    // in three seconds, within the 3.5 seconds waited below.
    prefs().setDate("LifeUnlockTime", DateTime::now() - (10min - 3s));
    reloadHome(0.5s);
    game().wait(3s);
    EXPECT_GT(globals().userProfile->lives, lives);

    tap("onBtnFreePlayClick");
    game().untilScene("Game");
    EXPECT_EQ(globals().currentGameState->levelNo, DatabaseManager::instance().GetLastPlayedGameLevel()->levelNo);
}

// A taller window keeps the banner Home's rows and gaps at their 9:16 size: its logo grows, keeping close to the star
// row, as far as the column's width lets it, and what it cannot take lies over the bottom banner.
TEST_F(HomeTest, ATallerWindowKeepsTheBannerHomesRowsAndGrowsItsLogo) {
    startOnHome(124, "player", {"ui.bannerHome=true"});
    const auto sizes = [] {
        return std::pair{engine().canvas().find("Logo")->worldRect(),
                         engine().canvas().find("onBtnFreePlayClick")->height()};
    };
    play("wait 1");
    const auto [logo, playHeight] = sizes();
    for (const char* size : {"540x1200", "540x1260", "540x1320"}) {
        play(fmt::format("size {}\nwait 1", size));
        const auto [tallLogo, tallPlayHeight] = sizes();
        EXPECT_GE(tallLogo.height, logo.height) << size;
        // The logo may grow up to a width of 860, with one unit allowed for rounding.
        EXPECT_LE(tallLogo.width, 860 + 1) << size;
        EXPECT_NEAR(tallPlayHeight, playHeight, 1) << size;
        EXPECT_THAT(tallWindowFaults(), IsEmpty()) << size;
    }
}

// The life dialog leaves the banner Home in sight, whose lives and countdown must go on showing what the dialog does.
TEST_F(HomeTest, TheBannerHomesLivesGoOnBeneathTheLifeDialog) {
    startOnHome(4, "player", {"ui.bannerHome=true"});
    AppManager::instance().editProfile([](UserProfile& player) {
        player.lives = 3;
        player.coins = 500;
    });
    // One of the ten minutes for the next life has passed, so the countdown below starts at 09:00.
    prefs().setDate("LifeUnlockTime", DateTime::now() - 60s);
    reloadHome(0.5s);
    EXPECT_THAT(textsIn("onBtnLifeClick"), ElementsAre("3", "09:00"));

    tap("onBtnLifeClick");
    game().untilScreen("NoMoreLifeScreen");
    game().wait(30s);
    // A set, as the same time may be shown by the dialog and by Home.
    std::set<std::string> countdowns;
    for (const SeenNode& seen : seenNodes()) {
        // regex_match has to match the whole text, so a sentence that merely contains a time is
        // passed over.
        if (std::regex_match(seen.text(), std::regex("[0-9]{2}:[0-9]{2}"))) {
            countdowns.insert(seen.text());
        }
    }
    // The dialog's and Home's, each on a second of its own.
    EXPECT_THAT(countdowns, testing::AllOf(testing::Not(IsEmpty()), testing::Each(testing::AnyOf("08:30", "08:29"))));

    tap("OnBtnBuyLife");
    game().wait(0.5s);
    EXPECT_TRUE(game().isOpen("NoMoreLifeScreen"));
    // Buying fills the lives up to 5, and Home beneath swaps its countdown for "Full" while the
    // dialog is still open.
    EXPECT_THAT(textsIn("onBtnLifeClick"), ElementsAre("5", "Full"));
}

TEST_F(HomeTest, BothHomesOpenTheChallengesAndTheDesignerAlikeAndLeaveEachInItsOwnWay) {
    struct Case {
        std::vector<std::string> settings;
        std::string previousScene;
    };
    // Each case pairs a layout with what it leaves in previousScene: the usual Home leaves it
    // empty, the banner Home writes its own name.
    for (const Case& c : {Case{{}, ""}, {{"ui.bannerHome=true"}, "Home"}}) {
        SCOPED_TRACE(c.previousScene);
        startOnHome(4, "player", c.settings);
        // Cleared before the tap, so that what is read afterwards was written by this button.
        globals().previousScene = "";
        tap("onBtnDailyChallengesClick");
        game().untilScene("DailyChallenges");
        EXPECT_EQ(globals().currentGameState->gamePlayMode, GamePlayMode::DAILY_CHALLENGE);
        EXPECT_EQ(globals().previousScene, c.previousScene);

        // The banner Home shows its designer button to developers only.
        globals().isDeveloper = true;
        reloadHome();
        globals().previousScene = "";
        tap("onBtnDesignerClick");
        game().untilScene("LevelDesigner");
        EXPECT_EQ(globals().uiTarget.screen, ScreenName::LDMenu);
        EXPECT_EQ(globals().uiPrevious.sceneIndex, GameScenes::Home);
        EXPECT_EQ(globals().previousScene, c.previousScene);
    }
}

TEST_F(HomeTest, TheBannerHomeCountsDownToTheNextDailyRewardAndThenOffersIt) {
    startOnHome(4, "player", {"ui.bannerHome=true"});
    tap("onBtnDailyReward");
    game().untilScreen("DailyRewardManager");
    play("tap OnClaimClick\nwait 3\nback\nwait 1");
    ASSERT_THAT(game().screens(), IsEmpty());
    // The rest of the day, to the second.
    EXPECT_FALSE(game().shows("0/1"));
    // The day is counted to 23:59:59, so at 22:00:00 there would be 1:59:59 left.
    const auto left = 24h - 1s - DateTime::now().timeOfDay();
    EXPECT_NEAR(std::chrono::duration<double>(globals().TimeToNextDailyReward - left).count(), 0, 1);

    // Cut down to two seconds so that the change from countdown to offer can be watched: 00:00:01
    // without a badge after one second, then "0/1" with the badge "1".
    globals().TimeToNextDailyReward = 2s;
    game().wait(1s);
    EXPECT_TRUE(game().shows("00:00:01"));
    EXPECT_THAT(textsIn("onBtnDailyReward"), Not(Contains("1")));
    game().wait(1s);
    EXPECT_THAT(textsIn("onBtnDailyReward"), ElementsAre("Daily Reward", "0/1", "1"));
}

// Today's reward claimed and the phone put away for the night: Home comes back with the next day's reward waiting,
// before the player has gone anywhere.
TEST_F(HomeTest, BothHomesBadgeTheNextDaysRewardAfterANightInTheBackground) {
    for (const auto& settings : {std::vector<std::string>{}, {"ui.bannerHome=true"}}) {
        SCOPED_TRACE(settings.empty() ? "Home" : "banner Home");
        startOnHome(4, "player", settings);
        play("until tappable onBtnDailyReward\nwait 2");
        // The badge is there before the claim, so its absence afterwards means something.
        EXPECT_THAT(textsIn("onBtnDailyReward"), Contains("1"));
        tap("onBtnDailyReward");
        game().untilScreen("DailyRewardManager");
        play("tap OnClaimClick\nwait 3\nback\nwait 4");
        ASSERT_THAT(game().screens(), IsEmpty());
        EXPECT_THAT(textsIn("onBtnDailyReward"), Not(Contains("1")));

        game().background(20h);
        play("until tappable onBtnDailyReward\nwait 2");
        // The waiting reward is told by the badge alone; no screen may open by itself on return.
        EXPECT_THAT(game().screens(), IsEmpty());
        EXPECT_THAT(textsIn("onBtnDailyReward"), Contains("1"));
    }
}

}  // namespace
}  // namespace pellow::test
