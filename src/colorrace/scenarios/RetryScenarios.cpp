// How a lost race is tried again: once after a rewarded video, otherwise for coins.

#include "colorrace/scenarios/Fixtures.h"

namespace pellow::ColorRaceScenarioTests {

namespace {

using enum JoinResult;

/// Answers the id of the attempt that was lost.
std::string LoseForRetry(Rig& rig) {
    // Fourth place counts as a loss. The result is marked seen before the id is read, and that id
    // stays current until a join succeeds.
    forceFinish(rig, 4, 1000);
    rig->MarkResultSeen();
    return rig->CurrentAttemptId();
}

// Joins as a side effect, so callers must work out the expected balance first. The join has to
// stay leftmost: && runs left to right, and the later checks read the state that the join leaves
// behind.
bool startsAfresh(Rig& rig, int league, const std::string& lostAttempt) {
    return rig->TryJoinRun() == Started && rig->LeagueIndex() == league && rig->PlayerSteps() == 0 &&
           rig->CurrentAttemptId() != lostAttempt;
}

// Takes one event through a first loss, a retry by video or coins and a second loss, then opens
// another event to see the allowance return.
void firstRetry(const Ports& ports, int league, bool video) {
    Rig rig = IndependentRig(ports, league);
    rig.config->firstRetryRewardedVideo = true;
    const std::string lost = LoseForRetry(rig);
    expect(rig->FirstRetryRVEligible(), "first loss not eligible");
    // Emptying the wallet forces the next join to fail for lack of coins. Such a failure must
    // leave the video allowance in place, or the player would lose both ways to retry.
    rig.rewards->TrySpendCoins(rig->Coins(), "empty wallet");
    expect(rig->TryJoinRun() == InsufficientCoins && rig->FirstRetryRVEligible(),
           "failed coin spend consumed allowance");

    if (video) {
        // The reward names both the event and the lost attempt. The restart before the join shows
        // that the ticket was saved and not merely held in memory.
        expect(rig->GrantRetryVideoReward(rig->EventId(), lost), "reward rejected");
        restartWithWindow(rig);
        expect(rig->HasRewardedRetry(), "reward ticket lost on reload");
    } else {
        rig.rewards->GrantCoins(2000, "coin fallback");
    }
    // Worked out before startsAfresh spends anything. The wallet was emptied above, so a video
    // retry must end at zero and a coin retry at 2000 less the entry cost.
    const int coinsAfter = rig->Coins() - (video ? 0 : rig->EntryCost());
    expect(startsAfresh(rig, league, lost) && rig->Coins() == coinsAfter, "retry result/charge incorrect");
    expect(carries(rig.analytics->LastOf("color_race_join"), "retry_method", video ? "rv" : "coins"),
           "retry analytics method missing");
    // The retry has replaced the lost attempt, so its ids no longer earn a reward. In the coin
    // case no reward was granted before, yet the callback must still be refused.
    expect(!rig->GrantRetryVideoReward(rig->EventId(), lost), "old callback accepted");
    expect(rig->TryJoinRun() == AlreadyRacing && rig->Coins() == coinsAfter, "duplicate retry charged");

    // The allowance belongs to the event, not to the attempt. A second loss gets no video
    // whichever way the first retry was paid for, even after a restart.
    LoseForRetry(rig);
    restartWithWindow(rig);
    expect(!rig->FirstRetryRVEligible() && !rig->HasRewardedRetry(), "second loss got RV");
    rig.openEvent("next_event");
    expect(rig->TryJoinRun() == Started, "new event could not start");
    LoseForRetry(rig);
    expect(rig->FirstRetryRVEligible(), "new event did not reset eligibility");
}

void FirstRetryRewardedLifecycle(const Ports& ports) {
    for (const int league : {0, 1, 2}) {
        for (const bool video : {false, true}) {
            firstRetry(ports, league, video);
        }
    }
}

void RetryRewardRejectsStale(const Ports& ports) {
    Rig rig = IndependentRig(ports, 0);
    const std::string lost = LoseForRetry(rig);
    const std::string event = rig->EventId();
    // Each call gets exactly one of the two ids wrong, so a check on only the event or only the
    // attempt would fail here.
    expect(!rig->GrantRetryVideoReward("other_event", lost) && !rig->GrantRetryVideoReward(event, "other_attempt"),
           "stale ad accepted");
    // From here on both ids are right, so only the switch can cause the refusal. It is turned back
    // on before the expiry check for the same reason.
    rig.config->firstRetryRewardedVideo = false;
    expect(!rig->GrantRetryVideoReward(event, lost), "disabled reward accepted");
    rig.config->firstRetryRewardedVideo = true;
    // An end equal to the current time already counts as expired for a reward.
    rig->DebugSetWindowEnd(rig.clock->now);
    expect(!rig->GrantRetryVideoReward(event, lost), "expired reward accepted");
}

void RetryKeepsLeague(const Ports& ports) {
    for (const int league : {0, 1, 2}) {
        Rig rig = IndependentRig(ports, league);
        // Captures the rig by reference, so each call reads the state of that moment, including
        // after a restart.
        const auto isAt = [&](const std::string& attempt) {
            return rig->LeagueIndex() == league && rig->CurrentAttemptId() == attempt;
        };
        const std::string lost = LoseForRetry(rig);
        restartWithWindow(rig);
        // Leaves exactly zero coins, which makes the later balance simply 2000 less one entry
        // cost.
        rig.rewards->TrySpendCoins(rig->Coins(), "test setup");
        expect(rig->TryJoinRun() == InsufficientCoins && isAt(lost), "unaffordable retry mutated attempt");

        rig.rewards->GrantCoins(2000, "test setup");
        const int coinsAfter = 2000 - rig->EntryCost();
        expect(startsAfresh(rig, league, lost) && rig->Coins() == coinsAfter && !rig->CohortRevealed(),
               "retry reset/charge incorrect for league {}", league);
        // For league 2 this checks leagues 0 and 1; for league 0 it has nothing to check.
        for (int earlier = 0; earlier < league; ++earlier) {
            expect(rig->IsLeagueWon(earlier), "earlier league win lost");
        }
        const std::string retry = rig->CurrentAttemptId();
        expect(rig->TryJoinRun() == AlreadyRacing && rig->Coins() == coinsAfter && isAt(retry),
               "double tap charged/replaced attempt");
        restartWithWindow(rig);
        expect(isAt(retry), "retry restart lost league");
    }
}

void RepeatedReplayOffer(const Ports& ports) {
    Rig rig = IndependentRig(ports, 2);
    for (int win = 0; win < 4; ++win) {
        forceFinish(rig, 1, 1000);
        rig->ClaimReward();
        // Read after the claim, so the payout is already included and any difference after the
        // replay starts would be a charge.
        const int coins = rig->Coins();
        restartWithWindow(rig);
        rig->Refresh();
        expect(rig->EntryVisible() && rig->CanStartFreePurpleReplay(), "claimed replay offer lost");
        expect(rig->StartFreePurpleReplay() && rig->LeagueIndex() == 2 && rig->Coins() == coins, "free replay failed");
        // The id is taken after the replay has started. A second tap must return false and leave
        // that same attempt running.
        const std::string attempt = rig->CurrentAttemptId();
        expect(!rig->StartFreePurpleReplay() && rig->CurrentAttemptId() == attempt,
               "double replay tap replaced attempt");
    }
}

}  // namespace

void RunRetryScenarios(Result& result) {
    const std::initializer_list<NamedScenario> group = {
        {"First retry RV is event-wide, persists, and coins consume its allowance", FirstRetryRewardedLifecycle},
        {"Retry RV rejects stale, expired and disabled rewards", RetryRewardRejectsStale},
        {"Paid retries keep Blue, Green and Purple league across restart, with fresh identity and one debit",
         RetryKeepsLeague},
        {"Claimed Purple replay stays available across repeated wins and close-equivalent refresh",
         RepeatedReplayOffer},
    };
    runGroup(result, group);
}

}  // namespace pellow::ColorRaceScenarioTests
