/*
 * Runs the built-in scenarios as a whole and checks the runner itself. It must shield them from
 * developer overrides, restore those afterwards, and carry on past a scenario that fails.
 */
#include "colorrace/RaceTest.h"

namespace pellow::ColorRaceScenarioTests {
namespace {

using ScenarioSuite = RaceTest;

TEST_F(ScenarioSuite, PassesWhateverTheDeveloperHasSetAndPutsThatBack) {
    core.overrides.Cohort = CohortMode::AllFast;
    core.overrides.Pin({9, 9, 9, 9}, {});

    const Result result = RunAll();

    EXPECT_TRUE(result.AllPassed()) << result.ToString();
    EXPECT_EQ(result.passed, 67);
    EXPECT_EQ(core.overrides.Describe(), "AllFast + pinned standings");
    EXPECT_TRUE(core.log.wantsDetails());
}

TEST_F(ScenarioSuite, ReportsEachFailureInItsPlaceAndGoesOn) {
    // A scenario fails by returning a text or by throwing. The report prints the returned text as
    // it is, and an exception as its type and message.
    const Result result =
        RunAll({[] { return "too wide"; }, []() -> std::string { throw std::out_of_range("no page"); }});

    EXPECT_THAT(result.ToString(), testing::StartsWith("Color Race scenarios: 67 passed, 2 failed\n  PASS  New level"));
    EXPECT_THAT(result.lines.at(18), testing::EndsWith("resize and reopening\n          too wide"));
    EXPECT_THAT(result.lines.at(19), testing::EndsWith("world units\n          out_of_range: no page"));
}

}  // namespace
}  // namespace pellow::ColorRaceScenarioTests
