// A screen whose saved game refuses what it opens with says so, rather than blame the network or show an empty list,
// and leads the player out of it. A tap whose write it refuses says so too, rather than act as if it were done.

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "base/Log.h"
#include "base/Strings.h"
#include "colorrace/ColorRaceService.h"
#include "drive/Sight.h"
#include "model/Constants.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "model/records/Config.h"
#include "model/records/Profile.h"
#include "model/records/Rewards.h"
#include "platform/Cloud.h"
#include "platform/Prefs.h"
#include "platform/local/LocalPlatform.h"
#include "platform/local/LocalRemoteConfig.h"
#include "play/PlayTest.h"
#include "services/AppManager.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"

namespace pellow::test {
namespace {

using ::testing::ElementsAreArray;

struct Refusal {
    std::string name;
    /// Played on Home before the game quits, to have the saved game hold what the screen needs.
    std::string before;
    /// Run on the saved game while the game is closed: the trigger that refuses, and what it needs beside.
    std::string refuse;
    /// From Home, as a player.
    std::string open;
    std::string said;
    /// Where OK leads.
    std::string scene;
    std::vector<std::string> screens;
    /// Answers the same before the screen opens and after it has been left.
    std::string kept;
    /// Set up once the game runs again.
    std::function<void()> prepare = [] {};
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

std::string refused(std::string_view change, std::string_view table) {
    return fmt::format("CREATE TRIGGER refuse BEFORE {} ON {} BEGIN SELECT RAISE(ABORT, 'refused'); END;", change,
                       table);
}

/// Keeps the table's rows but fails every read of it, as a damaged file does.
std::string unreadable(std::string_view table) {
    return fmt::format(
        "ALTER TABLE {0} RENAME TO {0}Kept; CREATE VIEW {0} AS SELECT * FROM {0}Kept WHERE json('{{') IS NOT NULL;",
        table);
}

std::string notShown(std::string_view what) {
    return fmt::format("The saved game could not be read or changed, so {} cannot be shown.", what);
}

const Refusal Refusals[] = {
    {.name = "Achievements",
     .refuse = refused("INSERT", "Achievement"),
     .open = "tap onBtnAchievements",
     .said = notShown("the achievements"),
     .scene = "Home",
     .kept = "SELECT count(*) FROM Achievement"},
    {.name = "DailyChallenges",
     .refuse = refused("INSERT", "DailyChallengeDef"),
     .open = "tap onBtnDailyChallengesClick",
     .said = notShown("the daily challenges"),
     .scene = "Home",
     .kept = "SELECT count(*) FROM DailyChallengeDef"},
    {.name = "UnreadableDailyChallenges",
     .refuse = unreadable("DailyChallengeDef"),
     .open = "tap onBtnDailyChallengesClick",
     .said = notShown("the daily challenges"),
     .scene = "Home",
     .kept = "SELECT count(*) FROM DailyChallengeDefKept"},
    {.name = "Tournament",
     .refuse = refused("INSERT", "Tournament"),
     .open = "tap onBtnTournamentClick",
     .said = notShown("the tournament"),
     .scene = "Home",
     .kept = "SELECT count(*) FROM Tournament"},
    // The new levels are not kept, and there are none stored to play instead.
    {.name = "NewTournamentLevels",
     .refuse = refused("INSERT", "TournamentLevel"),
     .open = "tap onBtnTournamentClick\nuntil screen Help\nback\ntap onBtnPlayClick",
     .said = notShown("the tournament's levels"),
     .scene = "Tournament",
     .screens = {"TournamentMenu"},
     .kept = "SELECT count(*) FROM TournamentLevel"},
    // The stored levels are there, but their locks cannot be brought up to date.
    {.name = "StoredTournamentLevels",
     .before = "tap onBtnTournamentClick\nuntil screen Help\nback\ntap onBtnPlayClick\nuntil scene Levels",
     .refuse = refused("UPDATE", "TournamentLevel"),
     .open = "tap onBtnTournamentClick\ntap onBtnPlayClick",
     .said = notShown("the tournament's levels"),
     .scene = "Tournament",
     .screens = {"TournamentMenu"},
     .kept = "SELECT group_concat(isLocked) FROM TournamentLevel"},
    // A day taken is marked on the calendar each time it opens.
    {.name = "DailyRewards",
     .refuse = "UPDATE UserProfile SET lastDRAvailedID = 20260301, lastDRAvailedDT = '2026-03-01 09:00:00';" +
               refused("UPDATE", "DailyRewardDef"),
     .open = "tap onBtnDailyReward",
     .said = notShown("the daily rewards"),
     .scene = "Home",
     .kept = "SELECT group_concat(isAvailed) FROM DailyRewardDef"},
    // A month that begins writes its days.
    {.name = "DailyRewardsOfANewMonth",
     .refuse = "DELETE FROM DailyRewardDef;" + refused("INSERT", "DailyRewardDef"),
     .open = "tap onBtnDailyReward",
     .said = notShown("the daily rewards"),
     .scene = "Home",
     .kept = "SELECT count(*) FROM DailyRewardDef"},
    // The items that the remote configuration brings are the only ones the shop would have, as it offers no video.
    {.name = "Shop",
     .refuse = "DELETE FROM IAPProductDef; UPDATE FeaturesConfig SET tag3 = '0' WHERE type = 0;" +
               refused("INSERT", "IAPProductDef"),
     .open = "tap tabShop",
     .said = notShown("the shop"),
     .scene = "Home",
     .kept = "SELECT count(*) FROM IAPProductDef",
     .prepare =
         [] {
             platform::LocalPlatform::instance().localRemoteConfig().publish(
                 "Android_Shop_Live", [](const auto&, auto) { return R"([{"productId":"hints","type":50}])"; });
             platform::remoteConfig().fetchAndActivate({});
         }},
    {.name = "UnreadableShop",
     .refuse = unreadable("IAPProductDef"),
     .open = "tap tabShop",
     .said = notShown("the shop"),
     .scene = "Home",
     .kept = "SELECT group_concat(productId) FROM IAPProductDefKept"},
};

class Refusing : public PlayTest {
protected:
    /// Driver commands, one a line, of which each tap waits until it can be made.
    void playWaiting(std::string_view commands) {
        for (const std::string& command : split(commands, "\n")) {
            if (command.starts_with("tap ")) {
                tap(command.substr(4));
            } else if (!command.empty()) {
                play(command);
            }
        }
    }
};

class RefusedSavedGame : public Refusing, public testing::WithParamInterface<Refusal> {
protected:
    /// Plays until the player is told of the refusal.
    void refuseAndOpen(const Refusal& refusal) {
        startOnHome(5);
        playWaiting(refusal.before);
        game().quit();
        Connection(dataDir() / Constants::DatabaseName, Connection::Access::ReadWrite).executeScript(refusal.refuse);
        start().awaitStartUp();
        refusal.prepare();
        game().load("Home");
        kept_ = DatabaseManager::instance().dbConn().texts(refusal.kept);

        playWaiting(refusal.open);
        game().untilText(refusal.said);
    }

    std::vector<std::string> kept_;
};

TEST_P(RefusedSavedGame, SaysSoAndLeadsOut) {
    const Refusal& refusal = GetParam();
    refuseAndOpen(refusal);
    EXPECT_FALSE(game().shows(Texts::noInternetMsg));
    tap("OK");
    game().untilScene(refusal.scene);
    // Past the loader that Home keeps under the achievements for a while.
    game().wait(3s);
    EXPECT_THAT(game().screens(), ElementsAreArray(refusal.screens));
    EXPECT_EQ(DatabaseManager::instance().dbConn().texts(refusal.kept), kept_);
}

// Once the saved game takes the new items again, the next opening shows them, rather than half a day later.
TEST_F(RefusedSavedGame, ShopThatWasRefusedTakesItsItemsAtTheNextOpening) {
    refuseAndOpen(*std::ranges::find(Refusals, "Shop", &Refusal::name));
    tap("OK");
    game().untilScene("Home");
    DatabaseManager::instance().dbConn().executeScript("DROP TRIGGER refuse");
    tap("tabShop");
    game().untilTappable("onListViewBtnClick:hints");
    EXPECT_THAT(DatabaseManager::instance().dbConn().texts("SELECT productId FROM IAPProductDef"),
                ElementsAreArray({"hints"}));
}

INSTANTIATE_TEST_SUITE_P(Screens, RefusedSavedGame, testing::ValuesIn(Refusals),
                         [](const auto& info) { return info.param.name; });

/// Refuses a profile whose coins or hints differ from those stored, and so lets its other changes through.
const std::string RefusedPay =
    "CREATE TRIGGER refuse BEFORE INSERT ON UserProfile WHEN EXISTS (SELECT 1 FROM UserProfile WHERE coins <> "
    "NEW.coins OR remainingHints <> NEW.remainingHints) BEGIN SELECT RAISE(ABORT, 'refused'); END;";

const std::string DaysClaimed = "SELECT group_concat(isAvailed) FROM DailyRewardDef";

// A tap whose write the saved game refuses says so and leaves everything as it was: nothing paid, nothing taken, and
// the screen still takes taps.
struct RefusedTap {
    std::string name;
    std::vector<std::string> settings;
    DateTime now{2026, 3, 2, 9};
    int levels = 12;
    /// Run on the saved game while the game runs, before the screen opens.
    std::function<void()> prepare = [] {};
    std::string refuse = RefusedPay;
    /// From Home, as a player, up to the tap.
    std::string open = "tap onBtnDailyReward";
    std::string tap;
    std::string said;
    /// Beside the coins and the hints, answers the same before the tap and after it, when set.
    std::string kept;
    /// A stored setting that the tap leaves as it was, when set.
    std::string setting;
    /// The claims that the profile counts, of daily rewards and achievements, that the tap adds once it is stored.
    int counted = 1;
    /// A part that the screen shows before the tap, and again once the player has been told, when set.
    std::string shownAgain;
};

void PrintTo(const RefusedTap& refusal, std::ostream* out) {
    *out << refusal.name;
}

std::string notChanged(std::string_view what) {
    return fmt::format("The saved game could not be changed, so {}.", what);
}

void completeAchievement() {
    DatabaseManager& database = DatabaseManager::instance();
    FeaturesConfig row = database.GetFeaturesConfig(FeaturesTypes::Achievement).value();
    row.tag1 = R"({"Achievement": [{"id": 1, "type": 10, "title": "Only", "target": 10, "reward": 3}]})";
    database.SaveFeaturesConfig(row);
    database.dbConn().deleteAll<Achievement>();
    AppManager::instance().SetUpAchievements();
    Achievement achievement = database.GetAchievementById(1).value();
    achievement.isCompleted = Status::YES;
    database.updateAchievement(achievement);
}

/// A race won in first place, whose prize waits on a board that has been seen.
void winRace() {
    ColorRaceService& race = ColorRaceService::instance();
    race.TryJoinRun();
    while (race.IsRacing()) {
        race.DebugAwardStep(9'000);
    }
    race.MarkCohortRevealed();
    race.MarkProgressSeen();
}

/// A player with these lives, waiting for the next, and the coins to buy the rest.
std::function<void()> withLives(int lives) {
    return [lives] {
        AppManager::instance().editProfile([&](UserProfile& player) {
            player.lives = lives;
            player.coins = 1'000;
        });
        AppManager::instance().checkAndUpdateUserLifes();
    };
}

const std::string RefusedLives =
    "CREATE TRIGGER refuse BEFORE INSERT ON UserProfile WHEN EXISTS (SELECT 1 FROM UserProfile WHERE lives <> "
    "NEW.lives) BEGIN SELECT RAISE(ABORT, 'refused'); END;";

const RefusedTap RefusedTaps[] = {
    {.name = "AchievementClaim",
     .prepare = completeAchievement,
     .refuse = "CREATE TRIGGER refuse BEFORE INSERT ON Achievement WHEN NEW.isAvailed > 0 "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
     .open = "tap onBtnAchievements",
     .tap = "onBtnClaimClick:1",
     .said = notChanged("the achievement was not claimed"),
     .kept = "SELECT isAvailed FROM Achievement"},
    // The claim is stored, but not the hints that it pays.
    {.name = "AchievementHints",
     .prepare = completeAchievement,
     .open = "tap onBtnAchievements",
     .tap = "onBtnClaimClick:1",
     .said = notChanged("the achievement was not claimed"),
     .kept = "SELECT isAvailed FROM Achievement"},
    {.name = "DailyRewardClaim",
     .tap = "OnClaimClick",
     .said = notChanged("the reward was not claimed"),
     .kept = DaysClaimed},
    // The video has been watched, but what it doubles is not kept.
    {.name = "DailyRewardDoubled",
     .tap = "OnClaim2XClick",
     .said = notChanged("the reward was not claimed"),
     .kept = DaysClaimed},
    // A week of days claimed opens the first chest.
    {.name = "DailyRewardChest",
     .now = {2026, 3, 8, 9},
     .prepare = [] { prefs().setString("DRClaimedDays_2026_3", "1,2,3,4,5,6,7"); },
     .tap = "OnChestClick:7",
     .said = notChanged("the chest was not opened"),
     .counted = 0},
    {.name = "OlderDailyReward",
     .settings = {"ui.olderDailyReward=true"},
     .tap = "onBtnDailyRewardClick:1",
     .said = notChanged("the reward was not claimed"),
     .kept = DaysClaimed,
     .shownAgain = "hand"},
    {.name = "RacePrize",
     .levels = 25,
     .prepare = winRace,
     .open = "tap OpenEventScreen\ntap ShowResult",
     .tap = "OnTap",
     .said = notChanged("the reward was not claimed"),
     .setting = "ColorRace_State",
     .counted = 0},
    // Full lives would stop the wait for the next one.
    {.name = "BoughtLives",
     .settings = {"ui.bannerHome=true"},
     .prepare = withLives(3),
     .open = "tap onBtnLifeClick",
     .tap = "OnBtnBuyLife",
     .said = notChanged("the lives were not bought"),
     .kept = "SELECT lives FROM UserProfile",
     .setting = "LifeUnlockTime",
     .counted = 0},
    // The video has been watched, but not the life that it gives, which would fill the lives.
    {.name = "VideoLife",
     .settings = {"ui.bannerHome=true"},
     .prepare = withLives(4),
     .refuse = RefusedLives,
     .open = "wait 2\ntap onBtnLifeClick",
     .tap = "onBtnVideoAdClick",
     .said = notChanged("the life was not given"),
     .kept = "SELECT lives FROM UserProfile",
     .setting = "LifeUnlockTime",
     .counted = 0},
};

class RefusedTapTest : public Refusing, public testing::WithParamInterface<RefusedTap> {};

TEST_P(RefusedTapTest, SaysSoAndChangesNothing) {
    const RefusedTap& refusal = GetParam();
    now_ = refusal.now;
    startOnHome(refusal.levels, "player", refusal.settings);
    refusal.prepare();
    Connection& db = DatabaseManager::instance().dbConn();
    const auto kept = [&] {
        std::vector<std::string> texts =
            db.texts("SELECT coins || ' coins ' || remainingHints || ' hints' FROM UserProfile");
        if (!refusal.kept.empty()) {
            std::ranges::copy(db.texts(refusal.kept), std::back_inserter(texts));
        }
        if (!refusal.setting.empty()) {
            texts.push_back(prefs().getString(refusal.setting));
        }
        return texts;
    };
    const auto claims = [&] { return std::stoi(db.texts("SELECT drCount + noOfAchievements FROM UserProfile").at(0)); };
    const std::vector<std::string> before = kept();
    const int claimsBefore = claims();
    db.executeScript(refusal.refuse);
    playWaiting(refusal.open);
    tap(refusal.tap);
    game().untilText(refusal.said);
    tap("OK");
    game().until([&] { return !game().shows(refusal.said); }, "the dialog to close");
    EXPECT_EQ(kept(), before);
    if (!refusal.shownAgain.empty()) {
        const auto shown = [&] {
            return std::ranges::any_of(seenNodes(),
                                       [&](const SeenNode& seen) { return seen.name() == refusal.shownAgain; });
        };
        game().until(shown, refusal.shownAgain + " to be shown again");
    }
    // Once the saved game takes it again, the same tap does what it should.
    db.executeScript("DROP TRIGGER refuse");
    tap(refusal.tap);
    game().until([&] { return kept() != before; }, "the tap to be stored");
    // Counted once: what the refused tap had counted in play went back with it, rather than out with the next save.
    EXPECT_EQ(claims(), claimsBefore + refusal.counted);
}

INSTANTIATE_TEST_SUITE_P(Taps, RefusedTapTest, testing::ValuesIn(RefusedTaps),
                         [](const auto& info) { return info.param.name; });

// A life that comes back while the saved game refuses it stays to come, with the wait that earned it, until a check can
// store both.
TEST_F(Refusing, ALifeThatComesBackIsStoredWithItsWaitOrNotAtAll) {
    startOnHome(12, "player", {"ui.bannerHome=true"});
    withLives(3)();
    const TimeSpan interval = std::chrono::minutes(globals().lifeUnlockInterval);
    prefs().setDate("LifeUnlockTime", DateTime::now() - interval - 1s);
    const std::optional<DateTime> waited = prefs().getDate("LifeUnlockTime");
    Connection& db = DatabaseManager::instance().dbConn();
    db.executeScript(RefusedLives);
    // Home and the dialog over it check every second: the refusal is told once, not at each check.
    int errors = 0;
    const Owner listening;
    Log::instance().setForced(true);
    Log::instance().onMessage.connect(
        listening, [&errors](LogLevel level, const std::string&) { errors += level == LogLevel::Error ? 1 : 0; });
    tap("onBtnLifeClick");
    game().wait(2.5s);
    Log::instance().setForced(false);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(globals().userProfile->lives, 3);
    EXPECT_THAT(db.texts("SELECT lives FROM UserProfile"), ElementsAreArray({"3"}));
    EXPECT_EQ(prefs().getDate("LifeUnlockTime"), waited);

    db.executeScript("DROP TRIGGER refuse");
    game().wait(1.5s);
    EXPECT_THAT(db.texts("SELECT lives FROM UserProfile"), ElementsAreArray({"4"}));
    EXPECT_EQ(prefs().getDate("LifeUnlockTime"), *waited + interval);
}

}  // namespace
}  // namespace pellow::test
