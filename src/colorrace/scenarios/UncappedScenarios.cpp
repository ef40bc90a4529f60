// Opponents that wait for nobody: the race is lost once three of them have finished.

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "base/Strings.h"
#include "colorrace/opponents/UncappedOpponentSchedule.h"
#include "colorrace/scenarios/Fixtures.h"

namespace pellow::ColorRaceScenarioTests {

namespace {

using enum StepDecision;

// There is one opponent per role, so the same index serves for the role, the opponent and its
// entry in the finish times.
constexpr int RoleCount = UncappedRoleTuning::RoleCount;

// The settings go in before the join because the attempt stores its pacing version and schedules
// when it starts. The player is then promoted to the wanted league.
Rig UncappedRig(const Ports& ports, int league = 0) {
    const auto config = ports.BuildConfig(7, 15, 30);
    config->uncappedOpponents = true;
    config->entryCost = 100;
    Rig rig = joinedRig(ports, config);
    promote(rig, league);
    return rig;
}

/// Opponent i finishes at `ends[i]`, having spent i + 1 seconds on each level. By default the race is lost at 300 s.
void FixedFinishes(Rig& rig, const std::array<std::int64_t, RoleCount>& ends = {100'000, 200'000, 300'000, 400'000}) {
    const int steps = rig->TargetSteps();
    for (int i = 0; i < RoleCount; ++i) {
        OpponentRef& opponent = rig.state().opponents.at(i);
        // Solving time is kept apart from the reveal times below. Over seven levels the first
        // opponent scores only 7 s, although its last step appears at 100 s. Several scenarios
        // rely on that gap.
        opponent.frozenStepSeconds.assign(steps, static_cast<float>(i + 1));
        opponent.revealDueMs.clear();
        for (int step = 1; step <= steps; ++step) {
            // Multiplying before dividing makes the last step land exactly on the finish time. For
            // seven steps ending at 100'000 the first is due at 14'285 and the seventh at 100'000.
            opponent.revealDueMs.push_back(step * ends[i] / steps);
        }
    }
    rig->CheckpointOpponentClock();
}

// Widens the range by one millisecond at each end, so that rounding a fractional limit to whole
// milliseconds does not count as an error.
bool withinAMillisecond(std::int64_t ms, double lowMs, double highMs) {
    return static_cast<double>(ms) >= lowMs - 1 && static_cast<double>(ms) <= highMs + 1;
}

// Rebuilds each delay from the finished schedule and checks it against the tuning. The opponent is
// taken by value because Build writes into it, and the caller goes on using its own copy.
void expectSoundSchedule(OpponentRef opponent, const UncappedRoleTuning& tuning, int league) {
    UncappedOpponentSchedule::Build(opponent, tuning, league);
    std::vector<std::int64_t> delays;
    std::int64_t previous = 0;
    for (std::size_t step = 0; step < opponent.frozenStepSeconds.size(); ++step) {
        const std::int64_t due = opponent.revealDueMs.at(step);
        // Solving time is rounded up to whole milliseconds. If steps are due at 10'000 and 25'500
        // and the second takes 12.3 s to solve, its delay is 3'200 ms.
        const auto solveMs = static_cast<std::int64_t>(std::ceil(opponent.frozenStepSeconds[step] * 1000.0));
        delays.push_back(due - previous - solveMs);
        previous = due;
    }
    const std::int64_t budget = opponent.extraDelayBudgetMs;
    const auto& minutes = tuning.extraMinutes;
    const auto& seconds = tuning.firstDelaySeconds;
    expect(std::ranges::min(delays) >= 1, "nonpositive delay");
    // The delays must add up to the stored budget to the millisecond, so none of it is lost or
    // added in rounding.
    expect(std::reduce(delays.begin(), delays.end()) == budget, "budget not conserved");
    // The limits are stored as low and high pairs per league, so league 1 uses entries 2 and 3.
    expect(withinAMillisecond(budget, minutes[2 * league] * 60000.0, minutes[2 * league + 1] * 60000.0),
           "budget outside range");
    expect(withinAMillisecond(delays[0], seconds[0] * 1000.0, seconds[1] * 1000.0), "first step not short");
    expect(std::set(delays.begin(), delays.end()).size() >= 3, "uniform schedule");

    // The second build runs over a schedule that is already filled in, so it must give the same
    // result whatever was there before.
    OpponentRef again = opponent;
    UncappedOpponentSchedule::Build(again, tuning, league);
    expect(again == opponent, "non deterministic");
}

void UncappedSchedules(const Ports&) {
    const auto tunings = UncappedRoleTuning::Defaults();
    // Pairs each league with its number of steps, the same 7, 15 and 30 that UncappedRig
    // configures.
    for (const auto& [league, steps] : {std::pair(0, 7), {1, 15}, {2, 30}}) {
        for (int role = 0; role < RoleCount; ++role) {
            OpponentRef opponent{.paceBucket = role};
            for (int step = 0; step < steps; ++step) {
                // Makes every level slower than the one before, at 11, 18, 25 and so on times the
                // role's pace, so the schedule has to cope with uneven solving times.
                opponent.frozenStepSeconds.push_back(tunings[role].pace[0] * static_cast<float>(11 + 7 * step));
            }
            // The seed field itself is the loop counter. This works because expectSoundSchedule
            // receives a copy, so building a schedule cannot disturb the loop.
            for (opponent.staggerSeed = 1; opponent.staggerSeed <= 100; ++opponent.staggerSeed) {
                expectSoundSchedule(opponent, tunings[role], league);
            }
        }
    }
}

void UncappedRoles(const Ports& ports) {
    Rig rig = UncappedRig(ports);
    const ColorRaceState& state = rig.state();
    expect(state.attemptPacingVersion == PacingVersion::Uncapped && state.opponents.size() == RoleCount,
           "wrong version/count");
    std::int64_t latestFirstStep = 0;
    for (int role = 0; role < RoleCount; ++role) {
        const OpponentRef& opponent = state.opponents[role];
        expect(opponent.paceBucket == role && rig.config->UncappedRole(role).paceRange().contains(opponent.pace),
               "role band wrong");
        for (const float seconds : opponent.frozenStepSeconds) {
            // Pace is in minutes per level, so 0.5 means 30 s. With no recording behind the
            // opponent, each level must take exactly its pace.
            expect(near(seconds, opponent.pace * 60), "bot solve jitter/history");
        }
        latestFirstStep = std::max(latestFirstStep, opponent.revealDueMs.at(0));
    }
    // Advances to the latest of the first due times, when even the slowest opponent should show a
    // step. The player still has none, which proves that opponents do not wait for a first
    // completion.
    rig.clock->Advance(std::chrono::milliseconds(latestFirstStep));
    rig->Refresh();
    expect(std::ranges::min(opponentSteps(rig)) >= 1 && rig->PlayerSteps() == 0, "zero step gate");
}

void UncappedLoss(const Ports& ports) {
    Rig rig = UncappedRig(ports);
    FixedFinishes(rig);
    rig.PlayNextLevel(10'000);
    // The third opponent finishes at 300 s, long before the return. The pacing clock must be
    // frozen at 300'000 and not at the three hours when the loss is noticed.
    rig.clock->Advance(3h);
    restartWithWindow(rig);
    rig->Refresh();
    expect(rig->IsUncappedLoss() && rig->HasPendingResult() && rig.state().pacingFrozenMs == 300'000 &&
               !rig->ShowsStepRow(),
           "cold resume did not freeze pending loss");
    // The single step is the one earned before the break; the late level adds neither a step nor a
    // recording.
    expect(rig.PlayNextLevel(1000) != Awarded && rig->PlayerSteps() == 1 && rig.recordings->Count() == 0,
           "loss credited/uploaded");
    // Once seen, the loss must not be announced again after a reload, yet the need for a retry has
    // to survive it.
    rig->MarkResultSeen();
    rig.ReloadService();
    rig->Refresh();
    expect(!rig->HasPendingResult() && rig->RequiresRetry(), "seen loss replayed/lost retry");
}

void UncappedRanking(const Ports& ports) {
    for (const int finished : {0, 1, 2}) {
        Rig rig = UncappedRig(ports);
        FixedFinishes(rig);
        // Stops one second after the chosen number of finishes, at 1, 101 or 201 s, and so before
        // the third finish at 300 s loses the race.
        rig.clock->Advance(finished * 100s + 1s);
        // Seven levels at 5 s score 35 s, slower than every opponent's solving total of 7 to 28 s.
        // Each finished opponent therefore ranks ahead, while unfinished ones stay behind.
        playLevels(rig, 7, 5000);
        expect(rig->Phase() == Phase::Claimable && rig->PlayerRank() == finished + 1,
               "score rank incorrect with {} completed opponents", finished);
        const auto board = boardOf(rig);
        // Five hours would let the remaining opponents finish, so an unchanged board shows that
        // the win is settled.
        rig.clock->Advance(5h);
        rig.ReloadService();
        rig->Refresh();
        expect(boardOf(rig) == board, "settled win drifted");
    }
}

void UncappedBoundary(const Ports& ports) {
    for (const bool refreshFirst : {false, true}) {
        Rig rig = UncappedRig(ports);
        FixedFinishes(rig);
        // Leaves the player one level short, so the final completion and the third finish meet at
        // exactly 300 s.
        playLevels(rig, 6, 1000);
        rig.clock->Advance(300s);
        // The loss may be noticed by a refresh or by the completion report itself. Both orders
        // must end the same way, with the tie going to the opponents.
        if (refreshFirst) {
            rig->Refresh();
        }
        expect(rig.PlayNextLevel(1000) != Awarded && rig->IsUncappedLoss(), "boundary depended on callback ordering");
    }
}

void UncappedRetry(const Ports& ports) {
    for (const int league : {0, 1, 2}) {
        Rig rig = UncappedRig(ports, league);
        const std::string lost = rig->CurrentAttemptId();
        FixedFinishes(rig);
        rig.clock->Advance(300s);
        rig->Refresh();
        // Uses the entry cost of 100 set by UncappedRig, and is read before the join so that the
        // debit is visible.
        const int coinsAfter = rig->Coins() - 100;
        expect(rig->TryJoinRun() == JoinResult::Started, "retry failed");
        expect(rig->LeagueIndex() == league && rig->PlayerSteps() == 0 && rig->Coins() == coinsAfter &&
                   rig->CurrentAttemptId() != lost && !rig->IsUncappedLoss(),
               "retry wrong league/cost/state");
        // Only the balance matters for this second tap, which arrives while the new attempt is
        // already running.
        rig->TryJoinRun();
        expect(rig->Coins() == coinsAfter, "duplicate charge");
    }
}

void UncappedRestart(const Ports& ports) {
    Rig rig = UncappedRig(ports);
    // A copy, not a reference, because the reload below replaces the service and the comparison
    // needs the earlier values.
    const OpponentRef first = rig.state().opponents.at(0);
    rig.clock->Advance(3min);
    rig->CheckpointOpponentClock();
    const auto board = boardOf(rig);
    // Changes the tuning before the reload. A restart that rebuilt opponents from the
    // configuration would give the first one another pace and fail below.
    rig.config->uncappedRoles[0].pace = {3, 4};
    rig.ReloadService();
    expect(rig.state().opponents.at(0) == first && boardOf(rig) == board, "restart retuned");
    // Moves the clock back from three minutes to one. Steps already shown must stay, so the board
    // still matches the one taken at three minutes.
    rig.clock->Advance(-2min);
    expect(boardOf(rig) == board, "rollback reversed progress");
}

/// A run through the first league that starts with a quick level and a slow one.
ColorRaceRecordedOpponent unevenRun(int number, float pace) {
    // The seven paces average exactly to the given pace, as the quick and slow levels cancel out.
    // The run can therefore be matched to a role by its average while its rhythm stays
    // recognisable.
    return {.sourceUserId = fmt::format("u{}", number),
            .sourceRecordingId = fmt::format("doc{}", number),
            .hasLeague = true,
            .avgPace = pace,
            .paces = {pace * 0.5f, pace * 1.5f, pace, pace, pace, pace, pace}};
}

void UncappedGhosts(const Ports& ports) {
    Rig rig = UncappedRig(ports);
    ColorRaceOpponentPack pack{.version = "uncapped-test", .category = 1};
    // The first four paces suit the four roles in order. The last two repeat the first pace, so
    // pace alone cannot rule them out.
    for (const float pace : {0.55f, 0.77f, 1.1f, 2.0f, 0.55f, 0.55f}) {
        pack.opponents.push_back(unevenRun(pack.Count(), pace));
    }
    // One spare run is moved to another league and the other is given the player's own id. Neither
    // may appear in the cohort.
    pack.opponents[4].leagueIndex = 1;
    pack.opponents[5].sourceUserId = "test_user";
    const CohortRequest request{.seed = 42,
                                .playerUserId = "test_user",
                                .uncapped = true,
                                .targetSteps = 7,
                                .category = 1,
                                .levelIds = levelsUpTo(7),
                                .opponentCount = 4};

    const auto cohort = providerOver(rig, pack).BuildCohort(request);
    for (int role = 0; role < RoleCount; ++role) {
        const OpponentRef& member = cohort.opponents.at(role);
        const auto& run = pack.opponents[role];
        // The first level is checked at half the average pace: 0.55 gives 16.5 s. A ghost
        // flattened to its average would show 33 s instead.
        expect(member.isRecording && member.sourceUserId == run.sourceUserId &&
                   near(member.frozenStepSeconds.at(0), 0.5f * run.avgPace * 60) && member.revealDueMs.size() == 7,
               "ghost role/league/rhythm mismatch at {}", role);
    }
    // Only the run from the other league remains. The cohort must then hold no recordings at all,
    // rather than borrow one from the wrong league.
    pack.opponents = {pack.opponents[4]};
    expect(!anyRecording(providerOver(rig, pack).BuildCohort(request).opponents), "wrong league selected");
}

void UncappedElapsed(const Ports& ports) {
    Rig rig = UncappedRig(ports);
    // The earliest finish is at four hours, so the three-hour break below cannot lose the race.
    FixedFinishes(rig, {14'400'000, 15'000'000, 16'000'000, 17'000'000});
    playLevels(rig, 3, 2000);
    rig.clock->Advance(3h);
    rig.ReloadService();
    playLevels(rig, 4, 2000);
    // The recording holds the three hours that passed, 10'800'000 ms, while the score holds only
    // seven levels of 2'000 ms. The reload in the middle shows that both survive a restart.
    const auto recording = rig.recordings->Last();
    expect(rig.recordings->Count() == 1 && recording.leagueCompleteMs == 10'800'000 &&
               recording.hasLeagueCompleteTime && rig->PlayerCumulativePlayMs() == 14'000,
           "elapsed/score not independent");
}

void UncappedCompletionGates(const Ports& ports) {
    Rig rig = UncappedRig(ports);
    const int level = rig->CurrentCampaignLevel();
    expect(rig->ReportLevelCompleted(level, CompletionKind::Normal, 1000, 2) == Awarded, "hint rejected");
    // Marked as done before the replay and the skip, so neither can be taken for a first
    // completion of this level.
    rig.levels->MarkCompleted(level);
    rig->ReportLevelCompleted(level, CompletionKind::Replay, 1000, 0);
    rig.PlayNextLevel(1000, CompletionKind::Skipped);
    expect(rig->PlayerSteps() == 1, "skip/replay credited");

    FixedFinishes(rig);
    // The third finish at 300 s falls before the window ends at 350 s, so the loss stands. The
    // report at 360 s comes within grace, which must not reopen the race.
    endWindowIn(rig, 350s);
    rig.clock->Advance(360s);
    expect(rig.PlayNextLevel(1000) != Awarded && rig->IsUncappedLoss(), "grace revived loss");
}

void UncappedScoreAndLogs(const Ports& ports) {
    Rig rig = UncappedRig(ports);
    const std::string schedule = rig->DescribeOpponentSchedule();
    for (const char* field : {"cap=none", "role=medium-fast", "role=normal", "extraDelayBudgetMs=", "extraDelayMs="}) {
        expect(contains(schedule, field), "misleading diagnostics");
    }
    FixedFinishes(rig);
    // Two opponents have finished by 201 s, with solving totals of 7 and 14 s. The player's seven
    // levels take 3.5 s in all, so finishing later still wins first place.
    rig.clock->Advance(201s);
    playLevels(rig, 7, 500);
    expect(rig->PlayerRank() == 1 && rig->Phase() == Phase::Claimable, "rank used reveal order instead of solve score");
}

void UncappedDeadline(const Ports& ports) {
    Rig rig = UncappedRig(ports);
    FixedFinishes(rig);
    // The window closes between the second finish at 200 s and the third at 300 s. Opponents must
    // stop at 250'000, so returning at ten minutes finds two finishers and no loss.
    endWindowIn(rig, 250s);
    rig.clock->Advance(10min);
    rig->Refresh();
    expect(!rig->IsUncappedLoss() && rig->PacingPlayMs() == 250'000, "third completion invented after deadline");
}

}  // namespace

void RunUncappedScenarios(Result& result) {
    const std::initializer_list<NamedScenario> group = {
        {"Uncapped: 12 role/league schedules, 100 seeds, positive delays and exact budgets", UncappedSchedules},
        {"Uncapped: four median roles ignore personal history and advance from zero", UncappedRoles},
        {"Uncapped: cold resume settles at third finish, persists once, rejects further credit", UncappedLoss},
        {"Uncapped: completed rivals use solving score, and settled wins remain frozen", UncappedRanking},
        {"Uncapped: completion at third due time cannot reopen terminal loss", UncappedBoundary},
        {"Uncapped: retry stays in each league, charges 100 once, replaces schedule", UncappedRetry},
        {"Uncapped: restart and config change preserve full frozen schedule", UncappedRestart},
        {"Uncapped: ghosts require same league and role, preserve per-step pace", UncappedGhosts},
        {"Uncapped: completion records elapsed time separately from solving time", UncappedElapsed},
        {"Uncapped: hints count, skips/replays do not, loss cannot revive in grace", UncappedCompletionGates},
        {"Uncapped: score can beat an earlier finisher, diagnostics show actual roles", UncappedScoreAndLogs},
        {"Uncapped: deadline freezes opponents, late return cannot create extra finishes", UncappedDeadline},
    };
    runGroup(result, group);
}

}  // namespace pellow::ColorRaceScenarioTests
