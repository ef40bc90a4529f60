// What survives a restart: a retry, a promotion and the free replay do; nothing survives a reset.

#include "base/Numbers.h"
#include "colorrace/scenarios/Fixtures.h"

namespace pellow::ColorRaceScenarioTests {

namespace {

using enum JoinResult;

// Leagues are counted from zero, with Blue at 0 and Green at 1.
constexpr int Purple = 2;

// Changes the saved text alone. The running service keeps its own state, and a save from it would
// overwrite the edit, so the caller reloads the service straight afterwards.
void rewriteStoredState(Rig& rig, const std::function<void(ColorRaceState&)>& change) {
    auto state = ColorRaceState::FromJson(rig.storage->Load());
    change(state);
    rig.storage->Save(state.ToJson());
}

/// Every league has been won and claimed.
Rig ClaimedPurpleRig(const Ports& ports) {
    Rig rig = joinedRig(ports);
    promote(rig, Purple, 90'000);
    forceFinish(rig, 1);
    rig->ClaimReward();
    overrides().ClearAll();
    return rig;
}

void RejectFreeReplayWithoutMutation(Rig& rig, std::string_view context) {
    // The save count is compared as well as the text, because a save that writes the same text
    // again would otherwise go unnoticed. The tuple holds copies, so the first reading stays as it
    // was while the calls run.
    const auto traces = [&] {
        return std::tuple(rig.storage->text, rig.storage->Saves, rig->Coins(), rig.analytics->Names.size());
    };
    const auto before = traces();
    expect(!rig->CanStartFreePurpleReplay() && !rig->StartFreePurpleReplay(), "{}: replay was allowed", context);
    expect(traces() == before, "{}: rejected replay mutated the attempt", context);
}

// Fails the first run, restarts and joins the retry, then lets a second failure expire with the
// event. The free flag allows a second free run, seen dismisses the result before the restart, and
// legacy turns the save into one without a retry mark.
void retryAfterRestart(const Ports& ports, bool free, bool seen, bool legacy) {
    const auto config = ports.BuildConfig();
    config->freeRunsPerEvent = free ? 2 : 1;
    Rig rig = joinedRig(ports, config);
    forceFinish(rig, 4);
    if (seen) {
        rig->MarkResultSeen();
    }
    overrides().ClearAll();
    if (legacy) {
        // Such a save no longer says that a retry is due, yet the reload must still find out, or
        // the failed run would pass for a fresh entry.
        rewriteStoredState(rig, [](ColorRaceState& state) {
            state.retryPending = false;
            state.phase = Phase::Available;
        });
    }
    rig.ReloadService();
    rig->Refresh();
    // The event window is not known right after the reload. The join has to be refused for now
    // without dropping the retry, which the next block expects intact.
    expect(rig->TryJoinRun() == NotAvailable, "retry became joinable before its window arrived");

    restartWithWindow(rig);
    expect(rig->RequiresRetry() && rig->Phase() == Phase::RunEnded, "retry lost: free={}, seen={}, legacy={}",
           boolText(free), boolText(seen), boolText(legacy));
    expect(rig->HasPendingResult() == !seen, "unseen/seen failure result changed on restart");
    // Read before the join, which may charge. With a free run left the price is 0, otherwise it is
    // the entry cost.
    const int coins = rig->Coins();
    const int cost = free ? 0 : config->entryCost;
    expect(rig->EntryCost() == cost && rig->TryJoinRun() == Started && rig->Coins() == coins - cost &&
               !rig->RequiresRetry(),
           "retry charge or retry reset incorrect");
    expect(rig->LeagueIndex() == 0, "retry did not start in Blue");

    forceFinish(rig, 4);
    overrides().ClearAll();
    rig.clock->Advance(Days(8));
    rig->Refresh();
    expect(rig->TryJoinRun() == NotAvailable, "expired retry is joinable");
    // Expiry ends the retry but does not hide a result the player has yet to see; the entry goes
    // away once the result is marked as seen and the service refreshed.
    expect(rig->HasPendingResult() && rig->EntryVisible(), "the result of an expired retry was hidden unseen");
    rig->MarkResultSeen();
    rig->Refresh();
    expect(!rig->EntryVisible(), "expired retry is visible once its result was seen");
    rig.openEvent("new_event", 1);
    expect(!rig->RequiresRetry() && rig->EntryCost() == 0, "old retry leaked into a new event");
}

/// Shuts each gate of the event in turn, and leaves them all open.
void expectGatesHoldPromotion(Rig& rig) {
    rig.config->eventEnabled = false;
    expect(rig->TryJoinRun() == NotAvailable, "disabled event joined");
    rig.config->eventEnabled = true;
    // The end of the window is exclusive: at WindowEnd itself the event is already over.
    rig.clock->now = rig.WindowEnd;
    expect(rig->TryJoinRun() == NotAvailable, "expired event joined");
    rig.clock->now = rig.WindowStart + 1h;
    rig.levels->LastLevel = 99;
    expect(rig->TryJoinRun() != Started, "empty campaign joined");
    rig.levels->LastLevel = 2000;
    rig->Refresh();
}

// Leaves a run between two leagues, with the reward claimed and the next league not entered, and
// expects a plain join to carry on from there. For destination 2 one promotion is played first and
// a second one claimed; for destination 1 the win in Blue is the one in question.
void resumePromotion(const Ports& ports, bool paid, int destination, bool restart) {
    Rig rig = joinedRig(ports);
    if (paid) {
        forceFinish(rig, 4);
        rig->TryJoinRun();
    }
    promote(rig, destination - 1, 90'000);
    forceFinish(rig, 1);
    expect(rig->ClaimReward().promoted, "setup did not promote");
    overrides().ClearAll();

    auto& wallet = *rig.rewards;
    const auto storedRun = [&] { return ColorRaceState::FromJson(rig.storage->Load()).runIndex; };
    const auto grants = wallet.Granted.size();
    const auto spends = wallet.Spent.size();
    const int run = storedRun();
    // With nothing left in the wallet, a join that charges can't pass. This spend is the one extra
    // entry allowed for in the count further down.
    wallet.TrySpendCoins(wallet.coins, "test_empty_balance");
    if (restart) {
        rig.ReloadService();
        expect(rig->TryJoinRun() == NotAvailable, "promotion joined before its window arrived");
        restartWithWindow(rig);
    }
    expectGatesHoldPromotion(rig);

    expect(rig->EntryCost() == 0 && rig->CanAffordEntry(), "promotion advertised a paid entry: paid={}, destination={}",
           boolText(paid), destination);
    expect(rig->TryJoinRun() == Started && rig->LeagueIndex() == destination && rig->PlayerSteps() == 0 &&
               !rig->CohortRevealed() && !rig->RequiresRetry(),
           "HUD join lost promotion: paid={}, destination={}, restart={}", boolText(paid), destination,
           boolText(restart));
    expect(wallet.coins == 0 && wallet.Granted.size() == grants && wallet.Spent.size() == spends + 1 &&
               wallet.StoreOpened == 0 && storedRun() == run,
           "promotion charged, repaid reward, opened shop, or changed run index");
    const std::string stored = rig.storage->text;
    // A second press must find the race running and leave the save as it is; a fresh attempt would
    // throw away the one just resumed.
    expect(rig->TryJoinRun() == AlreadyRacing && rig.storage->text == stored,
           "duplicate Continue replaced the resumed attempt");
}

// Expects the profile to be below the unlock level, as the phase has to be Locked. History is
// checked apart from the attempt, since a reset that clears the race alone would leave wins, the
// tutorial mark or the chosen identity behind.
bool isWiped(const Rig& rig) {
    const ColorRaceState& state = rig.state();
    const bool noAttempt = rig->PlayerSteps() == 0 && !rig->HasPendingResult() && state.opponents.empty() &&
                           state.attemptId.empty() && rig->LastDecision() == StepDecision::NoActiveAttempt;
    const bool noHistory = !rig->HasChosenIdentity() && rig->LeagueIndex() == 0 && !state.eventCompleted &&
                           !state.retryPending && !state.tutorialSeen && !rig->IsLeagueWon(0);
    return rig->Phase() == Phase::Locked && rig->BelowUnlockLevel() && noAttempt && noHistory;
}

void resetIn(const Ports& ports, Phase phase) {
    Rig rig = joinedRig(ports);
    rig.PlayNextLevel(45'000);
    // A reference into the live state. The fields need not make sense together: they are filled so
    // that a leftover shows, and DebugSave puts them in storage, where the later restart would
    // find them if the reset had cleared memory alone.
    ColorRaceState& state = rig.state();
    state.retryPending = true;
    state.leagueIndex = Purple;
    state.phase = phase;
    state.tutorialSeen = true;
    state.eventCompleted = true;
    state.leaguesWon.at(0) = true;
    rig->DebugSave();
    int changes = 0;
    const Owner listener;
    rig->Events.StateChanged.connect(listener, [&] { ++changes; });
    const int coins = rig->Coins();

    rig.profile->userId = "fresh_guest";
    rig.profile->campaignLevel = 0;
    rig->ResetPlayerProgress();
    rig->Refresh();
    expect(isWiped(rig), "{}: old progress survived or unlock gate failed", nameOf(phase));
    // The listener was connected before the reset, so a call to it shows that the reset keeps
    // existing subscriptions.
    expect(changes > 0 && rig->Coins() == coins, "subscriptions lost or coins changed");
    expect(rig->TryJoinRun() == NotAvailable, "guest could join below unlock");
    restartWithWindow(rig);
    expect(rig->Phase() == Phase::Locked && rig->PlayerSteps() == 0, "restart restored old attempt");

    // Exactly the unlock level is enough to open the event, and the new player gets a free first
    // entry.
    rig.profile->campaignLevel = rig.config->unlockLevel;
    rig->Refresh();
    expect(rig->EntryCost() == 0 && rig->TryJoinRun() == Started && rig->LeagueIndex() == 0 && rig->PlayerSteps() == 0,
           "unlock did not offer fresh free Blue attempt");
}

void ProfileResetClearsRace(const Ports& ports) {
    for (const Phase phase :
         {Phase::Racing, Phase::Claimable, Phase::RunEnded, Phase::EventComplete, Phase::Available}) {
        resetIn(ports, phase);
    }
}

void reportOutcomeAt(const Ports& ports, int rank) {
    Rig rig = joinedRig(ports);
    rig.PlayNextLevel(12'000);
    rig->DebugForceRank(rank);
    // Run and attempt are noted while the race is on, to compare with what the event carries once
    // it has finished.
    const int run = rig->RunIndex();
    const std::string attempt = rig->CurrentAttemptId();
    rig->DebugFinishAttempt();

    const std::string outcome = rank <= 3 ? "color_race_league_win" : "color_race_league_fail";
    const auto reportedOnce = [&] {
        // Sums four outcome names, so a total of 1 with the expected name at 1 means that the
        // others stayed at zero. Rank 3 must give one win and nothing else, rank 4 one fail and
        // nothing else.
        int count = 0;
        for (const char* name : {"color_race_league_win", "color_race_league_fail", "color_race_league_finished",
                                 "color_race_run_ended"}) {
            count += rig.analytics->CountOf(name);
        }
        return count == 1 && rig.analytics->CountOf(outcome) == 1;
    };
    expect(reportedOnce(), "wrong or duplicate outcome for rank {}", rank);
    const auto event = rig.analytics->LastOf(outcome);
    for (const char* key :
         {"event_id", "run_index", "user_id", "attempt_id", "league", "category", "start_level_number", "result_rank",
          "progress", "target", "cumulative_play_time_ms", "elapsed_time_ms", "target_completed", "result_reason"}) {
        expect(event.contains(key), "missing {}", key);
    }
    expect(carries(event, "attempt_id", attempt) && carries(event, "run_index", run) &&
               carries(event, "result_rank", rank) && carries(event, "user_id", rig.profile->userId),
           "incorrect attempt context");

    // Refresh, dismissal and reload meet the finished attempt again and must not report it a
    // second time.
    rig->Refresh();
    rig->MarkResultSeen();
    restartWithWindow(rig);
    expect(reportedOnce(), "outcome repeated on refresh/reload");
}

void LeagueOutcomeAnalytics(const Ports& ports) {
    for (int rank = 1; rank <= 5; ++rank) {
        reportOutcomeAt(ports, rank);
    }
}

}  // namespace

void RetrySurvivesStartup(const Ports& ports) {
    // Three switches give 2 × 2 × 2 = 8 cases, each on a rig of its own.
    for (const bool free : {false, true}) {
        for (const bool seen : {false, true}) {
            for (const bool legacy : {false, true}) {
                retryAfterRestart(ports, free, seen, legacy);
            }
        }
    }
}

void PromotionSurvivesStartup(const Ports& ports) {
    Rig rig = joinedRig(ports);
    forceFinish(rig, 4);
    rig->TryJoinRun();
    forceFinish(rig, 1);
    expect(rig->ClaimReward().promoted, "promotion setup failed");
    overrides().ClearAll();
    const int coins = rig->Coins();
    rig.ReloadService();
    rig->Refresh();
    restoreWindow(rig);
    // Goes through EnterNextLeague instead of a plain join. The run had failed once and been
    // rejoined before the win, so a leftover retry mark would send the player back to Blue at a
    // price.
    expect(!rig->RequiresRetry() && rig->EnterNextLeague() && rig->LeagueIndex() == 1 && rig->Coins() == coins,
           "earned Green promotion was treated as paid Blue retry");
}

void FreePurpleReplayLifecycle(const Ports& ports) {
    Rig rig = ClaimedPurpleRig(ports);
    rig.ReloadService();
    rig->Refresh();
    RejectFreeReplayWithoutMutation(rig, "before window arrives");

    restartWithWindow(rig);
    int coins = rig->Coins();
    expect(rig->CanStartFreePurpleReplay() && rig->StartFreePurpleReplay() && rig->Coins() == coins &&
               rig->LeagueIndex() == Purple,
           "claimed Purple replay lost after restart or charged coins");
    RejectFreeReplayWithoutMutation(rig, "fresh Purple attempt");
    rig.PlayNextLevel(1000);
    RejectFreeReplayWithoutMutation(rig, "part-played Purple");
    forceFinish(rig, 1);
    RejectFreeReplayWithoutMutation(rig, "unclaimed Purple reward");
    rig->ClaimReward();

    expect(rig->StartFreePurpleReplay(), "second claimed replay blocked");
    // A lost replay ends the free entry, even after the result is dismissed. The way back is a
    // paid join that stays in Purple, and winning and claiming that one brings the free replay
    // back.
    forceFinish(rig, 4);
    RejectFreeReplayWithoutMutation(rig, "failed Purple");
    rig->MarkResultSeen();
    RejectFreeReplayWithoutMutation(rig, "dismissed Purple failure");

    coins = rig->Coins();
    expect(
        rig->TryJoinRun() == Started && rig->LeagueIndex() == Purple && rig->Coins() == coins - rig.config->entryCost,
        "failed Purple did not retry Purple at the configured price");
    rig.PlayNextLevel(1000);
    RejectFreeReplayWithoutMutation(rig, "part-played paid Purple");
    forceFinish(rig, 1);
    rig->ClaimReward();
    expect(rig->CanStartFreePurpleReplay(), "paid Purple win did not restore free replay");
}

void FreePurpleReplayGates(const Ports& ports) {
    Rig rig = ClaimedPurpleRig(ports);
    // The config and campaign gates are opened again before the next one shuts, so that a refusal
    // has a single cause.
    rig.config->freePurpleReplays = false;
    RejectFreeReplayWithoutMutation(rig, "replays disabled");
    rig.config->freePurpleReplays = true;
    rig.config->eventEnabled = false;
    RejectFreeReplayWithoutMutation(rig, "event disabled");
    rig.config->eventEnabled = true;
    rig.levels->LastLevel = 99;
    RejectFreeReplayWithoutMutation(rig, "campaign exhausted");
    rig.levels->LastLevel = 2000;
    rig.clock->now = rig.WindowEnd;
    RejectFreeReplayWithoutMutation(rig, "window expired");
    rig.clock->now = rig.WindowStart - 1s;
    RejectFreeReplayWithoutMutation(rig, "before event starts");
    rig.clock->now = rig.WindowStart + 1h;
    // The matchmaking phase is written to storage and loaded by the restart, with the other gates
    // open again.
    rewriteStoredState(rig, [](ColorRaceState& state) { state.phase = Phase::Matchmaking; });
    restartWithWindow(rig);
    RejectFreeReplayWithoutMutation(rig, "matchmaking");
}

void PromotionResumesThroughJoin(const Ports& ports) {
    for (const bool paid : {false, true}) {
        for (const int destination : {1, 2}) {
            for (const bool restart : {false, true}) {
                resumePromotion(ports, paid, destination, restart);
            }
        }
    }
}

void RunRestartScenarios(Result& result) {
    const std::initializer_list<NamedScenario> group = {
        {"Failed retry survives startup and legacy saves", RetrySurvivesStartup},
        {"Promotion stays free after restart on a paid run", PromotionSurvivesStartup},
        {"Free Purple replay cannot reset an active run or bypass a paid retry", FreePurpleReplayLifecycle},
        {"Free Purple replay respects phase, window, config and campaign gates", FreePurpleReplayGates},
        {"HUD join resumes interrupted promotions without charging or losing a league", PromotionResumesThroughJoin},
        {"Profile reset clears every race phase and restores unlock gate", ProfileResetClearsRace},
        {"League outcome analytics are exclusive and retain attempt context", LeagueOutcomeAnalytics},
    };
    runGroup(result, group);
}

}  // namespace pellow::ColorRaceScenarioTests
