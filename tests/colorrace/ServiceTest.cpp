/*
 * Exercises the race service through joining, playing, finishing, expiring and claiming. Tests
 * drive a rig whose clock, storage, rewards, analytics and profile they control, then compare the
 * service's answers with what those recorded. A recurring rule is that state is saved before
 * listeners hear of it, so a restart or a listener calling back in can neither lose a reward nor
 * pay it twice. Time moves only when a test moves the clock, which is why edges can be checked to
 * the millisecond.
 */
#include "colorrace/RaceTest.h"

namespace pellow::ColorRaceScenarioTests {
namespace {

using testing::ElementsAre;
using Service = RaceTest;

TEST_F(Service, AJoinCannotWipeAnUnclaimedReward) {
    Rig rig = joinedRig(ports);
    promote(rig, 1);
    playLevels(rig, 4, 1000);
    const std::string stored = rig.storage->text;

    EXPECT_EQ(rig->TryJoinRun(), JoinResult::NotAvailable);
    // Even long after the event, the unclaimed reward blocks a new join and stays payable. The
    // unchanged storage shows that the refused joins wrote nothing.
    rig.clock->Advance(Days(9));
    EXPECT_EQ(rig->TryJoinRun(), JoinResult::NotAvailable);

    EXPECT_EQ(rig.storage->text, stored);
    const ClaimResult claim = rig->ClaimReward();
    EXPECT_EQ(claim.coinsAwarded, 500);
    EXPECT_EQ(claim.nextLeagueIndex, 2);
    EXPECT_EQ(rig->ClaimReward().coinsAwarded, 0);
}

TEST_F(Service, ARaceWonJustBeforeTheGameIsKilledIsStillWon) {
    Rig rig = uncappedRig();
    std::string afterLastStep;
    // Each step overwrites the copy, so after seven levels it holds what was on disk when the last
    // step was announced, before anything saved later.
    rig->Events.StepAwarded.connect(*this, [&](int) { afterLastStep = rig.storage->text; });
    rig.clock->Advance(10min);
    playLevels(rig, 7, 80'000);
    const std::string board = boardOf(rig);

    // Putting that copy back and restarting stands for the game being killed at that moment. The
    // finished race must be rebuilt from it, with the same board a day later.
    rig.storage->text = afterLastStep;
    rig.clock->Advance(Days(1));
    restartWithWindow(rig);

    EXPECT_EQ(boardOf(rig), board);
    EXPECT_EQ(rig->ClaimReward().coinsAwarded, 300);
}

TEST_F(Service, AListenerCannotFinishOrClaimARaceASecondTime) {
    Rig rig = joinedRig(ports);
    // Both listeners call back into the service while it is still announcing the step. The finish
    // and the payout must already be marked as done by then, or the win would be counted or paid
    // again.
    rig->Events.StepAwarded.connect(*this, [&](int) { rig->Refresh(); });
    rig->Events.StateChanged.connect(*this, [&] { rig->ClaimReward(); });

    playLevels(rig, 3, 1000);

    EXPECT_EQ(rig.analytics->CountOf("color_race_league_win"), 1);
    EXPECT_THAT(rig.rewards->Granted, ElementsAre("300:color_race_placement"));
}

TEST_F(Service, AClaimWhoseCoinsCannotBeKeptIsNotMadeAndWaits) {
    Rig rig = joinedRig(ports);
    playLevels(rig, 3, 1000);
    const std::string stored = rig.storage->text;
    // Memory and storage are compared separately, since a refused payout must leave both as they
    // were for the later claim to succeed.
    const std::string state = rig.state().ToJson();
    int claims = 0;
    rig->Events.RewardClaimed.connect(*this, [&](int, bool) { ++claims; });
    rig.rewards->Refusing = true;

    EXPECT_TRUE(rig->ClaimReward().refused);
    EXPECT_EQ(rig.state().ToJson(), state);
    EXPECT_EQ(rig.storage->text, stored);
    EXPECT_EQ(rig.analytics->CountOf("color_race_reward_claimed"), 0);
    EXPECT_EQ(claims, 0);

    rig.rewards->Refusing = false;
    const ClaimResult claim = rig->ClaimReward();
    EXPECT_FALSE(claim.refused);
    EXPECT_EQ(claim.nextLeagueIndex, 1);
    EXPECT_THAT(rig.rewards->Granted, ElementsAre("300:color_race_placement"));
    EXPECT_EQ(claims, 1);
}

TEST_F(Service, ARaceThatExpiresUnpaidIsToBeRetriedButCountsAsNoRun) {
    Rig rig = joinedRig(ports);
    // Rank 4 earns nothing in this league, so the expired race has no reward to claim and ends as
    // a run to retry.
    rig->DebugForceRank(4);
    // The grace period includes its last instant: at exactly 30 minutes past the window the race
    // is still on, and one millisecond later it is over.
    rig.clock->now = rig.WindowEnd + 30min;
    rig->Refresh();
    EXPECT_TRUE(rig->IsRacing());

    rig.clock->Advance(1ms);
    rig->Refresh();

    EXPECT_EQ(rig->Phase(), Phase::RunEnded);
    EXPECT_TRUE(rig.state().retryPending);
    const ColorRaceParameters expired = {
        {"event_id", "test_event"}, {"run_index", 0}, {"result_rank", 4}, {"progress", 0}, {"target", 3}};
    EXPECT_EQ(rig.analytics->LastOf("color_race_event_expired"), expired);
    EXPECT_EQ(rig->RunIndex(), 0);
}

TEST_F(Service, ABadContextLeavesTheRunningServiceInPlace) {
    Rig rig = ports.BuildRig();
    ColorRaceService::Initialize(rig.context);
    // The weak reference tells whether the first service is still alive. It must survive the
    // rejected context and expire once a valid one replaces it.
    const Weak<ColorRaceService> first = ColorRaceService::instance();
    const auto broken = std::make_shared<ColorRaceContext>(*rig.context);
    // Only the copied context gets the empty config, so rig.context stays valid for the last
    // initialisation.
    broken->Config = std::make_shared<ColorRaceConfig>();

    ColorRaceService::Initialize(broken);

    EXPECT_EQ(ColorRaceService::find(), first.get());
    EXPECT_THAT(logged, ElementsAre("[ColorRace] Not initialised: Config has no leagues assigned."));
    EXPECT_THROW(ColorRaceService::DebugCreate(broken), std::invalid_argument);
    ColorRaceService::Initialize(rig.context);
    EXPECT_FALSE(first);
}

TEST_F(Service, ShowsItsEntryBelowTheUnlockLevelButNotWithoutAccess) {
    Rig rig = ports.BuildRig();
    // Level 24 is one short of the unlock level. The phase is Locked but the entry still shows,
    // whereas losing access hides it even at level 25.
    rig.profile->campaignLevel = 24;
    rig.openEvent();
    EXPECT_EQ(rig->Phase(), Phase::Locked);
    EXPECT_TRUE(rig->EntryVisible());

    rig.profile->campaignLevel = 25;
    rig->Refresh();
    EXPECT_EQ(rig->Phase(), Phase::Available);

    rig.context->EventAccess = [] { return false; };
    rig->Refresh();
    EXPECT_FALSE(rig->EntryVisible());
}

TEST_F(Service, ANewEventKeepsOnlyTheTutorialAndTheOpponentsMet) {
    Rig rig = ports.BuildRig(nullptr, nullptr, true);
    rig.packs->Set(0, Ports::BuildPack(0, 2, "v1"));
    rig.OpenEventAndJoin();
    rig->MarkTutorialSeen();

    // Opening an event under another id discards the race and the chosen identity. The four
    // opponents met are kept so that the next cohort can prefer strangers.
    rig.openEvent("next");

    EXPECT_EQ(rig->Phase(), Phase::Available);
    EXPECT_FALSE(rig->HasChosenIdentity());
    EXPECT_TRUE(rig->TutorialSeen());
    EXPECT_EQ(rig.state().recentOpponents.size(), 4);
}

TEST_F(Service, SavesTheOpponentClockEveryTenSeconds) {
    Rig rig = uncappedRig();
    rig.storage->Saves = 0;
    // The waits add up: 9,999 ms saves nothing, one more reaches 10,000 and saves once, and the
    // next 9,999 count from that save.
    for (const auto& [wait, saves] : {std::pair(9999ms, 0), {1ms, 1}, {9999ms, 1}}) {
        rig.clock->Advance(wait);
        rig->Refresh();
        EXPECT_EQ(rig.storage->Saves, saves);
    }
}

TEST_F(Service, CountsSkipsUpToTheCapAndOnceEach) {
    Rig rig = joinedRig(ports);
    rig.config->skipProgressCap = 2;
    for (const auto decision : {StepDecision::Awarded, StepDecision::Awarded, StepDecision::SkipNotCounted}) {
        EXPECT_EQ(rig.PlayNextLevel(1000, CompletionKind::Skipped), decision);
    }
    // The third skip is still added to the used count although it earns no step, so this number
    // can exceed the cap of 2. The analytics event counts just the two that were awarded.
    EXPECT_EQ(rig.state().skipsUsedThisLeague, 3);
    EXPECT_EQ(rig.analytics->CountOf("color_race_skip_progress_used"), 2);
}

TEST_F(Service, ThePlayerWinsATieButNotAgainstAMillisecondLess) {
    Rig rig = joinedRig(ports);
    rig.PlayNextLevel(95'000);
    // More steps come first, then less time. The player, marked with a star, has one step at
    // 95,000 ms: ahead of the opponent with the same time, behind the one at 94,999.
    core.overrides.Pin({1, 1, 2, 0}, {95'000, 94'999, 999'999, 0});
    EXPECT_EQ(boardOf(rig), "| 1:2/999999 2:1/94999 3:1/95000* 4:1/95000 5:0/0");
}

TEST_F(Service, ListenersHearOfALostRaceInOrderAndAfterItIsSaved) {
    Rig rig = joinedRig(ports);
    playLevels(rig, 2, 30'000);
    // All four opponents are at 3 steps, so the player with 2 is fifth. The last step brings the
    // total to 30 + 30 + 120 = 180 seconds, which beats only the 999,999 ms, hence rank 4.
    core.overrides.Pin({3, 3, 3, 3}, {1, 2, 3, 999'999});
    std::vector<std::string> heard;
    const auto note = [&](const std::string& what) {
        heard.push_back(what);
        // Runs inside every listener, so it proves that the save came before each single
        // announcement and not just before the last.
        EXPECT_EQ(rig.storage->text, rig.state().ToJson()) << what;
    };
    rig->Events.StepAwarded.connect(*this, [&](int steps) { note(fmt::format("step {}", steps)); });
    rig->Events.RankChanged.connect(*this, [&](int from, int to) { note(fmt::format("rank {} to {}", from, to)); });
    rig->Events.RunEnded.connect(*this, [&] { note("ended"); });
    rig->Events.LeagueFinished.connect(*this, [&](int rank, bool met) { note(fmt::format("#{} {}", rank, met)); });
    rig->Events.StateChanged.connect(*this, [&] { note("changed"); });

    rig.PlayNextLevel(120'000);

    EXPECT_THAT(heard, ElementsAre("step 3", "rank 5 to 4", "ended", "#4 true", "changed"));
    const auto recording = rig.recordings->Last();
    EXPECT_THAT(recording.levelIds, ElementsAre(100, 101, 102));
    // Against 60 seconds a level, 30, 30 and 120 seconds give 0.5, 0.5 and 2.0. They average 1.0,
    // which falls in the middle bucket.
    EXPECT_THAT(recording.paces, ElementsAre(0.5f, 0.5f, 2.0f));
    EXPECT_EQ(recording.paceBucket, PaceBucket::Middle);
    EXPECT_EQ(recording.eventStartUnixMs, 1'767'265'200'000);
}

TEST_F(Service, KnowsWhatTheBoardHasNotShownYet) {
    Rig rig = joinedRig(ports);
    rig.PlayNextLevel(1000);
    // The first step does not count as unseen while nothing has been marked as seen. After the
    // mark at 1 step the second one does, and the mark survives a reload.
    EXPECT_FALSE(rig->HasUnseenProgress());
    rig->MarkProgressSeen();
    rig.PlayNextLevel(1000);
    rig.ReloadService();
    EXPECT_TRUE(rig->HasUnseenProgress());
    EXPECT_EQ(rig->LastSeenSteps(), 1);
}

}  // namespace
}  // namespace pellow::ColorRaceScenarioTests
