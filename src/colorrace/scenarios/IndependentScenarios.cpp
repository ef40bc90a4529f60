// Opponents that move with real time, but never further ahead of the player than the league's cap.

#include <algorithm>

#include "base/Strings.h"
#include "colorrace/ColorRaceLog.h"
#include "colorrace/opponents/ColorRacePaceEstimator.h"
#include "colorrace/scenarios/Fixtures.h"

namespace pellow::ColorRaceScenarioTests {

namespace {

/// Takes over the event's log, with detailed diagnostics on, for as long as it lives.
class CapturedLog : public Owner {
public:
    CapturedLog() {
        // The earlier sink and flag are already in the members below, whose initialisers ran
        // before this body.
        log_.Sink = {*this, [this](const std::string& line) { text += line + "\n"; }};
        log_.setDetailedOpponents(true);
    }
    ~CapturedLog() {
        log_.Sink = sink_;
        log_.setDetailedOpponents(detailed_);
    }

    std::string text;

private:
    // Must stay declared above sink_ and detailed_: members are initialised in order of
    // declaration, and both read through it.
    ColorRaceLog& log_ = ColorRaceLog::instance();
    Callback<const std::string&> sink_ = log_.Sink;
    bool detailed_ = log_.DetailedOpponents();
};

/// Plays levels that take as long on the clock as they are reported to.
void playInRealTime(Rig& rig, int count, std::chrono::milliseconds each) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so the level is reported at the moment its play time has passed.
        // Four levels of 10 s advance the clock by 40 s and report 40,000 ms of play.
        rig.clock->Advance(each);
        rig.PlayNextLevel(static_cast<int>(each.count()));
    }
}

void IndependentCaps(const Ports& ports) {
    // The targets are 7, 15 and 30 steps, so each cap lies below its target and it is the cap, not
    // the finish, that stops the opponents.
    for (const auto& [league, cap] : {std::pair(0, 3), {1, 5}, {2, 7}}) {
        Rig rig = IndependentRig(ports, league);
        expect(everyOpponentShows(rig, 0), "opponent started with free steps");
        rig.clock->Advance(90s);
        // One opponent that has moved is enough here.
        expect(!everyOpponentShows(rig, 0), "zero-step opponents waited for gameplay");
        // At a median of 60 s a level, an hour is far more than the largest cap of 7 steps needs.
        rig.clock->Advance(1h);
        for (const int shown : opponentSteps(rig)) {
            expect(shown == cap, "league {}: expected cap {}, got {}", league, cap, shown);
        }
        expect(rig->PlayerCumulativePlayMs() == 0, "idle credited player time");
    }
}

void IndependentRestart(const Ports& ports) {
    Rig rig = IndependentRig(ports, 0);
    // Gives the player 4 steps. With a cap of 3 the opponents may then reach 4 + 3 = 7, which is
    // the target.
    playInRealTime(rig, 4, 10s);
    // A copy, because the restart below replaces the service and the state it hands out.
    const OpponentRef first = rig.state().opponents.at(0);
    rig.clock->Advance(2h);
    // Taken from the old service at the same clock time, so the reloaded one has to arrive at the
    // same board from stored data alone.
    const auto board = boardOf(rig);
    restartWithWindow(rig);
    expect(boardOf(rig) == board, "restart diverged from continuous model");
    expect(everyOpponentShows(rig, 7), "Blue4/7 did not permit offline7/7");
    expect(rig.state().opponents.at(0) == first && rig->PlayerSteps() == 4, "restart changed cohort/player");
}

void IndependentNoBacklog(const Ports&) {
    // Seven steps of 10 s each, with no cap applied yet; the cap comes in through the context.
    const auto timeline = OpponentSimulator::FromSteps({}, std::vector(7, 10.0f));
    // Each entry of playerSteps is the clock time at which the player took a step, and their
    // number is the player's score. The limit is that number plus 3.
    const auto visible = [&](std::int64_t clockMs, const std::vector<std::int64_t>& playerSteps) {
        const ColorRaceProgressContext context{.playerPlayMs = clockMs,
                                               .independentClock = true,
                                               .playerSteps = static_cast<int>(playerSteps.size()),
                                               .targetSteps = 7,
                                               .maxLeadSteps = 3,
                                               .playerStepCumulativeMs = playerSteps};
        return OpponentSimulator::VisibleSteps(timeline, context, {});
    };
    // Two hours would do for all seven steps, but a player without steps holds the opponent at 3.
    expect(visible(7'200'000, {}) == 3, "cap bypassed");
    // The player's first step lifts the limit to 4 at this very moment. The fourth step starts
    // only now, so the board still shows 3.
    expect(visible(7'200'000, {7'200'000}) == 3, "banked two hours advanced on release");
    // The fourth step needs its full 10,000 ms from the release at 7,200,000, so it is due at
    // 7,210,000 and not a millisecond sooner.
    expect(visible(7'209'999, {7'200'000}) == 3, "released before full step");
    expect(visible(7'210'000, {7'200'000}) == 4, "release failed");
    // The third step falls at 30,000 and the release at 35,000. The 5 s spent waiting do not
    // count, so the fourth step is due at 45,000, not at 40,000.
    expect(visible(44'999, {35'000}) == 3, "partially banked cap-held work");
    expect(visible(45'000, {35'000}) == 4, "partial-release timing wrong");
}

void IndependentClockMonotonic(const Ports& ports) {
    Rig rig = IndependentRig(ports, 0);
    rig.clock->Advance(150s);
    const auto board = boardOf(rig);
    // Saves how far the opponents' clock has come; the reload below depends on it.
    rig->CheckpointOpponentClock();
    // Leaves 10 s since the join, while the board must go on showing the state at 150 s.
    rig.clock->Advance(-140s);
    expect(boardOf(rig) == board, "clock rollback reversed board");
    // No window is handed back here, so the board rests on what was stored.
    rig.ReloadService();
    expect(boardOf(rig) == board, "saved high water lost");

    // Takes the clock to 310 s after the join, past the earlier mark of 150 s.
    rig.clock->Advance(5min);
    const OpponentRef& first = rig.state().opponents.at(0);
    const auto timeline = OpponentSimulator::FromSteps(first, first.frozenStepSeconds);
    const auto context = rig->DebugProgressContext();
    const int visible = OpponentSimulator::VisibleSteps(timeline, context, {});
    auto earlier = context;
    // Asks for each whole second up to the present and drops the answers. What counts is that the
    // question asked before the loop still gets the same answer after it.
    for (earlier.playerPlayMs = 0; earlier.playerPlayMs <= context.playerPlayMs; earlier.playerPlayMs += 1000) {
        OpponentSimulator::VisibleSteps(timeline, earlier, {});
    }
    expect(OpponentSimulator::VisibleSteps(timeline, context, {}) == visible, "polling changed schedule");
}

void IndependentExpiry(const Ports& ports) {
    Rig rig = IndependentRig(ports, 0);
    endWindowIn(rig, 90s);
    // Lands exactly on the end of the window, so this board is the last that may change by time
    // alone.
    rig.clock->Advance(90s);
    const auto board = boardOf(rig);
    rig.clock->Advance(10min);
    rig->Refresh();
    expect(boardOf(rig) == board, "late refresh advanced beyond end");

    // Played 10 minutes after the end, within the 30 minutes of grace. The step may raise the
    // limit for the opponents, but their clock has to stay at 90,000 ms.
    rig.PlayNextLevel(10'000);
    const std::int64_t clockInGrace = rig->PacingPlayMs();
    // Now 40 minutes past the end, so the grace is over and the refresh must settle the attempt.
    rig.clock->Advance(30min);
    rig->Refresh();
    expect(clockInGrace == 90'000 && rig->PacingPlayMs() == 90'000 && !rig->IsRacing(),
           "grace did not freeze clock/settle");
}

void IndependentResultFreeze(const Ports& ports) {
    Rig rig = IndependentRig(ports, 0);
    // Seven steps reach the first league's target after 21 s, which ends the attempt with its
    // reward still unclaimed.
    playInRealTime(rig, 7, 3s);
    const auto board = boardOf(rig);
    const int reward = rig->PendingReward();
    // Four hours lie well inside the seven-day window, so it is the finished attempt, not the
    // deadline, that must hold the board still.
    rig.clock->Advance(4h);
    restartWithWindow(rig);
    expect(boardOf(rig) == board && rig->PendingReward() == reward, "settled result drifted before claim");
}

void IndependentScoreSeparation(const Ports& ports) {
    Rig rig = IndependentRig(ports, 0);
    rig.clock->Advance(30min);
    rig->ReportLevelProgress(100, 5);
    rig.PlayNextLevel(10'000);
    // A replay must add neither a step nor time; if it counted, the player's total would be
    // 210,000 ms instead of 10,000.
    rig->ReportLevelCompleted(1, CompletionKind::Replay, 200'000, 0);
    expect(rig->PlayerCumulativePlayMs() == 10'000 && rig->PlayerSteps() == 1, "wall/replay time contaminated score");
    // Under the independent clock this field carries the time since the join, here 30 minutes, and
    // not the player's own play time.
    expect(rig->DebugProgressContext().playerPlayMs == 1'800'000, "gameplay report replaced independent clock");
}

void IndependentConfig(const Ports& ports) {
    const auto config = ports.BuildConfig(7, 15, 30);
    config->independentOpponentClock = true;
    // Overrides the first league alone; the next check shows that the other two keep their caps of
    // 5 and 7.
    config->leagueOverrides = {{.leagueId = "blue", .maxOpponentLeadSteps = 1}};
    expect(config->MaxLeadFor(1) == 5 && config->MaxLeadFor(2) == 7, "league defaults wrong");
    Rig rig = joinedRig(ports, config);
    // The rig holds this same configuration object, so the change reaches a race in progress. The
    // attempt has to keep the cap of 1 it began with.
    config->leagueOverrides[0].maxOpponentLeadSteps = 6;
    rig.clock->Advance(1h);
    expect(everyOpponentShows(rig, 1), "remote change altered active cap");
}

void RecentEstimate(const Ports&) {
    const Ports::LevelData levels;
    PaceHistory history(1, 12);
    // The first five of twelve samples drop from pace 1 to 0.2. A plain mean would give about
    // 0.67, so the expected 0.4 shows that these samples weigh more.
    for (int i = 0; i < 5; ++i) {
        history.samples[i].playMs = 12'000;
    }
    expect(near(ColorRacePaceEstimator::Estimate(&history, levels).pace, 0.4f), "recent improvement underweighted");
    // This one sample has a pace of about 167, which would lift a plain mean above 13. The
    // estimate must not move.
    history.samples[0].playMs = 10'000'000;
    expect(near(ColorRacePaceEstimator::Estimate(&history, levels).pace, 0.4f), "single recent outlier dominated");
}

void IndependentGhost(const Ports& ports) {
    // This rig never joins a race; only its configuration, levels and pack store are used.
    Rig rig = ports.BuildRig(ports.BuildConfig(7, 15, 30));
    auto pack = Ports::BuildPack(1, 3, "test_pack");
    // BuildPack leaves this id unset, so it is filled in here for the check that it reaches the
    // cohort.
    for (auto& run : pack.opponents) {
        run.sourceRecordingId = "doc_" + run.sourceUserId;
    }
    const CohortRequest request{
        .seed = 10, .targetSteps = 7, .category = 1, .levelIds = levelsUpTo(7), .opponentCount = 4};
    const auto cohort = providerOver(rig, pack).BuildCohort(request);
    // The slowest recordings, at pace 1.4, need about 84 s a step, so 1,000,000 ms is ample for
    // the 3 steps the cap allows.
    const ColorRaceProgressContext context{
        .playerPlayMs = 1'000'000, .independentClock = true, .targetSteps = 7, .maxLeadSteps = 3};
    for (const auto& member : cohort.opponents) {
        expect(member.isRecording && !member.sourceRecordingId.empty(), "recording provenance lost");
        // The first call removes the pack, which does no harm to the later ones, since the cohort
        // has been built already.
        expect(resolveWithoutPack(rig, member, context).steps == 3, "offline frozen ghost failed");
    }
}

void IndependentLogs(const Ports& ports) {
    Rig rig = IndependentRig(ports, 0);
    const std::string schedule = rig->DescribeOpponentSchedule();
    // A cohort of five is the player and four opponents, and this rig has no packs, so all four
    // are bots.
    for (const char* field : {"ghosts=0 bots=4", "durationSec=", "BLOCKED", "id=bot:"}) {
        expect(contains(schedule, field), "missing selection/ETA fields");
    }
    // Needed for the detailed lines, because RunAll has switched them off.
    CapturedLog log;
    rig.clock->Advance(30min);
    rig->LogOpponentProgress("test", true);
    expect(contains(log.text, "HELD") && contains(log.text, "[Opponents/step]"), "missing held/catchup logs");
    // Emptied so that whatever is found below comes from the second report.
    log.text.clear();
    ColorRaceLog::instance().setDetailedOpponents(false);
    rig->LogOpponentProgress("quiet", true);
    expect(log.text.empty(), "toggle failed");
}

void IndependentMigration(const Ports& ports) {
    Rig rig = PersonalRig(ports, 0.2f);
    rig.PlayNextLevel(10'000);
    const auto board = boardOf(rig);
    // Switched on after the join, so the saved attempt and the configuration now disagree, and the
    // attempt's own version must win on reload.
    rig.config->independentOpponentClock = true;
    // The play clock moves with reported levels only, so an hour of real time must leave the board
    // as it was.
    rig.clock->Advance(1h);
    rig.ReloadService();
    expect(rig.state().attemptPacingVersion == PacingVersion::PlayClock && boardOf(rig) == board,
           "legacy attempt retimed");
}

void IndependentLifecycle(const Ports&) {
    // With this flag, each configuration these scenarios get from BuildConfig runs on the
    // independent clock.
    const Ports independent{.IndependentClockFixtures = true};
    for (const auto scenario :
         {NewLevelAwardsOneStep, ReplayAwardsNothing, SkipAwardsNothingAndBurnsLevel, HintStillAwardsStep,
          DoubleCallbackAwardsOnce, TopThreePaysAndPromotes, OutsideTopThreeChargesRetry, RetrySurvivesStartup,
          PromotionSurvivesStartup, FreePurpleReplayLifecycle, FreePurpleReplayGates, PromotionResumesThroughJoin}) {
        // Called directly, so the first one to throw ends the run with its reason, and runGroup
        // clears the overrides once, after the last.
        scenario(independent);
    }
}

}  // namespace

void RunIndependentScenarios(Result& result) {
    const std::initializer_list<NamedScenario> group = {
        {"Independent clock starts at zero player steps and observes 3/5/7 league caps", IndependentCaps},
        {"Independent offline restart catches up identically and keeps fixed opponents", IndependentRestart},
        {"Cap-held time cannot bank future steps, including partial pre-release work", IndependentNoBacklog},
        {"Independent schedules are invariant to polling and clock rollback", IndependentClockMonotonic},
        {"Independent expiry freezes at deadline, including grace releases", IndependentExpiry},
        {"Independent finished results freeze before claim and restart", IndependentResultFreeze},
        {"Independent pause/replay time advances opponents but not player score", IndependentScoreSeparation},
        {"Independent per-league override is frozen for the attempt", IndependentConfig},
        {"Recent speed estimate reacts without sacrificing robust history", RecentEstimate},
        {"Independent recording provenance and frozen schedules survive cache removal", IndependentGhost},
        {"Independent diagnostics show counts, identities, step schedules and cap holds", IndependentLogs},
        {"Legacy saved attempt stays on play clock after enabling independent config", IndependentMigration},
        {"Independent reward, retry, replay and interrupted-promotion regressions", IndependentLifecycle},
    };
    runGroup(result, group);
}

}  // namespace pellow::ColorRaceScenarioTests
