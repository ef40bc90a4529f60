/*
 * Drives the developer controls against a live service and checks their effects through the log,
 * the storage and the service's state. The controls act on the globally installed service, so the
 * fixture has to initialise it, start an event and join before a test issues commands. Access is
 * asked for when a command runs, which lets a test withdraw it after that setup.
 */
#include "colorrace/RaceTest.h"

namespace pellow::ColorRaceScenarioTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The game's own service, racing to 7 steps in an event that a developer has started.
class DevControls : public RaceTest {
protected:
    DevControls() {
        ColorRaceService::Initialize(rig.context);
        dev.StartEventNow(7);
        ColorRaceService::instance().TryJoinRun();
        // Starting and joining may write to the log too. Emptying it here lets the tests compare
        // complete lists of messages.
        logged.clear();
    }

    Rig rig = ports.BuildRig(ports.BuildConfig(7, 15, 30), nullptr, true);
    ColorRaceDevControls& dev = core.devControls;
};

TEST_F(DevControls, DoNothingWithoutAccess) {
    dev.AccessAllowed = [] { return false; };
    const std::string stored = rig.storage->text;
    dev.SetCoins(1);
    dev.AwardStep(1000);
    dev.EndEventNow();
    dev.SetCohortMode(CohortMode::AllSlow);
    dev.ClearState(rig.storage.get());
    // Comparing the stored text shows that the refused commands saved nothing, not just that they
    // stayed silent.
    EXPECT_EQ(rig.storage->text, stored);
    EXPECT_EQ(rig.rewards->coins, 10'000);
    EXPECT_THAT(logged, ElementsAre());
}

TEST_F(DevControls, BendARaceAndSayWhatTheyDid) {
    dev.ForceRank(3);
    dev.SetProgress(3, 90'001);
    // Setting progress reports rank #1, so the first forced rank no longer holds. It is forced
    // again so that the dump shows rank 3 and pinned standings.
    dev.ForceRank(3);
    dev.SetCoins(200);
    // 1500.5 minutes are 1440 + 60 + 0.5, which the log prints as 1.01:00:30: one day, one hour
    // and thirty seconds.
    dev.SetWindowRemainingMinutes(1500.5);
    dev.DumpState();
    // The order matters: closing inside grace leaves the race running, so the same race can then
    // be closed past grace and become claimable at 3 of 7 steps.
    dev.TriggerWindowCloseNow(false);
    dev.TriggerWindowCloseNow(true);
    EXPECT_THAT(
        logged,
        ElementsAre("[ColorRace] Rank forced to #3.", "[ColorRace] Progress set to 3/7, 90001 ms, rank #1.",
                    "[ColorRace] Rank forced to #3.",
                    "[ColorRace] Coins 10000 -> 200 (asked for 200). Entry cost 0, affordable: True.",
                    "[ColorRace] Window remaining set to 1500.5 minute(s): 1.01:00:30.",
                    "[ColorRace] phase=Racing league=0 run=0 steps=3/7 playMs=90001 rank=3 remaining=1.01:00:30 "
                    "entryCost=0 coins=200 windowOpen=True entryVisible=True overrides=pinned standings",
                    "[ColorRace] Window closed inside grace. Phase Racing, steps 3/7.",
                    "[ColorRace] Window closed past grace. Phase Claimable, steps 3/7."));
}

TEST_F(DevControls, RebuildTheCohortAndManageItsPack) {
    dev.SetCohortMode(CohortMode::AllSlow);
    EXPECT_THAT(dev.DescribeCohort(), HasSubstr("pack \"simulated\" [forced: AllSlow]:"));
    EXPECT_THAT(ColorRaceService::instance().DebugState().opponents,
                testing::Each(testing::Field(&OpponentRef::paceBucket, PaceBucket::Slow)));

    // The campaign level selects the pack category that the controls work on, here category 1.
    // Clearing therefore empties that one, leaves category 0 with its 3 recordings, and the reload
    // requests category 1.
    rig.profile->campaignLevel = 700;
    rig.packs->Set(0, Ports::BuildPack(0, 1, "v1"));
    rig.packs->Set(1, Ports::BuildPack(1, 1, "v1"));
    EXPECT_TRUE(dev.ClearOpponentPack());
    dev.ReloadOpponentPack();
    EXPECT_EQ(dev.DescribeOpponentPack(), "category 1: nothing\ncategory 0: 3");
    EXPECT_EQ(rig.packs->RefreshesRequested.back(), 1);
}

TEST_F(DevControls, ClearingTheStateLeavesNoServiceToCommand) {
    dev.ClearState(rig.storage.get());
    EXPECT_EQ(rig.storage->text, "");
    // With the service gone the command still returns an ordinary decision and logs the reason, so
    // callers need not check for a service first.
    EXPECT_EQ(dev.AwardStep(1000), StepDecision::NoActiveAttempt);
    EXPECT_THAT(logged.back(), HasSubstr("the service is not initialised"));
}

}  // namespace
}  // namespace pellow::ColorRaceScenarioTests
