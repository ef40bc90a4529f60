/*
 * Plays the daily challenges in the running game by text scripts and compares three views of the
 * result: the rows on the leaderboard, the day kept by DatabaseManager, and the
 * DailyChallengeStats documents in the cloud. The clock stands on a Wednesday unless a test moves
 * it, so Monday and Tuesday are past days of the same week. Tests open the week before they read
 * or change a stored day, because that record has to exist by then. Other players come either from
 * rows written straight to the cloud or from a second start under another name, which meets the
 * same cloud.
 */
#include "drive/Gallery.h"
#include "drive/Sight.h"
#include "engine/scene/Engine.h"
#include "model/Constants.h"
#include "model/records/Challenges.h"
#include "play/SocialFixture.h"
#include "services/AppManager.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"
#include "ui/social/Players.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// These strings serve both as the stored challenge ids and as the part after the colon in button
// names, so their form has to match both uses.
constexpr auto Monday = "2026-03-02";
constexpr auto Tuesday = "2026-03-03";
constexpr auto Wednesday = "2026-03-04";
// Shown on an empty board and also when the player is the only one on it.
constexpr auto NobodyElse = "Nobody else is on this board yet.";

class DailyScreensTest : public SocialFixture {
protected:
    // Nine in the morning on Wednesday, so Thursday is still closed. A test that needs another day
    // sets now_ before it calls startOnHome.
    DailyScreensTest() { now_ = DateTime(2026, 3, 4, 9); }

    // Needs Home on screen, since the button it taps is there. From another scene, load Home
    // first.
    void openWeek() { play("tap onBtnDailyChallengesClick\n until screen DailyChallengeScreen\n wait 0.5"); }

    // The key joins day and name without a dash, while the player's own document is the day, a
    // dash and the user id, so the two do not overwrite each other. Time is in seconds.
    static void seed(const std::string& day, const std::string& name, int time, int hideMe = Status::NO) {
        cloud().write("DailyChallengeStats", day + name,
                      {{"challengeId", day},
                       {"userId", name},
                       {"firstName", name},
                       {"time", time},
                       {"country", "Peru"},
                       {"hideMe", hideMe}});
    }

    // Reads the DatabaseManager's record, not the cloud document. value() demands that the day is
    // there already.
    static DailyChallengeDef stored(const std::string& day) {
        return DatabaseManager::instance().GetDailyChallengeById_Firestore(day).value();
    }

    /// Without uploading it.
    static void end(const std::string& day, int status, int time) {
        // Starts from the stored record so that the fields not set here keep their values.
        DailyChallengeDef challenge = stored(day);
        challenge.status = status;
        challenge.time = time;
        // Marks the time as already sent although no cloud document exists. The board then has an
        // own place taken from this record, but no row for the player among the others.
        challenge.isSynced = Status::YES;
        DatabaseManager::instance().UpdateDailyChallenge_Firestore(challenge);
    }

    /// Plays today's three levels, and goes back to the week.
    void finishToday() {
        openWeek();
        tap(std::string("onLevelBtnClick:") + Wednesday);
        // Scene and board are both awaited before solving, as the next level replaces the one just
        // finished.
        for (int levelNo = 1; levelNo <= 3; ++levelNo) {
            game().untilScene("Game");
            game().untilBoardReady();
            game().solve(0.05s);
            // The third level ends the day, so there is no next level to wait for, and the reward
            // button follows instead.
            if (levelNo < 3) {
                play("until tappable onBtnNextLevel\n tap onBtnNextLevel\n wait 2");
            }
        }
        tap("onBtnOk");  // The day's reward.
        tap("onBtnExit");
        play("until scene DailyChallenges\n wait 1.5");
    }

    // Needs the week on screen, as openWeek and finishToday leave it.
    void openToday() { play(std::string("tap onRightBtnClick:") + Wednesday + "\n wait 1.5"); }

    /// From Home, by the privacy page's button that reads `button`; back on Home afterwards.
    void choosePrivacy(const std::string& button) {
        play(
            "tap tabProfile\n until screen Profile\n scroll onBtnPrivacy\n tap onBtnPrivacy\n until screen "
            "PublicPolicy");
        // The choice is confirmed first. Its answer is a second dialog, known by the text
        // Visibility, which has to be closed before the way back is free.
        play("tap " + button + "\n wait 0.6\n tap Confirm\n until text Visibility\n wait 0.6\n tap OK\n wait 0.5");
        // The first step back leaves the privacy page, the second the profile.
        play("back\n wait 0.5\n back\n wait 1");
    }

    // Enters the scene as a jump from elsewhere would, with the target set before the load. The
    // scene has to clear targetPanel, whether it knows the name or not, or the next load would
    // open the panel again.
    void landOn(const std::string& panel) {
        globals().targetScene = "DailyChallenges";
        globals().targetPanel = panel;
        play("load DailyChallenges\n wait 2");
        EXPECT_EQ(globals().targetPanel, "");
    }
};

TEST_F(DailyScreensTest, ThreeLevelsGiveATimeThatIsRankedAmongTheOthers) {
    startOnHome(10);
    // The player's three levels have to take longer than 4 seconds and less than 3725 in all,
    // which makes the own place fifth. 3725 seconds read as 62:05, since minutes are not carried
    // over into hours.
    for (const auto& [name, time] : {std::pair{"Ada", 1}, {"Bo", 2}, {"Cy", 3}, {"Di", 4}, {"Slow", 3725}}) {
        seed(Wednesday, name, time);
    }
    // With 1 second this row would stand on the podium if hideMe were ignored.
    seed(Wednesday, "Hidden", 1, Status::YES);
    openWeek();
    EXPECT_TRUE(game().shows("Monday") && game().shows("Wednesday"));
    EXPECT_FALSE(game().canTap("onLevelBtnClick:2026-03-05"));

    tap(std::string("onLevelBtnClick:") + Wednesday);
    for (int levelNo = 1; levelNo <= 3; ++levelNo) {
        game().untilScene("Game");
        game().untilBoardReady();
        // Proves that the day goes on at the right level, above all after the detour through the
        // week that follows level 1.
        ASSERT_EQ(globals().currentGameState->levelNo, levelNo);
        game().solve(0.05s);
        if (levelNo == 1) {
            // Leaves the day between two levels and enters it again from the week, where level 2
            // has to come up rather than level 1.
            play("until tappable onBtnNextLevel\n load DailyChallenges\n wait 1.5");
            tap(std::string("onLevelBtnClick:") + Wednesday);
        } else if (levelNo == 2) {
            play("until tappable onBtnNextLevel\n tap onBtnNextLevel\n wait 2");
        }
    }
    tap("onBtnOk");  // The day's reward.
    tap("onBtnExit");
    play("until scene DailyChallenges\n wait 1.5");
    play("tap Leaderboard\n wait 1.5");

    // The played time differs from run to run, so the expected text is made from the stored time.
    const std::string time = rankedTimeText(stored(Wednesday).time);
    // The podium holds places one to three and the list starts at four. The own row repeats the
    // place and the time without a name.
    EXPECT_THAT(podium(), ElementsAre("Ada", "Bo", "Cy"));
    EXPECT_THAT(listed(), ElementsAre("4 Di 0:04", "5 You " + time, "6 Slow 62:05"));
    EXPECT_EQ(ownRow(), "5 " + time);
    play("back\n wait 0.5\n back\n until scene Home");
}

// The day's time goes to the board once the finished day is stored, and not while it may still be taken back.
TEST_F(DailyScreensTest, TheDaysTimeIsUploadedOnlyOnceTheFinishedDayIsStored) {
    startOnHome(10);
    // Looks for the document under the key the game itself uses, with the dash before the user id.
    const auto uploaded = [] {
        return cloud()
            .read("DailyChallengeStats", std::string(Wednesday) + "-" + globals().userProfile->userId)
            .exists();
    };
    // Opens a connection of its own to the game's database file, so the schema changes without the
    // game taking part.
    const auto dataFile = [&](const std::string& sql) {
        Connection(dataDir() / Constants::DatabaseName, Connection::Access::ReadWrite).executeScript(sql);
    };
    openWeek();
    tap(std::string("onLevelBtnClick:") + Wednesday);
    for (int levelNo = 1; levelNo <= 3; ++levelNo) {
        game().untilScene("Game");
        game().untilBoardReady();
        // Set only now, so that the first two levels are saved normally. The refused insert is on
        // UserProfile, yet the day must not be stored as COMPLETE either: the end of the day is
        // kept as a whole or not at all.
        if (levelNo == 3) {
            dataFile("CREATE TRIGGER refuse BEFORE INSERT ON UserProfile BEGIN SELECT RAISE(ABORT, 'refused'); END");
        }
        game().solve(0.05s);
        if (levelNo < 3) {
            play("until tappable onBtnNextLevel\n tap onBtnNextLevel\n wait 2");
        }
    }
    game().untilText("Your result could not be saved.");
    EXPECT_FALSE(uploaded());
    EXPECT_NE(stored(Wednesday).status, DailyChallengeStatus::COMPLETE);

    // The trigger has to be gone before Retry, which repeats the same save. This time the day is
    // stored and its time uploaded.
    dataFile("DROP TRIGGER refuse");
    tap("Retry");
    game().untilScreen("DCstageCompletionScreen");
    EXPECT_EQ(stored(Wednesday).status, DailyChallengeStatus::COMPLETE);
    EXPECT_TRUE(uploaded());
    // The synced mark gets a second to arrive, as it may follow the upload itself.
    game().wait(1s);
    EXPECT_EQ(stored(Wednesday).isSynced, Status::YES);
}

// In the order of the rows. It picks the day names out of the texts on screen, and its beginning
// is also the expected list.
constexpr std::string_view WeekDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

/// The week's rows as they stand from the top, once the player opens it on this day.
class TheWeekTest : public DailyScreensTest, public testing::WithParamInterface<DateTime> {};

TEST_P(TheWeekTest, ListsItsDaysUpToTodayOneRowADay) {
    const DateTime today = GetParam();
    now_ = today;
    startOnHome(10);
    openWeek();
    std::vector<std::string> listed;
    // Adds the names that are not yet listed, so it can run again after a scroll without repeating
    // rows that are still in view.
    const auto readRows = [&] {
        std::vector<std::pair<float, std::string>> shown;
        for (const SeenNode& seen : seenNodes()) {
            if (std::ranges::count(WeekDays, seen.text()) > 0 && std::ranges::count(listed, seen.text()) == 0) {
                shown.emplace_back(seen.pixelRect().y, seen.text());
            }
        }
        // Pairs sort by their first member, and pixel y grows downwards, so the topmost row comes
        // first.
        std::ranges::sort(shown);
        for (const auto& [y, day] : shown) {
            listed.push_back(day);
        }
    };
    readRows();
    const std::string todaysName = today.format("dddd");
    // Late in the week today may lie below the visible part. The rows read before the scroll stay
    // at the front of the list.
    if (!game().shows(todaysName)) {
        play("scroll " + todaysName + "\n wait 0.5");
        readRows();
    }
    // One past today, because the range leaves out its end. For Wednesday that gives Monday,
    // Tuesday and Wednesday, for Monday only itself.
    const auto untilToday = std::ranges::find(WeekDays, todaysName) + 1;
    EXPECT_EQ(listed, std::vector<std::string>(std::begin(WeekDays), untilToday));
    EXPECT_FALSE(game().shows("Opens"));
    EXPECT_TRUE(game().canTap("onLevelBtnClick:" + today.format("yyyy-MM-dd")));
}

// The Monday is the day the week turns: it lists that day alone.
INSTANTIATE_TEST_SUITE_P(FromMondayToSunday, TheWeekTest,
                         testing::Values(DateTime(2026, 3, 9, 9), DateTime(2026, 3, 4, 9), DateTime(2026, 3, 8, 9)),
                         [](const auto& day) { return day.param.format("dddd"); });

// A taller window keeps the days at their 9:16 height: the banner over them takes what it adds, at 9:20 and on a
// phone taller still, and the list under them keeps the rest as its own.
TEST_F(DailyScreensTest, ATallerWindowGrowsTheBannerAndKeepsTheDays) {
    startOnHome(10);
    openWeek();
    // How far the first day stands under the window's top, and how far apart the days stand.
    const auto measure = [] {
        // World y grows upwards, so the upper edge is max().y. The result of find is used
        // unchecked, which means both day names have to be on screen.
        const auto top = [](std::string_view text) {
            const std::vector<SeenNode> seen = seenNodes();
            return std::ranges::find(seen, text, &SeenNode::text)->rect.max().y;
        };
        return std::pair{engine().canvas().worldRect().max().y - top("Monday"), top("Monday") - top("Tuesday")};
    };
    // The reference, taken before the window changes size.
    const auto [depth, pitch] = measure();
    for (const char* size : {"540x1200", "1080x2520"}) {
        play(fmt::format("size {}\nwait 0.5", size));
        const auto [tallDepth, tallPitch] = measure();
        EXPECT_NEAR(tallPitch, pitch, 1) << size;
        // addedHeight is read after the resize, so it belongs to the size under test. The first
        // day sinks by that amount while the distance between days stays.
        EXPECT_NEAR(tallDepth, depth + Gallery::addedHeight(), 1) << size;
        EXPECT_THAT(tallWindowFaults(), testing::IsEmpty()) << size;
    }
}

TEST_F(DailyScreensTest, ALevelThatCannotBeReadIsLeftWithoutGivingUpTheDay) {
    startOnHome(10);
    // One way out of the level: the script that opens the pause screen, the button that leaves it,
    // and the scene that has to follow.
    struct Way {
        const char* pause;
        const char* out;
        const char* lands;
    };
    for (const Way& way :
         {Way{"tap onBtnBackGameClick", "OnBtnHomeClick", "Home"}, Way{"back", "onBtnExitClick", "DailyChallenges"}}) {
        play("load Home\n wait 1");
        openWeek();
        // Cuts the first level's JSON off after a key, so it cannot be parsed. This comes after
        // openWeek, because an UPDATE changes nothing while the rows do not exist.
        DatabaseManager::instance().dbConn().execute(
            "UPDATE DailyChallengeLevel SET levelDetail = ? WHERE challengeId = ? AND levelNo = 1",
            {R"({"width": 3, "height": )", Wednesday});
        tap(std::string("onLevelBtnClick:") + Wednesday);
        game().untilText("This level cannot be played.");
        play(std::string(way.pause) + "\n until screen PauseScreen");
        tap(way.out);
        game().untilScene(way.lands);
        // Leaving asks no question and the day stays PENDING, which also lets the second way start
        // from the same state.
        EXPECT_FALSE(game().shows("Do you really want to quit the challenge?")) << way.out;
        EXPECT_EQ(stored(Wednesday).status, DailyChallengeStatus::PENDING) << way.out;
    }
}

// A skipped level adds no time, so the day's total would beat every player who solved all three.
TEST_F(DailyScreensTest, ADayFinishedPastALevelThatCannotBeReadIsNotRanked) {
    startOnHome(10);
    // Slower than the two levels played here, so the player would come first if the day were
    // ranked.
    seed(Wednesday, "Slow", 3725);
    openWeek();
    DatabaseManager::instance().dbConn().execute(
        "UPDATE DailyChallengeLevel SET levelDetail = ? WHERE challengeId = ? AND levelNo = 2",
        {R"({"width": 3, "height": )", Wednesday});
    tap(std::string("onLevelBtnClick:") + Wednesday);
    game().untilBoardReady();
    game().solve(0.05s);
    play("until tappable onBtnNextLevel\n tap onBtnNextLevel");
    tap("onBtnSkipUnplayableClick");
    game().untilText("LEVEL 3");
    game().untilBoardReady();
    game().solve(0.05s);
    game().untilScreen("DCstageCompletionScreen");
    // Gives an unwanted upload time to happen, so that its absence below means something.
    game().wait(1s);

    EXPECT_EQ(stored(Wednesday).status, DailyChallengeStatus::COMPLETE);
    EXPECT_FALSE(
        cloud().read("DailyChallengeStats", std::string(Wednesday) + "-" + globals().userProfile->userId).exists());
    // Nor does the day's board give it a place ahead of those who played all three.
    tap("onBtnOk");  // The day's reward.
    tap("onBtnExit");
    play("until scene DailyChallenges\n wait 1.5\n tap Leaderboard\n wait 1.5");
    EXPECT_THAT(podium(), ElementsAre("Slow"));
    EXPECT_EQ(ownRow(), "");

    // Nor is it uploaded or ranked later, when the game starts again and fetches the week.
    play("restart\n until scene Home\n wait 2");
    // After the restart the day is still COMPLETE in the database but has no cloud document, the
    // state in which a late upload could start.
    openWeek();
    play("wait 1.5\n tap Leaderboard\n wait 1.5");
    EXPECT_THAT(podium(), ElementsAre("Slow"));
    EXPECT_EQ(ownRow(), "");
    EXPECT_FALSE(
        cloud().read("DailyChallengeStats", std::string(Wednesday) + "-" + globals().userProfile->userId).exists());
}

TEST_F(DailyScreensTest, ADayWithoutABoardShowsNothingOfTheDayBefore) {
    startOnHome(10);
    openWeek();
    // The player's 60 seconds fall between 30 and 90, hence second place. The podium still names
    // just Ada and Bo, because end() uploads nothing.
    seed(Monday, "Ada", 30);
    seed(Monday, "Bo", 90);
    end(Monday, DailyChallengeStatus::COMPLETE, 60);
    end(Tuesday, DailyChallengeStatus::ABANDONED, 0);
    // Loads the scene again so that the week shows the two days changed above.
    play("load DailyChallenges\n wait 1.5\n tap onRightBtnClick:2026-03-02\n wait 1.5");
    EXPECT_THAT(podium(), ElementsAre("Ada", "Bo"));
    EXPECT_EQ(ownRow(), "2 1:00");

    // The second board is asked for while the first own rank is on its way.
    play("set services.latency=1\n tap BtnPro\n wait 1.5\n tap BtnMaster\n wait 3\n set services.latency=0.05");
    // However the slow answers arrive, one board stands over the week and its own row is still
    // Monday's.
    EXPECT_THAT(game().screens(), ElementsAre("DailyChallengeScreen", "DailyChallengeLBScreen"));
    EXPECT_EQ(ownRow(), "2 1:00");

    // Tuesday was abandoned, so it has no rows and no own place. Anything visible here would be
    // left over from Monday.
    play("back\n wait 0.5\n tap onRightBtnClick:2026-03-03\n wait 1.5");
    EXPECT_THAT(game().screens(), ElementsAre("DailyChallengeScreen", "DailyChallengeLBScreen"));
    EXPECT_THAT(podium(), IsEmpty());
    EXPECT_TRUE(game().shows(NobodyElse));
    EXPECT_EQ(ownRow(), "");
}

TEST_F(DailyScreensTest, AHiddenPlayerIsLeftOffTheDaysBoardButStillHasAPlace) {
    startOnHome(10);
    AppManager::instance().updateHideMeStatus(Status::YES);
    openWeek();
    end(Monday, DailyChallengeStatus::COMPLETE, 60);
    // Loads the scene anew each time, so the second call also asks for the rows written since the
    // first.
    const auto openMonday = [this] {
        play("load DailyChallenges\n wait 1.5\n tap onRightBtnClick:2026-03-02\n wait 1.5");
    };
    openMonday();
    EXPECT_THAT(game().screens(), ElementsAre("DailyChallengeScreen", "DailyChallengeLBScreen"));
    EXPECT_THAT(podium(), IsEmpty());
    EXPECT_TRUE(game().shows(NobodyElse));
    // The place is worked out from the player's own time even though the podium leaves the player
    // out: first while alone, then second once 30 and 90 seconds are there.
    EXPECT_EQ(ownRow(), "1 1:00");

    seed(Monday, "Ada", 30);
    seed(Monday, "Bo", 90);
    openMonday();
    EXPECT_THAT(podium(), ElementsAre("Ada", "Bo"));
    EXPECT_EQ(ownRow(), "2 1:00");
}

// Both are on the podium, so nobody is missing; then one hides, and is on nobody's board, with the time uploaded
// before.
TEST_F(DailyScreensTest, APlayerWhoHidesLeavesEveryonesBoardOfTheDaysPlayedUntilShownAgain) {
    // Starting under another name changes the player but keeps the cloud, so what one uploads the
    // other can see. Ada plays first and hides only after her time is there.
    startOnHome(10, "ada");
    const std::string ada = profile().firstName;
    finishToday();
    play("load Home\n wait 2");
    choosePrivacy("Hide My Data");

    startOnHome(10);
    const std::string me = profile().firstName;
    finishToday();
    openToday();
    EXPECT_THAT(podium(), ElementsAre("You"));
    EXPECT_TRUE(game().shows(NobodyElse));
    // Starts the game again so that the hidden row also stays away from a board loaded afresh.
    game().restart();
    game().awaitStartUp();
    play("load DailyChallenges\n wait 1.5");
    openToday();
    EXPECT_THAT(podium(), ElementsAre("You"));

    // Ada's own view while hidden: the other player is listed and she is not, but she still has a
    // place in her own row.
    startOnHome(10, "ada");
    openWeek();
    openToday();
    EXPECT_THAT(podium(), ElementsAre(me));
    EXPECT_NE(ownRow(), "");
    play("load Home\n wait 2");
    choosePrivacy("Show My Data");

    startOnHome(10);
    openWeek();
    openToday();
    // In any order, since either of the two played times may be the shorter one.
    EXPECT_THAT(podium(), testing::UnorderedElementsAre("You", ada));
    EXPECT_FALSE(game().shows(NobodyElse));
}

// The time is uploaded online, the choice is made offline, and nothing is chosen again afterwards.
// Opening the week and the board gives the pending choice its chance to reach the cloud before the
// other player looks.
TEST_F(DailyScreensTest, AChoiceToHideMadeOfflineReachesTheUploadedTimesOnceOnline) {
    startOnHome(10, "ada");
    finishToday();
    play("load Home\n wait 2\n set online=false");
    choosePrivacy("Hide My Data");
    play("set online=true");
    openWeek();
    openToday();

    startOnHome(10);
    finishToday();
    openToday();
    EXPECT_THAT(podium(), ElementsAre("You"));
}

TEST_F(DailyScreensTest, ABoardThatNamesNoDayShowsTodayOverTheList) {
    startOnHome(10);
    seed(Wednesday, "Ada", 30);
    landOn("Weekly_LB");
    EXPECT_THAT(game().screens(), ElementsAre("DailyChallengeScreen", "DailyChallengeLBScreen"));
    EXPECT_THAT(podium(), ElementsAre("Ada"));
    play("back\n wait 0.5\n tap onBtnLastWeekLBClick\n wait 1.5");
    EXPECT_TRUE(game().shows("Weekly Leaderboard"));
    EXPECT_THAT(podium(), ElementsAre("Ada"));

    // An unknown panel name opens the week alone, and offline no board is left over the list
    // either.
    landOn("elsewhere");
    EXPECT_THAT(game().screens(), ElementsAre("DailyChallengeScreen"));
    play("set online=false");
    landOn("Daily_LB");
    play("tap onBtnWeeklyLBClick\n wait 0.5");
    EXPECT_THAT(game().screens(), ElementsAre("DailyChallengeScreen"));
}

// The network is off from the very start, so no week has been fetched before. Going offline later
// would leave one stored.
TEST_F(DailyScreensTest, WithNoWeekAndNoNetworkTheErrorLeadsHome) {
    startOnHome(10, "player", {"online=false"});
    play(
        "load DailyChallenges\n until text Connectivity Issue\n until tappable onBtnOK\n tap onBtnOK\n until scene "
        "Home");
}

}  // namespace
}  // namespace pellow::test
