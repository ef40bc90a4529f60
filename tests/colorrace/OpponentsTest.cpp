/*
 * Covers how opponents are chosen, timed and shown. A cohort request goes to a provider, which
 * fills the seats from recordings in a pack or simulates them from the seed; the simulator then
 * turns step times into timelines and schedules. Because a seed must reproduce the same race,
 * several tests compare exact figures. The others cover identity clashes, crowding, stale or
 * damaged packs, extreme tuning and the rate of diagnostic lines.
 */
#include "colorrace/RaceTest.h"
#include "colorrace/opponents/ColorRaceRandom.h"

namespace pellow::ColorRaceScenarioTests {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class Opponents : public RaceTest {
protected:
    Rig rig = ports.BuildRig();
    CohortRequest request{.seed = 5, .targetSteps = 3, .levelIds = levelsUpTo(3), .opponentCount = 4};
};

TEST_F(Opponents, TheHashThatStoredRacesDependOnDoesNotChange) {
    // A different hash would give a stored seed different opponents, so a race already under way
    // would change when it is loaded.
    EXPECT_EQ(ColorRaceRandom::Mix(1), 0x688990C0);
    // The divisor is 2^24 and a float carries 24 significant bits, so the quotient, about 0.628,
    // is exact and can be compared for equality.
    EXPECT_EQ(ColorRaceRandom::Value01(0, 0), 10544220.0f / 16777216);
}

// The figures of these two were worked out from the formulas apart from this code.
TEST_F(Opponents, ASeedGivesTheSameUncappedCohortToTheMillisecond) {
    request = {.seed = -12345, .uncapped = true, .leagueIndex = 1, .targetSteps = 4, .levelIds = levelsUpTo(4)};
    const auto cohort = SimulatedOpponentProvider(rig.config, rig.levels).BuildCohort(request);

    // The due times are cumulative milliseconds, one for each of the 4 steps, so they rise within
    // an opponent. Matching the name index as well pins the order of the cohort.
    const auto is = [](int identity, std::vector<std::int64_t> dueMs) {
        return testing::AllOf(Field(&OpponentRef::nameIndex, identity), Field(&OpponentRef::revealDueMs, dueMs));
    };
    EXPECT_THAT(
        cohort.opponents,
        ElementsAre(is(5, {37'007, 609'788, 815'666, 1'224'188}), is(0, {61'740, 503'237, 1'262'747, 1'465'937}),
                    is(4, {90'967, 898'426, 1'696'523, 2'513'953}), is(1, {184'856, 714'397, 1'328'256, 3'427'272})));
}

TEST_F(Opponents, ASeedGivesTheSameJitterAndStaggerToTheMillisecond) {
    request = {.seed = -12345, .targetSteps = 4, .levelIds = levelsUpTo(4), .opponentCount = 1};
    const OpponentRef fast = SimulatedOpponentProvider(rig.config, rig.levels).BuildCohort(request).opponents.at(0);

    // With a lead of 1, step n waits for the player's step n - 1. Steps 2 and 3 fall 48,670 and
    // 53,774 ms after the player's 200,000 and 400,000. Step 4 would need a third player step, and
    // there are only two, so it is Held.
    const auto schedule = OpponentSimulator::IndependentSchedule(
        OpponentSimulator::FromSteps(fast, fast.frozenStepSeconds),
        {.playerSteps = 2, .targetSteps = 4, .maxLeadSteps = 1, .playerStepCumulativeMs = {200'000, 400'000}});
    EXPECT_THAT(schedule, ElementsAre(45'360, 248'670, 453'774, OpponentSimulator::Held));
}

TEST_F(Opponents, ShareNoIdentityAndDoNotMoveInACrowd) {
    SimulatedOpponentProvider provider(rig.config, rig.levels);
    // Shrinking the middle range to a single pace and putting every opponent in it makes crowding
    // as likely as possible, so the provider has to spread them by other means.
    rig.config->paceMiddle = {1, 1};
    core.overrides.Cohort = CohortMode::AllMiddle;
    request.playerIdentityIndex = 3;
    for (request.seed = 0; request.seed < 200; ++request.seed) {
        std::set<int> identities = {3};
        std::vector<RacerTimeline> timelines;
        for (const auto& opponent : provider.BuildCohort(request).opponents) {
            identities.insert(opponent.nameIndex);
            timelines.push_back(OpponentSimulator::FromSteps(opponent, opponent.frozenStepSeconds));
        }
        // Four opponents and the player's own index 3 make five distinct identities. A shared one
        // would make the set smaller.
        ASSERT_EQ(identities.size(), 5);
        ASSERT_EQ(SimulatedOpponentProvider::FindCollision(timelines, 3), -1);
    }
    const auto in = [](float seconds) { return OpponentSimulator::FromSteps({}, {seconds}); };
    // The finishes at 5.1, 5.5 and 5.9 seconds form a crowd, and the answer is the index of the
    // last of them, 3. The two at 9 seconds do not count as one. Where there is no crowd the
    // answer is -1.
    EXPECT_EQ(SimulatedOpponentProvider::FindCollision({in(5.1f), in(9), in(5.5f), in(5.9f), in(9)}, 3), 3);
}

TEST_F(Opponents, StrangersComeFirstThenThoseMetLongestAgoAndNeverThePlayer) {
    core.overrides.Cohort = CohortMode::AllFast;
    request.playerUserId = "rec_0_0_0";
    // The list runs from the longest ago to the latest. Of the pack's fast recordings, 0 is the
    // player and is left out, 2 is a stranger and goes first, then 3 and 1 follow. The fourth seat
    // has no recording left, so its user id is empty.
    request.recentOpponents = {"rec_0_0_3", "rec_0_0_1"};
    const auto cohort = providerOver(rig, Ports::BuildPack(0, 4, "v7")).BuildCohort(request);

    std::vector<std::string> users;
    std::ranges::transform(cohort.opponents, std::back_inserter(users), &OpponentRef::sourceUserId);
    EXPECT_THAT(users, ElementsAre("rec_0_0_2", "rec_0_0_3", "rec_0_0_1", ""));
    EXPECT_EQ(cohort.packVersion, "v7");
}

TEST_F(Opponents, AStalePackIsRacedWhileAFresherOneIsAskedFor) {
    auto provider = providerOver(rig, Ports::BuildPack(0, 2, "v1"));
    // One second short of three days the pack still counts as fresh. At exactly three days it is
    // stale: a refresh of category 0 is requested, but the race does not wait for it.
    deviceClock.advance(Days(3) - 1s);
    provider.BuildCohort(request);
    EXPECT_THAT(rig.packs->RefreshesRequested, ElementsAre());

    deviceClock.advance(1s);
    EXPECT_TRUE(anyRecording(provider.BuildCohort(request).opponents));
    EXPECT_THAT(rig.packs->RefreshesRequested, ElementsAre(0));
}

TEST_F(Opponents, ImplausibleRecordingsAreNeverRaced) {
    auto pack = Ports::BuildPack(0, 2, "v1");
    // Each recording is spoilt in a different way: a zero pace, a NaN, 101 paces, no paces, an
    // average of 101 and a missing user id. NaN needs its own case because ordinary range
    // comparisons with it are false.
    pack.opponents[0].paces[1] = 0;
    pack.opponents[1].paces[1] = std::numeric_limits<float>::quiet_NaN();
    pack.opponents[2].paces.assign(101, 1);
    pack.opponents[3].paces.clear();
    pack.opponents[4].avgPace = 101;
    pack.opponents[5].sourceUserId.clear();
    EXPECT_FALSE(anyRecording(providerOver(rig, pack).BuildCohort(request).opponents));
}

TEST_F(Opponents, ARecordingSavedWithoutItsTimesFollowsThePackWhileThatHasIt) {
    auto pack = Ports::BuildPack(0, 1, "v1");
    pack.opponents[0].paces = {0.5f, 1.5f};
    auto provider = providerOver(rig, pack);
    const OpponentRef saved{.sourceUserId = "rec_0_0_0", .isRecording = true, .pace = 1};
    const ColorRaceProgressContext context{
        .playerPlayMs = 900'000, .targetSteps = 3, .maxLeadSteps = 3, .levelIds = levelsUpTo(3)};

    // The two paces repeat over three levels as 0.5, 1.5 and 0.5. At 60 seconds a level that gives
    // 30, 90 and 30 seconds, well within the 900 seconds the player has played.
    EXPECT_EQ(provider.Resolve(saved, context).cumulativePlayMs, 30'000 + 90'000 + 30'000);
    // Once the pack is gone, the saved opponent has neither times nor paces to follow, so it must
    // fall back to simulation instead of failing.
    rig.packs->ClearCache(0);
    EXPECT_EQ(provider.TryDescribe(saved, context)->heldBy, "recording missing, simulated");
}

TEST_F(Opponents, AbsurdRemoteTuningOnlyMakesThemSlow) {
    rig.config->uncappedOpponents = true;
    // These values lie close to the largest float, about 3.4e38, so multiplying or adding them can
    // overflow. The race must survive a restart, with the opponents still at 0 steps after six
    // days.
    rig.config->uncappedRoles.assign(4, UncappedRoleTuning::Make(1e37f, 3e38f, 1e30f, 1e30f, std::vector(6, 1e35f)));
    rig.OpenEventAndJoin();
    rig.clock->Advance(Days(6));
    restartWithWindow(rig);
    EXPECT_TRUE(rig->IsRacing());
    EXPECT_TRUE(everyOpponentShows(rig, 0));
}

TEST_F(Opponents, DiagnosticsRepeatThemselvesOnlyEveryTenSeconds) {
    rig = IndependentRig(ports, 0);
    rig->Refresh();
    diagnostics.clear();
    // Five seconds after the first lines the refresh stays silent. The board line has not been
    // written yet, so it appears once, and its identical repeat is dropped.
    rig.clock->Advance(5s);
    rig->Refresh();
    rig->LogOpponentBoardRendered(rig->Standings(), 0.25f);
    rig->LogOpponentBoardRendered(rig->Standings(), 0.25f);
    EXPECT_THAT(diagnostics, ElementsAre(HasSubstr("renderedUTC=2026-01-01T12:00:05.0000000Z clockMs=5000")));

    diagnostics.clear();
    // This reaches ten seconds since the progress lines were last written, so one line for each of
    // the four opponents is due again.
    rig.clock->Advance(5s);
    rig->Refresh();
    EXPECT_THAT(diagnostics, testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("0->0/7 clockMs=10000"))));

    diagnostics.clear();
    core.log.DiagnosticsAllowed = [] { return false; };
    rig->LogOpponentProgress("manual", true);
    EXPECT_THAT(diagnostics, ElementsAre());
}

}  // namespace
}  // namespace pellow::ColorRaceScenarioTests
