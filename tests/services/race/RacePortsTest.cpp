/*
 * Checks the adapters between the race and the rest of the game: finished levels, coins, the
 * profile, recordings and opponent packs. The tests start the whole game and then either report
 * levels or build an adapter of their own. A newly built adapter sees what the game has done,
 * since the data lies in the shared preferences, database and document store and not in the
 * adapter.
 */
#include <nlohmann/json.hpp>

#include "platform/local/LocalDocumentStore.h"
#include "services/race/GameAdapters.h"
#include "services/race/RaceFixture.h"
#include "services/race/VemmosColorRaceOpponentPacks.h"
#include "services/race/VemmosColorRacePaceHistory.h"
#include "services/race/VemmosColorRaceRecordingSink.h"

namespace pellow::test {
namespace {

using Recordings = VemmosColorRaceRecordingSink;
using RacePorts = RaceFixture;

// The average of 3 is wrong on purpose, as the paces 0.5 and 1.5 average 1. This shows which of
// them a reader goes by.
ColorRaceRecording recordingOf(std::string userId, int category = 0, std::string eventId = "w1") {
    return {.userId = std::move(userId),
            .eventId = std::move(eventId),
            .attemptId = "a",
            .category = category,
            .paces = {0.5f, 1.5f},
            .avgPace = 3};
}

TEST_F(RacePorts, OnlyNewlySolvedLevelsAreStepsAndPaceSamples) {
    startRace();
    race().TryJoinRun();
    // With 25 levels completed, this solves level 26. The skip then uses up level 27, and the last
    // one solved is 28.
    solveLevel(12'345);
    solveLevel(2'000, true);
    EXPECT_EQ(race().LastDecision(), StepDecision::SkipNotCounted);
    // Level 20 lies below the 25 completed ones and is reported as solved before, so it is a
    // replay.
    ColorRaceBootstrap::ReportLevelCompleted(20, 1, false, true, 0, -1);
    EXPECT_EQ(race().LastDecision(), StepDecision::Replay);
    solveLevel(8'000);
    EXPECT_EQ(race().PlayerSteps(), 2);
    // 12'345 and 8'000 add up to this. The skip's 2'000 are left out, as they are from the history
    // below, which lists the newest first.
    EXPECT_EQ(race().PlayerCumulativePlayMs(), 20'345);
    run();
    EXPECT_EQ(logged("analytics", "color_race_level_progress"), 2);

    VemmosColorRacePaceHistory history;
    EXPECT_EQ(toJsonText(history.RecentCompletions(2)),
              R"([{"levelId":28,"playMs":8000},{"levelId":26,"playMs":12345}])");
    // Without a history, the database's whole seconds stand in.
    prefs().setString(history.Key(), "damaged");
    // Level 28 took exactly 8 seconds, so whole seconds give the same 8'000. Level 26 would lose
    // its 345 milliseconds.
    EXPECT_EQ(toJsonText(history.RecentCompletions(1)), R"([{"levelId":28,"playMs":8000}])");
}

TEST_F(RacePorts, ALevelWithoutExactTimesCountsItsWholeSecondsAndASkipCountsAsOne) {
    startRace();
    race().TryJoinRun();
    const int level = race().CurrentCampaignLevel();
    // The last argument of -1 means that no milliseconds are known, so 42 seconds count as 42'000.
    ColorRaceBootstrap::ReportLevelCompleted(level, 42, false, false, 0, -1);
    EXPECT_EQ(race().PlayerCumulativePlayMs(), 42'000);
    // A negative time still earns the step but adds nothing to the total.
    ColorRaceBootstrap::ReportLevelCompleted(level + 1, -5, false, false, 0, -1);
    EXPECT_EQ(race().PlayerSteps(), 2);
    EXPECT_EQ(race().PlayerCumulativePlayMs(), 42'000);

    // Skipping a solved level earns nothing either way, but it still uses up one of the league's skips.
    ColorRaceBootstrap::ReportLevelCompleted(3, 10, true, true, 0, -1);
    EXPECT_EQ(race().LastDecision(), StepDecision::Replay);
    EXPECT_EQ(race().DebugState().skipsUsedThisLeague, 1);
}

TEST_F(RacePorts, TheNextLevelIsTheFirstUnsolvedOneUntilTheCampaignEnds) {
    startRace();
    const VemmosColorRaceLevelData levels(std::nullopt);
    struct Case {
        int completed;
        int from;
        int next;
    };
    // The answer is the larger of the asked level and the one after the completed ones: 50
    // completed, asked from 30, gives 51. Level 4440 is the last, and after it the answer is -1.
    for (const Case& c : {Case{10, 30, 30}, Case{50, 30, 51}, Case{4439, 1, 4440}, Case{4440, 1, -1}}) {
        profile().normalGameLevelsCompleted = c.completed;
        EXPECT_EQ(levels.NextUncompletedLevel(c.from), c.next) << c.completed << " completed, from " << c.from;
        EXPECT_EQ(levels.HasUncompletedLevels(), c.next > 0);
    }
    EXPECT_EQ(levels.MedianSeconds(7), 60);
}

TEST_F(RacePorts, CoinsAreSpentDownToNothingButNotBelow) {
    startRace();
    VemmosColorRaceRewardSink wallet;
    const int coins = wallet.Coins();
    EXPECT_FALSE(wallet.TrySpendCoins(coins + 1, "entry"));
    // The refused spending took nothing, or the full amount could not be spent now.
    EXPECT_TRUE(wallet.TrySpendCoins(coins, "entry"));
    EXPECT_EQ(database().GetUserProfile()->coins, 0);
}

TEST_F(RacePorts, WipingTheProfileEndsItsRace) {
    startRace();
    race().TryJoinRun();
    solveLevel();
    database().onProfileReset.emit();
    // The race is looked at only after the reset has been announced and the start-up has run
    // again.
    statusOf([](auto done) { app().appStartUp(done); });
    EXPECT_EQ(race().Phase(), ColorRacePhase::Available);
    EXPECT_EQ(race().PlayerSteps(), 0);
}

TEST_F(RacePorts, ARecordingIsNamedSafelyAndReadBackOnlyIfItIsFit) {
    ColorRaceRecording recording = recordingOf("ab.cd");
    recording.leagueIndex = 2;
    recording.attemptId = "x y";
    // User, event, league and attempt are joined by underscores, and dots, spaces and slashes
    // become underscores too.
    EXPECT_EQ(Recordings::DocumentIdFor(recording), "ab_cd_w1_2_x_y");
    // A missing event is written as "unknown", and "id" is put before a name that would begin with
    // underscores. Without an attempt there is no name at all.
    EXPECT_EQ(Recordings::DocumentIdFor({.userId = "..", .attemptId = "//"}), "id___unknown_0___");
    EXPECT_FALSE(Recordings::DocumentIdFor({.userId = "u"}));

    const auto read = [&](const Json& changes, bool debug = false) {
        Json data = Recordings::Serialize(recording);
        // A merge patch removes a member when its new value is null, so the league below is
        // missing, not null. The data is serialized anew for each call, so changes do not add up.
        data.merge_patch(changes);
        return Recordings::TryRead({"id", std::make_shared<Json>(data)}, debug);
    };
    EXPECT_EQ(read(Json::object()).value().avgPace, 1);
    EXPECT_FALSE(read({{"leagueIndex", nullptr}}).value().hasLeague);
    // One pace of zero spoils the whole recording.
    EXPECT_FALSE(read({{"paces", {1, 0}}}));
    EXPECT_FALSE(read({{"paces", "fast"}}));
    EXPECT_FALSE(read({{"eventId", "DEV_1"}}));
    EXPECT_FALSE(read({{"isTestRecording", true}}));
    EXPECT_TRUE(read({{"isTestRecording", true}}, true));
}

TEST_F(RacePorts, APackSamplesTwoCategoriesAndSurvivesAFailedRefresh) {
    startRace();
    // Sixteen per category is more than the pack takes from either one, so the shares below come
    // from the choice and not from a shortage.
    for (int i = 0; i < 16; ++i) {
        for (const int category : {0, 1, 2}) {
            Recordings().Submit(recordingOf(fmt::format("c{}-{}", category, i), category));
        }
    }
    VemmosColorRaceOpponentPacks packs;
    packs.RequestRefresh(2, 60);
    run(2s);
    const auto fromCategory = [&](const char* prefix) {
        return std::ranges::count_if(packs.Load(2)->opponents,
                                     [&](const auto& opponent) { return opponent.sourceUserId.starts_with(prefix); });
    };
    // 13 and 7 make up the full pack of 20, which leaves none for category 0.
    EXPECT_EQ(fromCategory("c2"), 13);
    EXPECT_EQ(fromCategory("c1"), 7);

    local().set("online", "false");
    packs.RequestRefresh(2, 60);
    EXPECT_TRUE(packs.Describe(2).ends_with(", fetching"));
    run();
    // A new object knows only what is cached, so equal descriptions mean that the failed refresh
    // has ended and changed nothing.
    EXPECT_EQ(packs.Describe(2), VemmosColorRaceOpponentPacks().Describe(2));
    EXPECT_TRUE(packs.Describe(2).starts_with("category 2: 20 recordings (20 fast, 0 middle, 0 slow), 0h old"));

    ColorRaceBootstrap::setUsingDebugConfig(true);
    // While the debug calendar is in use, no pack is handed out.
    EXPECT_FALSE(packs.Load(2));
    ColorRaceBootstrap::setUsingDebugConfig(false);
    packs.ClearCache(2);
    EXPECT_EQ(packs.Describe(2), "category 2: nothing cached");
}

}  // namespace
}  // namespace pellow::test
