/*
 * Plays the colour race from its unlocking through wins, losses, retries and leagues, and checks
 * its layout in tall windows. Where the way there does not matter, debug calls on the race service
 * award steps, force a rank or finish an attempt; the screens are then tapped as a player would.
 * Several tests move the clock or restart the game, since a race, its result and its prize must
 * outlast both. The fixture's helpers expect a certain place: join starts on Home, and solving
 * starts on a board.
 */
#include "base/Numbers.h"
#include "colorrace/ColorRaceService.h"
#include "drive/Bands.h"
#include "drive/Sight.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "play/PlayTest.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/designer/DesignedLevels.h"
#include "services/race/ColorRaceBootstrap.h"
#include "ui/designer/LDGridScript.h"
#include "ui/race/LayoutScenarios.h"
#include "ui/race/LeagueTrack.h"
#include "ui/race/Parts.h"
#include "ui/shell/Screen.h"
#include "ui/shell/ScreensManager.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;

class Race : public PlayTest {
protected:
    // Counts completed levels: a player with 24 is still refused, and winning level 25 opens the
    // event.
    static constexpr int UnlockLevel = 25;

    static ColorRaceService& race() { return ColorRaceService::instance(); }
    static int coins() { return globals().userProfile->coins; }

    /// From Home to the board of a first attempt.
    void join() {
        tap("OpenEventScreen");
        tap("OnStartClick");
        tap("OnAvatarTileClick2");
        tap("OnAvatarContinueClick");
        game().untilText("Searching for opponents");
        // Back is pressed while opponents are being sought, and Play must become tappable all the
        // same.
        game().back();
        game().untilTappable("OnPlayClick");
    }

    /// Taps these buttons, whenever they show, and declines the daily reward, until the condition holds.
    void tapThrough(std::initializer_list<const char*> buttons, const std::function<bool()>& arrived) {
        // One pass taps whichever of the buttons can be tapped now, so their order on the screens
        // does not matter and a button that never shows does no harm.
        const auto step = [&] {
            for (const char* button : buttons) {
                if (game().canTap(button)) {
                    game().tap(button);
                }
            }
            if (game().isOpen("DailyRewardManager")) {
                game().back();
            }
            // Lets the game run on between passes, so that the taps take effect before the
            // condition is read.
            game().wait(0.1s);
            return arrived();
        };
        game().until(step, "the way through the screens after a level");
    }

    void solveLevel() {
        game().untilBoardReady();
        game().solve(0.03s);
        // An offer may cover the end of the level. It is declined until the button for the next
        // level can be reached.
        tapThrough({"notNow"}, [&] { return game().canTap("onBtnNextLevel"); });
    }

    /// Goes on past an island piece and a stage's reward, until the next level or Home is loading.
    void leaveLevel() {
        // The weak handle empties when this scene's manager is destroyed. That tells that the
        // scene has been left, whichever scene comes next.
        const Weak<ScreensManager> scene = ScreensManager::instance();
        tapThrough({"onBtnNextLevel", "OnNextUnlockBtnClick", "OnNextBtnClick", "OnBtnClaim"}, [&] { return !scene; });
    }

    /// Earns the missing steps without playing their levels.
    static void reachTarget() {
        // Stops with the race and not at a fixed count, so it serves the targets of 7, 15 and 30
        // steps alike.
        while (race().IsRacing()) {
            race().DebugAwardStep(9'000);
        }
    }

    /// Stays away from Home until the opponents have finished.
    void loseOnHome() {
        tap("OnBtnBack");
        // Three hours are enough for all opponents to finish, and the loss then shows on Home
        // without a tap.
        game().background(3h);
        game().untilTappable("OnRetryRequested");
    }

    // The balance is set in memory and then handed on to be saved.
    static void giveCoins(int balance) {
        globals().userProfile->coins = balance;
        AppManager::instance().updateUserProfile(globals().userProfile);
    }
};

TEST_F(Race, ANewPlayerUnlocksTheEventWinsTheBlueLeagueAndIsPromoted) {
    startOnHome(UnlockLevel - 1);
    tap("OpenEventScreen");
    tap("OnStartClick");
    game().wait(1s);
    EXPECT_TRUE(game().shows("Event Unlock at Level : 25"));
    EXPECT_FALSE(race().IsAvailable());

    openLevel(UnlockLevel);
    solveLevel();
    // The level was won before the race was joined, so its end shows no race row.
    EXPECT_FALSE(game().shows("Rank #"));
    tap("onBtnHome");
    join();
    EXPECT_TRUE(game().shows("Blue League"));
    // The second avatar was tapped in join, and the race must keep that choice.
    EXPECT_EQ(race().PlayerIdentityIndex(), 2);

    tap("OnPlayClick");
    // Each level won is worth one step, so the text runs from 1/7 to 7/7, where the board offers
    // the result.
    for (int step = 1; step <= 7; ++step) {
        solveLevel();
        game().untilText(fmt::format("{}/7", step));
        leaveLevel();
    }
    tap("ShowResult");
    game().untilTappable("OnTap");
    EXPECT_TRUE(game().shows("You promoted to Green League!"));
    const int before = coins();
    // Back must neither claim the prize nor lose it: the balance stays, and the tap after it still
    // pays.
    game().back();
    EXPECT_EQ(coins(), before);
    game().tap("OnTap");
    // The middle of the window, which is 540 by 960.
    game().tapAt({270, 480});

    game().untilTappable("OnPlayClick");
    EXPECT_EQ(coins(), before + 300);
    EXPECT_TRUE(game().shows("Green League"));
    // The target grows with the league, from 7 steps in the first to 15 in the second.
    EXPECT_TRUE(game().shows("0/15"));
    tap("OnBtnBack");
    game().untilText(groupedText(before + 300));
}

TEST_F(Race, ALostRaceIsRetriedForAVideoAndThenForCoins) {
    startOnHome(UnlockLevel);
    // One coin short of the retry's price of 500, so the first retry has to be paid with a video.
    giveCoins(499);
    join();
    loseOnHome();
    game().until([] { return AdsManager::instance().isRewardedVideoAvailable(); }, "a video");
    tap("OnRetryRequested");
    tap("OnRetryClick");
    game().untilTappable("OnAvatarContinueClick");
    // Leaving the avatar choice must not waste the video: the choice is still there and no coins
    // are taken.
    game().back();
    tap("OnAvatarContinueClick");
    game().untilTappable("OnPlayClick");
    EXPECT_EQ(coins(), 499);

    loseOnHome();
    tap("OnRetryRequested");
    tap("OnRetryClick");
    // No video pays this time and 499 coins are too few, so the retry leads to the shop.
    game().untilScreen("ShopManager");
    // The balance changes while the shop is open. The dialog under it has to show 640, and the
    // retry leaves 640 - 500 = 140.
    giveCoins(640);
    game().back();
    game().untilTappable("OnRetryClick");
    EXPECT_TRUE(game().shows("640"));
    tap("OnRetryClick");
    tap("OnAvatarContinueClick");
    EXPECT_TRUE(race().IsRacing());
    EXPECT_EQ(coins(), 140);
}

TEST_F(Race, AWatchedVideoPaysForTheRetryEvenWhenTheDialogHasGone) {
    startOnHome(UnlockLevel);
    // With no coins at all, nothing but the video can pay for the retry.
    giveCoins(0);
    join();
    loseOnHome();
    game().until([] { return AdsManager::instance().isRewardedVideoAvailable(); }, "a video");
    tap("OnRetryRequested");
    tap("OnRetryClick");
    ASSERT_TRUE(game().isOpen("VideoAd"));
    // Held weakly, so the test can see when the dialog is really destroyed and does not keep it
    // alive itself.
    const Weak<IScreen> dialog = *ScreensManager::instance().screen(ScreenType::ColorRaceOptInScreen);
    popScreen(ScreenType::ColorRaceOptInScreen);
    game().until([&] { return !dialog; }, "the dialog's end");
    // The reward must still be outstanding here. Had it come before the dialog went, the test
    // would prove nothing.
    ASSERT_FALSE(race().HasRewardedRetry());

    game().until([] { return race().HasRewardedRetry(); }, "the video's reward");
    tap("OpenEventScreen");
    tap("OnRetryClick");
    tap("OnAvatarContinueClick");
    EXPECT_TRUE(race().IsRacing());
}

TEST_F(Race, ALossOnTheBoardLeadsBackToItAfterARetryOrHomeAfterAnExit) {
    // No videos are to be had and the coins cover exactly one retry, so the second loss can only
    // be left.
    startOnHome(UnlockLevel, "player", {"ads.fill=false"});
    giveCoins(500);
    join();
    const auto finishLast = [&] {
        // The rank is forced before the attempt is finished, so that the result comes out as last
        // of five.
        race().DebugForceRank(5);
        race().DebugFinishAttempt();
        tap("ShowResult");
    };
    finishLast();
    tap("OnRetryRequested");
    tap("OnRetryClick");
    tap("OnAvatarContinueClick");
    game().untilTappable("OnPlayClick");
    // The retry returns to the board it was asked from, with no other screen left open.
    EXPECT_THAT(game().screens(), ElementsAre("ColorRaceMainScreen"));

    finishLast();
    tap("OnExitRequested");
    game().untilTappable("OpenEventScreen");
    // Leaving also settles the loss, so Home does not bring it up again.
    EXPECT_FALSE(race().HasPendingResult());
}

TEST_F(Race, NeitherARestartNorTheDevicesDateChangesARace) {
    startOnHome(UnlockLevel);
    join();
    tap("OnPlayClick");
    solveLevel();
    // The attempt, its opponents and the time left are noted before the date is moved, for
    // comparison after each restart.
    const std::string attempt = race().CurrentAttemptId();
    const auto opponents = race().DebugState().opponents;
    const TimeSpan left = race().TimeRemaining();

    for (const auto shift : {240h, -480h}) {
        game().clock().shiftDeviceDate(shift);
        game().wait(1.5s);
        // The restart happens offline, so the race has to be resumed from what the device holds.
        game().set("online=false");
        game().restart();
        game().untilScene("Home");
        game().wait(1.5s);
        EXPECT_TRUE(race().IsRacing());
        EXPECT_EQ(race().CurrentAttemptId(), attempt);
        EXPECT_EQ(race().DebugState().opponents, opponents);
        // The difference may lie between 0 and 60 seconds. The time played counts, while a shift
        // of 10 or 20 days would fall far outside.
        EXPECT_NEAR(totalSeconds(left - race().TimeRemaining()), 30, 30);
    }
    ColorRaceBootstrap::OpenEventScreen();
    game().untilScreen("ColorRaceMainScreen");
    // The step earned before the first restart is still there after both.
    EXPECT_TRUE(game().shows("1/7"));
}

TEST_F(Race, AnUnseenResultWaitsAcrossClosedWeeksBeforeANewEventIsOffered) {
    now_ = DateTime(2026, 3, 3, 9);  // a Tuesday
    startOnHome(UnlockLevel);
    join();
    tap("OnPlayClick");
    solveLevel();
    leaveLevel();
    game().untilScene("Game");

    // Closed with the race running, and opened again after the next Mondays, the last time over its result.
    for (int week = 0; week < 2; ++week) {
        // The clock moves while the game is closed, so the race's end is found at the next start
        // and not seen as it happens.
        game().quit();
        game().clock().advance(7 * 24h);
        game().restart();
        game().untilScene("Home");
        game().untilTappable("OnExitRequested");
        EXPECT_TRUE(game().shows("Race lost"));
        // A loss whose week has passed can be left but not retried.
        EXPECT_FALSE(game().canTap("OnRetryRequested"));
    }
    tap("OnExitRequested");
    tap("OpenEventScreen");
    game().untilTappable("OnStartClick");
    // Two weeks after Tuesday 3 March is 17 March, and the event is named after the Monday of that
    // week, the 16th.
    EXPECT_EQ(race().EventId(), "race_2026-03-16");
}

TEST_F(Race, AnUnclaimedPrizeWaitsAcrossClosedWeeks) {
    startOnHome(UnlockLevel);
    join();
    reachTarget();
    game().quit();
    // From 2 March this leads to the 17th, past two Mondays, with the prize still unclaimed.
    game().clock().advance(15 * 24h);
    game().restart();
    game().untilScene("Home");
    tap("ShowResult");
    game().untilTappable("OnTap");
    const int before = coins();
    game().tap("OnTap");
    game().tapAt({270, 480});
    // The prize is awaited rather than read at once, as it need not arrive with the tap.
    game().until([&] { return coins() == before + 300; }, "the prize");
    EXPECT_TRUE(race().HasClaimedStandings());
}

TEST_F(Race, OnePlayersRunIsAnotherPlayersOpponent) {
    startOnHome(UnlockLevel, "first");
    // Read while the first player is running, since the profile changes with the next start.
    const std::string firstPlayer = globals().userProfile->userId;
    join();
    for (int step = 0; step < 7; ++step) {
        race().DebugAwardStep(19'000);
    }
    // Gives the finished run a moment to reach the cloud that both players share.
    game().wait(1s);

    // The first join fetches the pack, and races from the next start on draw from it.
    startOnHome(UnlockLevel, "second");
    giveCoins(500);
    join();
    // The second player's first race is lost on purpose, and the 500 coins pay for joining
    // another.
    race().DebugForceRank(5);
    race().DebugFinishAttempt();
    start("second").untilScene("Home");
    ASSERT_EQ(race().TryJoinRun(), JoinResult::Started);
    // The first player's run must be among the opponents, known by the id of the player who made
    // it.
    EXPECT_THAT(race().DebugState().opponents,
                testing::Contains(testing::Field(&OpponentRef::sourceUserId, firstPlayer)));
}

TEST_F(Race, WinningTheLastLeagueOffersAFreeReplay) {
    startOnHome(UnlockLevel);
    join();
    // The first two leagues are claimed and left through the service. The third is won but not
    // claimed, so that the screens do it below.
    for (int league = 0; league < 2; ++league) {
        reachTarget();
        race().ClaimReward();
        race().EnterNextLeague();
    }
    reachTarget();
    tap("ShowResult");
    game().untilText("Event complete! Play again for free.");
    tap("OnTap");
    game().untilTappable("OnReplayClick");
    // After the last prize there is no further league, and the way leads to the offer of a replay.
    EXPECT_THAT(game().screens(), ElementsAre("ColorRaceOptInScreen"));

    const int before = coins();
    tap("OnReplayClick");
    game().untilText("0/30");
    // The replay begins in the same league, at 0 of 30 steps, and costs nothing.
    EXPECT_EQ(coins(), before);
}

TEST_F(Race, TheRulesCloseOnlyOnceTheyAreAllThere) {
    startOnHome(UnlockLevel);
    join();
    tap("OpenInfo");
    game().wait(1s);
    // Back comes one second in, while the rules are still appearing. Two seconds later they must
    // all be shown, and then the close button works.
    game().back();
    game().wait(2s);
    EXPECT_TRUE(game().shows("Move up a league"));
    tap("CloseInfo");
    game().untilTappable("OnPlayClick");
}

TEST_F(Race, TheRowExplainsAReplayAndLeavesWithALoss) {
    startOnHome(UnlockLevel);
    join();
    // Level 3 was completed long ago, so solving it is a replay and adds no step.
    openLevel(3);
    solveLevel();
    EXPECT_TRUE(game().shows("Replay levels do not count toward Color Race."));
    // The opponents finish while the level's end is showing. The race row must go, but the loss
    // must not open over this screen.
    game().background(3h);
    game().wait(0.1s);
    EXPECT_FALSE(game().shows("Rank #"));
    EXPECT_FALSE(game().isOpen("ColorRaceResultScreen"));
}

// With Play gone, the way off the board stands where Play stood, and the loss then shows on Home.
TEST_F(Race, ABoardLostToTheOpponentsOffersCloseAtItsFoot) {
    // Without videos to offer, the loss on Home is the plain one.
    startOnHome(UnlockLevel, "player", {"ads.fill=false"});
    join();
    game().background(3h);
    game().untilText("Close");
    EXPECT_FALSE(game().canTap("OnPlayClick"));
    // The cross in the corner gives way to it.
    EXPECT_EQ(std::ranges::count_if(seenNodes(),
                                    [](const SeenNode& seen) { return seen.name() == "OnBtnBack" && seen.tapPoint(); }),
              1);

    tap("Close");
    game().untilTappable("OnRetryRequested");
    EXPECT_TRUE(game().shows("Race lost"));
}

// The search area takes the height that the page leaves, so it is shorter once the window is made wider: a stop
// drawn for the taller area would leave the magnifier over the status under it.
TEST_F(Race, TheMagnifierKeepsToTheSearchAreaWhenTheWindowChangesShape) {
    constexpr Vec2 Tall{540, 1200};
    constexpr Vec2 Wide{720, 960};
    startOnHome(UnlockLevel);
    game().resize(Tall);
    tap("OpenEventScreen");
    tap("OnStartClick");
    tap("OnAvatarTileClick2");
    tap("OnAvatarContinueClick");
    game().untilText("Searching for opponents");
    const Node& page = ScreensManager::instance().screen(ScreenType::ColorRaceMainScreen)->node();
    const Node& area = *page.find("SearchArea");
    const Node& magnifier = *page.find("magnifier");
    // How far from the middle of the area the magnifier reaches and stays inside it.
    const auto reach = [&] { return (area.size().y - magnifier.size().y) / 2; };
    game().resize(Wide);
    game().wait(0.1s);
    const float wideReach = reach();
    game().resize(Tall);
    game().wait(0.1s);
    // Both shapes are measured first. Unless the tall one gives clearly more room, the step below
    // could not tell a fixed magnifier from a stranded one.
    ASSERT_GT(reach(), wideReach + 100);

    // The window is widened when the magnifier stands where the smaller area no longer reaches.
    game().until([&] { return std::abs(magnifier.position().y) > wideReach + 50; }, "the magnifier far down the area");
    game().resize(Wide);
    game().wait(0.1s);
    // Half a unit is allowed for rounding.
    EXPECT_LE(std::abs(magnifier.position().y), reach() + 0.5F);
    // The search must still be running, or the position would say nothing about its stops.
    EXPECT_TRUE(game().shows("Searching for opponents"));
}

// Next after a test play goes back to the drawing, though a result waits at Home.
TEST_F(Race, AResultThatWaitsLeavesATestPlayToGoBackToItsDrawing) {
    startOnHome(UnlockLevel);
    join();
    tap("OnBtnBack");
    prefs().setInt(FirstTimeLDKey, Status::YES);
    prefs().setInt("FirstTimeOnLD", Status::YES);
    // A grid of 3 by 3 is chosen, and three strokes cover its cells 0 to 8 in runs of three. The
    // two backs pass the conversion question and the save screen.
    play(
        "tap onBtnDesignerClick\nuntil screen LDMenu\ntap onBtnDesignLevelClick\nwait 0.5\ntap Rows:3\nwait 0.5\n"
        "tap Columns:3\nwait 0.5\ntap onBtnOkClick\nwait 0.5\nstroke 0 2\nstroke 3 5\nstroke 6 8\n"
        "until text Convert dots\nback\nuntil screen SaveLevel\nback\nwait 0.5");
    // Taken before the test play, so it can be compared with the drawing that comes back.
    const auto drawn = LDGridScript::instance().design().levelData().dots;
    play("tap onBtnDropMenuClick\nwait 0.4\ntap Test Level\nuntil scene Game");
    // The race is won in the middle of the test play. From here a result waits, which could draw
    // the player to Home.
    reachTarget();
    ASSERT_TRUE(race().HasPendingResult());

    game().untilBoardReady();
    game().solve();
    tap("onBtnNextLevel");
    game().untilScene("LevelDesigner");
    game().untilText("3 x 3");
    EXPECT_EQ(LDGridScript::instance().design().levelData().dots, drawn);
    // The test play must not leave its mode behind, and the result is still pending for the next
    // visit to Home.
    EXPECT_EQ(globals().currentGameState->gamePlayMode, GamePlayMode::NORMAL);
    EXPECT_TRUE(race().HasPendingResult());
}

// A tall window takes the result from its top down to its foot rather than leave it in a band in the middle.
class TallResult : public Race {
protected:
    // Must match the height in the size command below, because distances to the foot are measured
    // from it.
    static constexpr float Height = 1200;

    void finishAs(int rank) {
        startOnHome(UnlockLevel);
        join();
        // The window grows after joining, so the board is resized while it shows and the result
        // opens in the tall shape.
        play("size 540x1200");
        race().DebugForceRank(rank);
        race().DebugFinishAttempt();
        tap("ShowResult");
        // Lets the result finish appearing, so that the texts are measured where they come to
        // rest.
        game().wait(2s);
    }

    /// In units of the canvas, from the window's top to the text's top and from its foot to the window's foot.
    static std::pair<float, float> distances(const std::string& text) {
        // Positions on the screen are in pixels. Dividing by the scale gives canvas units, so the
        // limits in the tests hold at other scales too.
        const float units = engine().viewport().scaleFactor();
        for (const SeenNode& seen : seenNodes()) {
            if (seen.text() == text) {
                return {seen.pixelRect().y / units, (Height - seen.pixelRect().max().y) / units};
            }
        }
        // A missing text must fail the test, since a distance of zero would pass the checks.
        throw DriverError(text + " does not show");
    }
};

TEST_F(TallResult, APrizeGreetsAtTheTopAndAsksForATapAtTheFoot) {
    // Rank 1 brings the prize, and rank 5, used in the next test, the loss.
    finishAs(1);
    EXPECT_LT(distances("Congratulations!").first, 300);
    EXPECT_LT(distances("Tap to claim").second, 250);
}

TEST_F(TallResult, ALossOffersItsWayOutAtTheFoot) {
    finishAs(5);
    EXPECT_LT(distances("Exit").second, 250);
}

// Phones taller than 9:20 are common. The race's screens keep the rows and gaps that they have at 9:16, at 9:20, 9:21
// and 9:22, taken on while each shows: what the window adds goes to the board's medals, and the rest gathers over
// Play or at the foot.
class TallerPhone : public Race {
protected:
    void expectTheRhythmOf916(std::string_view screen) {
        // 540 is 9 times 60, so the heights are 20, 21 and 22 times 60. The window changes while
        // the screen is open, so an open screen has to lay itself out anew.
        for (const std::string_view shape : {"540x1200", "540x1260", "540x1320"}) {
            play(fmt::format("size {}\nwait 1", shape));
            EXPECT_THAT(tallWindowFaults(), testing::IsEmpty()) << screen << " at " << shape;
        }
    }
};

TEST_F(TallerPhone, ARaceWonKeepsTheRhythmOfItsBoardItsRulesAndItsPrize) {
    startOnHome(UnlockLevel);
    join();
    expectTheRhythmOf916("the board");
    tap("OpenInfo");
    game().untilText("Tap to continue");
    // The rules appear bit by bit, and gaps measured before the last one is there would be wrong.
    game().wait(2s);
    expectTheRhythmOf916("the rules");
    tap("CloseInfo");
    game().untilTappable("OnPlayClick");
    // Wins the race with the board open, so the same screen is measured again with its result
    // button.
    reachTarget();
    game().untilTappable("ShowResult");
    expectTheRhythmOf916("the board of a race won");
    tap("ShowResult");
    game().untilTappable("OnTap");
    // The prize can be tapped before it has settled, so the measurement waits a second longer.
    game().wait(1s);
    expectTheRhythmOf916("the prize");
}

TEST_F(TallerPhone, ARaceLostKeepsTheRhythmOfItsBoardAndItsLoss) {
    // Without videos the loss has the same buttons in each run, whether or not an ad would have
    // loaded.
    startOnHome(UnlockLevel, "player", {"ads.fill=false"});
    join();
    race().DebugForceRank(5);
    race().DebugFinishAttempt();
    game().untilTappable("ShowResult");
    expectTheRhythmOf916("the board of a race lost");
    tap("ShowResult");
    game().untilTappable("OnExitRequested");
    expectTheRhythmOf916("the loss");
}

TEST_F(Race, TheWholeScenarioSuitePasses) {
    start("developer", {"developmentEnvironment=true"}).awaitStartUp();
    const auto result = ColorRaceScenarioTests::RunAll(colorRaceLayoutScenarios());
    // The exact count is pinned, so a scenario that is added or drops out shows up here as well as
    // one that fails. The message lists the results.
    EXPECT_EQ(result.passed, 69) << result.ToString();
}

TEST(LeagueTrack, ALossNeverFillsTheBarUpToItsChest) {
    EXPECT_NEAR(LeagueTrack::fillAfterLoss(0, 2.0F / 7), 0.094, 0.001);
    // Full progress in the second league gives 0.59, short of the 0.66 where the third begins, so
    // the bar stops before the chest.
    EXPECT_NEAR(LeagueTrack::fillAfterLoss(1, 1), 0.59, 0.001);
    EXPECT_NEAR(LeagueTrack::fillAfterLoss(2, 0), 0.66, 0.001);
}

TEST(RaceTimes, HoursAndMinutesRunOnPastADayAndAnHour) {
    // Two days and four hours are written as 52 hours, not as days. Time that has run out shows as
    // zeros instead of a negative value.
    EXPECT_EQ(raceui::FormatRemaining(52h + 3min + 7s), "52:03:07");
    EXPECT_EQ(raceui::FormatRemaining(-5s), "00:00:00");
    // The argument is in milliseconds: 3,725 seconds are 62 minutes and 5 seconds, and the minutes
    // do not turn into an hour.
    EXPECT_EQ(raceui::FormatPlayTime(3'725'000), "62:05");
    EXPECT_EQ(raceui::FormatPlayTime(0), "00:00");
}

}  // namespace
}  // namespace pellow::test
