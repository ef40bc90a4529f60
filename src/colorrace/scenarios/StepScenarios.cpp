// Which levels earn a step, how far opponents may lead on the play clock, and what a finished attempt pays.

#include <algorithm>

#include "colorrace/scenarios/Fixtures.h"

namespace pellow::ColorRaceScenarioTests {

using enum StepDecision;

void NewLevelAwardsOneStep(const Ports& ports) {
    Rig rig = joinedRig(ports);
    const auto decision = rig.PlayNextLevel(45'000);
    expect(decision == Awarded, "expected Awarded, got {}", nameOf(decision));
    expect(rig->PlayerSteps() == 1, "expected 1 step, got {}", rig->PlayerSteps());
}

void ReplayAwardsNothing(const Ports& ports) {
    Rig rig = joinedRig(ports);
    // The report says Normal, so the Replay answer must come from what the service knows about
    // level 50, not from the caller's label.
    const auto decision = rig->ReportLevelCompleted(50, CompletionKind::Normal, 30'000, 0);
    expect(decision == Replay, "expected Replay, got {}", nameOf(decision));
    expect(rig->PlayerSteps() == 0, "a replay awarded a step");
}

void SkipAwardsNothingAndBurnsLevel(const Ports& ports) {
    Rig rig = joinedRig(ports);
    // Kept from before the skip, so the later report is sure to name the skipped level and not the
    // one that follows it.
    const int level = rig->CurrentCampaignLevel();
    const auto skipped = rig.PlayNextLevel(1000, CompletionKind::Skipped);
    expect(skipped == SkipNotCounted, "expected SkipNotCounted, got {}", nameOf(skipped));
    expect(rig->PlayerSteps() == 0, "a skip awarded a step");
    const auto solved = rig->ReportLevelCompleted(level, CompletionKind::Normal, 30'000, 0);
    expect(solved == Replay, "a skipped level later awarded a step: {}", nameOf(solved));
}

void HintStillAwardsStep(const Ports& ports) {
    Rig rig = joinedRig(ports);
    // The last argument is the number of hints. Two hints still earn the step and produce a single
    // analytics event, not one per hint.
    const auto decision = rig->ReportLevelCompleted(rig->CurrentCampaignLevel(), CompletionKind::Normal, 30'000, 2);
    expect(decision == Awarded, "a hinted level awarded nothing: {}", nameOf(decision));
    expect(rig.analytics->CountOf("color_race_hint_used") == 1, "the hint was not reported to analytics");
}

// Sends the same completion twice with nothing in between. The second answer must be
// AlreadyCredited, which is distinct from the Replay given for a level finished earlier.
void DoubleCallbackAwardsOnce(const Ports& ports) {
    Rig rig = joinedRig(ports);
    const int level = rig->CurrentCampaignLevel();
    const auto first = rig->ReportLevelCompleted(level, CompletionKind::Normal, 30'000, 0);
    const auto second = rig->ReportLevelCompleted(level, CompletionKind::Normal, 30'000, 0);
    expect(first == Awarded, "the first callback awarded nothing: {}", nameOf(first));
    expect(second == AlreadyCredited, "expected AlreadyCredited, got {}", nameOf(second));
    expect(rig->PlayerSteps() == 1, "steps went to {}", rig->PlayerSteps());
}

namespace {

/// Leaves the player first, with half a minute for each step.
void leadWith(Rig& rig, int steps) {
    // Progress is set before the rank is forced, so first place is arranged around the final
    // score. Seven steps, for example, give 210'000 ms. The rank actually reached is checked,
    // because a scenario built on the wrong place would test something else.
    rig->DebugSetProgress(steps, steps * 30'000);
    const int rank = rig->DebugForceRank(1);
    expect(rank == 1, "could not force first place, got #{}", rank);
}

}  // namespace

void TopThreePaysAndPromotes(const Ports& ports) {
    Rig rig = joinedRig(ports);
    leadWith(rig, rig->TargetSteps());
    // Taken before the attempt finishes, so the whole payout shows up in the difference, whether
    // it lands at the finish or at the claim.
    const int coins = rig->Coins();
    rig->DebugFinishAttempt();
    expect(rig->Phase() == Phase::Claimable, "a winning attempt did not become claimable: {}", nameOf(rig->Phase()));
    const ClaimResult claim = rig->ClaimReward();
    expect(claim.coinsAwarded == 300, "first place paid nothing");
    expect(claim.promoted, "first place did not promote");
    expect(rig->Coins() == coins + claim.coinsAwarded, "the coins never arrived");
    expect(rig->LeagueIndex() == 1, "the player did not move up a league");
    // A full run in first place adds one recording; PartialTopThreePaysOnly shows that a run one
    // step short adds none.
    expect(rig.recordings->Count() == 1, "a completed league was not recorded");
}

void OutsideTopThreeChargesRetry(const Ports& ports) {
    Rig rig = joinedRig(ports);
    rig->DebugSetProgress(rig->TargetSteps(), rig->TargetSteps() * 30'000);
    // The standings include the player, so their size is also the number of the last place.
    const int last = static_cast<int>(rig->Standings().size());
    const int rank = rig->DebugForceRank(last);
    expect(rank == last, "could not force last place (#{}), got #{}", last, rank);
    rig->DebugFinishAttempt();
    expect(rig->Phase() == Phase::RunEnded, "a losing attempt did not end the run: {}", nameOf(rig->Phase()));

    // The expected cost comes from the configuration, and the balance is read before the join. The
    // service's quoted price and the actual debit are then checked separately against it.
    const int cost = rig.config->entryCost;
    const int coins = rig->Coins();
    expect(rig->EntryCost() == cost, "the retry was still free: cost {}", rig->EntryCost());
    expect(rig->TryJoinRun() == JoinResult::Started, "the paid retry would not start");
    // Forcing last place above left rank pins behind. Starting a new attempt must drop them, or
    // the retry would be pushed into last place too.
    expect(!overrides().HasPins(), "retry retained forced rank pins");
    expect(rig->Coins() == coins - cost, "the retry charged {}, expected {}", coins - rig->Coins(), cost);
}

namespace {

// Tells whether the cap is hiding progress from any opponent: one with 9 natural steps shown at 5
// is held back. An opponent without a description does not count.
bool someoneIsHeldBack(const Rig& rig) {
    auto* provider = dynamic_cast<IOpponentProviderDebug*>(&rig->DebugProvider());
    const auto isHeld = [&](const OpponentRef& opponent) {
        const auto view = provider->TryDescribe(opponent, rig->DebugProgressContext());
        return view && view->displayedSteps < view->naturalSteps;
    };
    // The provider is tested first because the cast gives null when the debug interface is absent,
    // and isHeld would then dereference it. In that case the answer is false.
    return provider && std::ranges::any_of(rig.state().opponents, isHeld);
}

void LeadCapHolds(const Ports& ports) {
    Rig rig = joinedRig(ports, ports.BuildConfig(10, 12, 15));
    bool heldBack = false;
    for (int steps = 0; steps <= 4; ++steps) {
        rig->DebugSetProgress(steps, steps * 5000);
        // Half an hour on a single level gives opponents ample time to run into the cap while the
        // player stands still.
        rig->ReportLevelProgress(rig->CurrentCampaignLevel(), 1'800'000);
        // The cap moves with the player: with a permitted lead of 3, a player at 2 steps may see
        // opponents at 5 but not at 6.
        const int cap = steps + rig.config->maxOpponentLeadSteps;
        for (const int shown : opponentSteps(rig)) {
            expect(shown <= cap, "at {} steps an opponent showed {}, cap allows {}", steps, shown, cap);
        }
        heldBack = heldBack || someoneIsHeldBack(rig);
    }
    // Slow opponents would satisfy the cap check without the cap doing anything, so at least one
    // round must show it at work.
    expect(heldBack, "nothing was ever held back: this scenario proved nothing");
}

void CappedOpponentsAdvanceSeparately(const Ports& ports) {
    Rig rig = joinedRig(ports, ports.BuildConfig(10, 12, 15));
    rig->DebugSetProgress(1, 50'000);
    // The player stays at one step throughout the loop, so the cap is constant and only time on
    // the level moves the opponents.
    const int cap = 1 + rig.config->maxOpponentLeadSteps;
    // The board is sorted, so its positions reach the cap from the top down.
    std::vector<int> reachedAt;
    // Covers fifteen minutes of play in five-second samples, so two opponents arriving within the
    // same sample look simultaneous.
    for (int elapsed = 0; elapsed <= 900'000; elapsed += 5000) {
        rig->ReportLevelProgress(rig->CurrentCampaignLevel(), elapsed);
        // Growing the vector stamps only the new slots with the current time; older entries keep
        // theirs. If one opponent is at the cap at 40'000 and three are at 65'000, it holds
        // 40'000, 65'000, 65'000.
        reachedAt.resize(std::ranges::count_if(opponentSteps(rig), [&](int shown) { return shown >= cap; }), elapsed);
    }
    // With a single entry, front and back would be the same element and the next check could not
    // tell anything.
    expect(reachedAt.size() >= 2, "only {} opponent(s) reached the cap, cannot tell them apart", reachedAt.size());
    expect(reachedAt.front() != reachedAt.back(), "every opponent was released at the same instant");
}

void OfflineDaysDoNotMoveBoard(const Ports& ports) {
    Rig rig = joinedRig(ports);
    // One level is played first so that the board has some play time behind it and is not compared
    // in its starting state.
    rig.PlayNextLevel(45'000);
    const auto before = Snapshot(*rig.service);
    rig.clock->Advance(Days(4));
    rig->Refresh();
    const auto after = Snapshot(*rig.service);
    expect(after == before, "the board moved while nobody played:\n  before {}\n  after  {}", before, after);
}

void ClockChangeDoesNotMoveAnything(const Ports& ports) {
    Rig rig = joinedRig(ports);
    rig.PlayNextLevel(45'000);
    const auto before = Snapshot(*rig.service);
    const DateTime end = rig->WindowEndUtc();
    const DateTime start = rig.clock->now;
    // Both jumps are measured from the saved start: first a year ahead, then to one month before
    // the start, not eleven months after it. A refresh follows each jump, giving the service a
    // chance to react.
    for (const int months : {12, -1}) {
        rig.clock->now = start.addMonths(months);
        rig->Refresh();
    }
    const auto after = Snapshot(*rig.service);
    expect(rig->WindowEndUtc() == end, "the window end moved");
    // Compares only the standings, not the whole snapshot; the window end is checked on its own
    // above.
    expect(StandingsOf(after) == StandingsOf(before), "the standings moved with the clock:\n  before {}\n  after  {}",
           before, after);
}

void GraceInsideWindowCounts(const Ports& ports) {
    Rig rig = joinedRig(ports);
    // Saved before the claim promotes the player, since the ended board must go on showing the
    // target of the league that was played.
    const int target = rig->TargetSteps();
    // The window closes at this instant, so the level below is reported after the end but still
    // within grace.
    rig->DebugSetWindowEnd(rig.clock->now);
    const auto decision = rig.PlayNextLevel(45'000);
    expect(decision == Awarded, "a level finished inside grace awarded nothing: {}", nameOf(decision));
    forceFinish(rig, 1, 30'000);
    expect(rig->PendingPromotion(), "completed grace result did not advertise promotion");
    expect(rig->ClaimReward().promoted, "grace finish did not promote");
    // Grace lets a running attempt finish and be claimed, but does not allow another to begin. The
    // promotion is earned while the next league stays closed.
    expect(!rig->EnterNextLeague(), "started a new attempt after expiry");
    expect(rig->BoardLeagueIndex() == 0 && rig->BoardTargetSteps() == target, "ended board switched to next league");
}

void GracePastLimitDoesNot(const Ports& ports) {
    Rig rig = joinedRig(ports);
    // Thirty-one minutes after the end lies beyond the grace period, so the step must be refused
    // and the attempt closed as well.
    rig->DebugSetWindowEnd(rig.clock->now - 31min);
    expect(rig.PlayNextLevel(45'000) != Awarded, "a level finished past grace still awarded a step");
    expect(!rig->IsRacing(), "the attempt was left running past grace");
}

void PartialTopThreePaysOnly(const Ports& ports) {
    Rig rig = joinedRig(ports);
    // One step short of the target is enough to be paid for the place, but not to be promoted or
    // recorded.
    const int steps = rig->TargetSteps() - 1;
    // The lead must be set while the window is still open, because moving the end past grace
    // closes the attempt.
    leadWith(rig, steps);
    rig->DebugSetWindowEnd(rig.clock->now - 31min);
    expect(rig->Phase() == Phase::Claimable, "a paid partial attempt was not claimable: {}", nameOf(rig->Phase()));
    expect(!rig->PendingPromotion(), "partial reward advertises promotion");
    const ClaimResult claim = rig->ClaimReward();
    rig->Refresh();

    // Reads the saved state directly, so the check does not depend on what the running service
    // remembers. The extra row beyond the opponents is the player.
    const auto stored = ColorRaceState::FromJson(rig.storage->Load());
    expect(std::ssize(stored.claimedStandings) == rig.config->OpponentCount() + 1,
           "claimed standings were not persisted");
    // A second service is started over the same context while the first one lives on, so both can
    // be asked below whether the claimed result is pending.
    const auto restarted = ColorRaceService::DebugCreate(rig.context);
    const auto board = restarted->BoardStandings();
    const auto player = std::ranges::find_if(board, &RacerView::isPlayer);
    expect(player != board.end(), "restored ended board has no player");
    // The play time matches the 30'000 ms per step that leadWith used, so a restored board that
    // kept the rank but lost the score would fail.
    expect(player->steps == steps && player->rank == 1 && player->cumulativePlayMs == steps * 30'000,
           "restored ended board lost player result");

    expect(!rig->HasPendingResult() && !restarted->HasPendingResult(), "claimed partial result became pending again");
    expect(claim.coinsAwarded == 300, "a paid place went unpaid");
    expect(!claim.promoted, "an unfinished league promoted the player");
    expect(rig->LeagueIndex() == 0, "the league advanced on a partial attempt");
    expect(rig.recordings->Count() == 0, "a partial attempt was recorded into the opponent pool");
}

}  // namespace

void RunStepScenarios(Result& result) {
    const std::initializer_list<NamedScenario> group = {
        {"New level awards one step", NewLevelAwardsOneStep},
        {"Replay awards none, reported as a replay", ReplayAwardsNothing},
        {"Skip awards none and burns the level", SkipAwardsNothingAndBurnsLevel},
        {"Hint still awards a step", HintStillAwardsStep},
        {"Double-fired callback awards exactly one", DoubleCallbackAwardsOnce},
        {"Opponents never pass by more than the lead cap", LeadCapHolds},
        {"Capped opponents advance separately", CappedOpponentsAdvanceSeparately},
        {"Legacy play-clock: days offline leave the board unchanged", OfflineDaysDoNotMoveBoard},
        {"Clock changes move neither window nor board", ClockChangeDoesNotMoveAnything},
        {"Top three pays and promotes", TopThreePaysAndPromotes},
        {"Outside top three ends the run and charges for the next", OutsideTopThreeChargesRetry},
        {"Grace inside the window counts", GraceInsideWindowCounts},
        {"Grace past its limit does not", GracePastLimitDoesNot},
        {"Partial top three pays, promotes nothing, records nothing", PartialTopThreePaysOnly},
    };
    runGroup(result, group);
}

}  // namespace pellow::ColorRaceScenarioTests
