/*
 * Pins down what the race configuration answers for good data, damaged data and values on a
 * boundary. A config is loaded, built by the fixture or constructed in place, sometimes altered,
 * and then read through its lookup methods. Unusable values are expected to give way to usable
 * ones at lookup, so callers need no checks of their own.
 */
#include "colorrace/RaceTest.h"

namespace pellow::ColorRaceScenarioTests {
namespace {

using Config = RaceTest;

TEST_F(Config, ThePackagedOneHasThreeLeaguesAndCoversTheCampaign) {
    const auto config = ColorRaceConfig::loadPackaged().value();
    ASSERT_EQ(config.LeagueCount(), 3);
    EXPECT_EQ(config.TargetStepsFor(2), 30);
    EXPECT_EQ(config.RewardFor(1, 3), 200);
    EXPECT_EQ(config.leagues[1].accentColor, Color::hex(0x2CCA90));
    EXPECT_EQ(config.identityAt(-1).avatarId, "avatar_07");
    const auto& curve = config.medianCurve.value();
    EXPECT_EQ(curve.levels.size(), curve.seconds.size());
    EXPECT_TRUE(std::ranges::is_sorted(curve.levels));
    EXPECT_EQ(curve.FirstLevel(), 1);
    EXPECT_EQ(curve.LastLevel(), 4440);
}

TEST_F(Config, RemoteValuesHoldOnlyWhereTheyAreSetAndSound) {
    const auto config = ports.BuildConfig();
    // The zero target and empty rewards for "blue" are ignored, so league 0 keeps 3 steps and
    // 300/100. For "green" a lead of 0 is a real value and is kept, and its single reward leaves
    // rank 2 with 0.
    config->ApplyRemoteOverrides(R"({"entryCost": 70, "leagueOverrides": [null,
        {"leagueId": "blue", "targetSteps": 0, "placementRewards": []},
        {"leagueId": "green", "targetSteps": 9, "maxOpponentLeadSteps": 0, "placementRewards": [5]}]})");
    // This text lacks its closing brace. It must log one message and leave the earlier entry cost
    // of 70 alone.
    config->ApplyRemoteOverrides(R"({"entryCost": 1)");
    config->uncappedRoles[2].extraMinutes[2] = 0.1f;

    EXPECT_EQ(config->entryCost, 70);
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("could not be parsed")));
    const auto league = [&](int index) {
        return std::vector{config->TargetStepsFor(index), config->MaxLeadFor(index), config->RewardFor(index, 1),
                           config->RewardFor(index, 2)};
    };
    EXPECT_THAT(league(0), testing::ElementsAre(3, 3, 300, 100));
    EXPECT_THAT(league(1), testing::ElementsAre(9, 0, 5, 0));
    EXPECT_THAT(league(3), testing::ElementsAre(0, 2, 0, 0));
    EXPECT_EQ(config->UncappedRole(2).extraMinutes[2], 30);
}

TEST_F(Config, BandsAndCurvesAreExactAtTheirEdges) {
    const ColorRaceConfig config;
    EXPECT_EQ(config.StaggerRangeFor(500).y, 20);
    EXPECT_EQ(config.StaggerRangeFor(501).y, 60);
    // The upper edge belongs to the lower bucket: 0.875 is still 0, while 0.876 is already 1.
    for (const auto& [pace, bucket] : {std::pair(0.875f, 0), {0.876f, 1}, {1.2f, 2}}) {
        EXPECT_EQ(config.BucketForPace(pace), bucket) << pace;
    }
    const ColorRaceMedianCurve curve{{10, 20, 30}, {20, 40, 10}};
    // Between points the curve is linear: level 15 lies halfway from 20 to 40 seconds, giving 30,
    // and level 25 halfway from 40 down to 10, giving 25. Outside the points the nearest end
    // answers.
    for (const auto& [level, seconds] : {std::pair(3, 20), {15, 30}, {20, 40}, {25, 25}, {99, 10}}) {
        EXPECT_EQ(curve.Evaluate(level), seconds) << level;
    }
    // A level listed twice answers the point that the search meets first.
    EXPECT_EQ((ColorRaceMedianCurve{{10, 20, 20, 30}, {10, 20, 40, 50}}.Evaluate(20)), 20);
    EXPECT_EQ(ColorRaceMedianCurve{}.Evaluate(1), 60);
}

}  // namespace
}  // namespace pellow::ColorRaceScenarioTests
