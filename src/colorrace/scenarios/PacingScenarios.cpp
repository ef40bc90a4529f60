// How opponents are paced on the play clock, and how the player's own pace is estimated and frozen.

#include <algorithm>
#include <limits>
#include <numeric>

#include "colorrace/opponents/ColorRacePaceEstimator.h"
#include "colorrace/scenarios/Fixtures.h"

namespace pellow::ColorRaceScenarioTests {

namespace {

using ColorRacePaceEstimator::Estimate;

// The lead cap of 2 lets an opponent show step 3 once the player has finished 3 - 2 = 1 level. At
// pace 1 on 10 s levels the opponent reaches its steps at 10, 20 and 30 s. The 20 s stagger may
// count only against a step that the cap has really held back.
void UnheldHasNoPenalty(const Ports&) {
    const auto timeline = OpponentSimulator::BuildTimeline(
        {.pace = 1}, levelsUpTo(3), [](int) { return 10.0f; }, 0);
    const auto visible = [&](std::int64_t playMs, const std::vector<std::int64_t>& playerSteps) {
        const ColorRaceProgressContext context{.playerPlayMs = playMs,
                                               .playerSteps = static_cast<int>(playerSteps.size()),
                                               .targetSteps = 3,
                                               .maxLeadSteps = 2,
                                               .playerStepCumulativeMs = playerSteps};
        return OpponentSimulator::VisibleSteps(timeline, context, {20, 20});
    };
    // The player's first level ends at 9 s, before the opponent even starts on step 3 at 20 s, so
    // the step shows at its own 30 s with no stagger added.
    expect(visible(30'000, {9000, 18'000, 27'000}) == 3, "never-held step 3 was delayed");
    // Released at 50 s, the step takes its own 10 s and the stagger of 20 s.
    expect(visible(79'000, {50'000}) == 2, "held step ignored release delay");
    expect(visible(80'000, {50'000}) == 3, "held step did not release");
}

void RobustPersonalPace(const Ports&) {
    Ports::LevelData levels;
    PaceHistory outliers(0.2f, 12);
    // One absurdly slow and one absurdly quick sample land on either side of the median and leave
    // it in place. Both still count, so the total stays 12 and the pace 0.2.
    outliers.samples[0].playMs = 6'000'000;
    outliers.samples[1].playMs = 1;
    auto estimate = Estimate(&outliers, levels);
    expect(estimate.count == 12 && near(estimate.pace, 0.2f, 0.0001f), "outliers distorted median");

    PaceHistory thin(0.2f, 4);
    expect(Estimate(&thin, levels).pace == 1, "thin history personalized");

    PaceHistory repeated(0.2f, 5);
    // The fifth entry copies the fourth, which leaves four distinct samples and the neutral pace
    // 1. If copies counted, a repeated entry could tip a thin history into a personal pace.
    repeated.samples[4] = repeated.samples[3];
    estimate = Estimate(&repeated, levels);
    expect(estimate.pace == 1 && estimate.count == 4, "duplicate inflated sample count");

    // Pace is play time over the level's median time. Odd levels take 120 s and even ones 30 s, so
    // the samples get 24,000 ms and 6,000 ms, and both work out at 0.2. An estimate from raw play
    // time would see two different speeds.
    levels.MedianSecondsFor = [](int level) { return level % 2 == 1 ? 120.0f : 30.0f; };
    PaceHistory uneven(0.2f, 12);
    for (auto& sample : uneven.samples) {
        sample.playMs = static_cast<int>(levels.MedianSeconds(sample.levelId) * 200);
    }
    expect(near(Estimate(&uneven, levels).pace, 0.2f, 0.0001f), "level difficulty was ignored");
}

void PersonalMatching(const Ports& ports) {
    for (const float pace : {0.17f, 1.0f, 3.0f}) {
        Rig rig = PersonalRig(ports, pace);
        // Pace 1 stands for 60 s a level, so the three runs play at about 10.2, 60 and 180 s a
        // level.
        playLevels(rig, 7, static_cast<int>(pace * 60'000));
        expect(near(rig.state().attemptPlayerPace, pace), "baseline not captured");
        // The minimum is tested, so even the weakest opponent must have 4 of 7 steps when the
        // player finishes, at any of the three speeds.
        expect(std::ranges::min(opponentSteps(rig)) >= 4, "matched opponent fell below 4/7 at baseline speed {}", pace);
    }
}

void FastThenSlow(const Ports& ports) {
    Rig rig = PersonalRig(ports, 1);
    playLevels(rig, 3, 10'000);
    const auto before = opponentSteps(rig);
    // Taken as a copy, because a reference into the live state would follow the very change that
    // the last check looks for.
    const OpponentRef first = rig.state().opponents.at(0);
    rig->ReportLevelProgress(rig->CurrentCampaignLevel(), 300'000);
    const auto after = opponentSteps(rig);
    expect(std::ranges::max(after) < 6, "cap exceeded");
    expect(std::reduce(after.begin(), after.end()) > std::reduce(before.begin(), before.end()),
           "opponents did not catch up during slow play");
    expect(rig.state().opponents.at(0) == first, "opponent was retuned");
}

void SuddenImprovement(const Ports& ports) {
    Rig rig = PersonalRig(ports, 1);
    // Seven levels at 2 s make 14 s in all, less than a quarter of the 60 s that pace 1 allows for
    // one level, so no opponent has a step to show yet.
    playLevels(rig, 7, 2000);
    expect(everyOpponentShows(rig, 0), "opponents artificially caught player");
    expect(rig->PlayerRank() == 1, "fast player did not win");
}

void FiveStepsOffline(const Ports& ports) {
    Rig rig = PersonalRig(ports, 0.17f);
    playLevels(rig, 5, 10'200);
    const auto before = Snapshot(*rig.service);

    // Time away, level medians, pace history, lead cap, jitter, target and stagger all change
    // before the reload. A board rebuilt from any of them could move, so an equal snapshot shows
    // that the attempt runs on values fixed earlier.
    rig.clock->Advance(Days(2));
    rig.levels->FlatMedianSeconds = 600;
    rig.context->PaceHistory = std::make_shared<PaceHistory>(3.0f, 12);
    rig.config->maxOpponentLeadSteps = 0;
    rig.config->jitterPercent = 0.5f;
    rig.config->leagues[0].targetSteps = 30;
    rig.config->staggerBands = {{std::numeric_limits<int>::max(), {500, 900}}};
    restartWithWindow(rig);
    expect(Snapshot(*rig.service) == before, "offline/config change moved board");
    expect(near(rig.state().attemptPlayerPace, 0.17f), "baseline changed on resume");

    rig.clock->Advance(Days(10));
    rig->Refresh();
    expect(boardOf(rig) == StandingsOf(before) && !rig->IsRacing(), "expiry moved standings or failed to settle");
}

void FrozenRecording(const Ports& ports) {
    Rig rig = ports.BuildRig(ports.BuildConfig(7, 15, 30));
    auto provider = providerOver(rig, Ports::BuildPack(1, 3, "test_pack"));
    const auto cohort = provider.BuildCohort(
        {.seed = 123, .targetSteps = 7, .category = 1, .levelIds = levelsUpTo(7), .opponentCount = 4});
    const ColorRaceProgressContext context{.playerPlayMs = 300'000,
                                           .playerSteps = 5,
                                           .targetSteps = 7,
                                           .maxLeadSteps = 2,
                                           .playerStepCumulativeMs = {60'000, 120'000, 180'000, 240'000, 300'000},
                                           .levelIds = levelsUpTo(7),
                                           .playerCampaignLevel = 100};
    for (const auto& member : cohort.opponents) {
        expect(member.isRecording, "fixture did not select recordings");
        // Set again on every pass, because the pass before leaves the median at 600. The member is
        // resolved with the pack at hand, then without it and with a tenfold median; equal views
        // mean that it carries its own step times.
        rig.levels->FlatMedianSeconds = 60;
        const RacerView before = provider.Resolve(member, context);
        rig.levels->FlatMedianSeconds = 600;
        expect(resolveWithoutPack(rig, member, context) == before, "recording changed after cache loss");
    }
}

void RecordingSkillFilter(const Ports& ports) {
    Rig rig = ports.BuildRig();
    const CohortRequest request{.seed = 2,
                                .playerPace = 0.17f,
                                .personalized = true,
                                .targetSteps = 3,
                                .category = 1,
                                .levelIds = levelsUpTo(3),
                                .opponentCount = 4};
    auto pack = Ports::BuildPack(1, 3, "test_pack");
    expect(!anyRecording(providerOver(rig, pack).BuildCohort(request).opponents),
           "slow recording replaced a matched slot");

    // A run at 0.16 is close enough to the player's 0.17 to take a slot. On a 60 s median its
    // first step is 0.16 × 60 = 9.6 s; retuning it to the player's pace would give 10.2 s.
    pack.opponents = {{.sourceUserId = "fast-person", .avgPace = 0.16f, .paces = {0.16f, 0.16f, 0.16f}}};
    const OpponentRef first = providerOver(rig, pack).BuildCohort(request).opponents.at(0);
    expect(first.isRecording && first.sourceUserId == "fast-person" && near(first.frozenStepSeconds.at(0), 9.6f),
           "suitable actual recording not selected intact");
}

void LegacyPacingSave(const Ports& ports) {
    const auto state = ColorRaceState::FromJson(R"({"schemaVersion":1,"opponents":[{"pace":1,"jitterSeed":10}]})");
    SimulatedOpponentProvider provider(ports.BuildConfig(), std::make_shared<Ports::LevelData>());
    const ColorRaceProgressContext context{
        .playerPlayMs = 70'000, .targetSteps = 3, .maxLeadSteps = 2, .levelIds = levelsUpTo(3)};
    const int steps = provider.Resolve(state.opponents.at(0), context).steps;
    // One or two steps are accepted, since the seeded jitter may shift a step across the 70 s
    // mark.
    expect(steps == 1 || steps == 2, "legacy reference cannot resolve");
}

}  // namespace

void RunPacingScenarios(Result& result) {
    const std::initializer_list<NamedScenario> group = {
        {"Unheld opponents receive no stagger penalty", UnheldHasNoPenalty},
        {"Personal pace is robust and needs five distinct samples", RobustPersonalPace},
        {"Normal fast and slow players receive comparable opponents", PersonalMatching},
        {"Fast then slow can lose a lead without retuning", FastThenSlow},
        {"Sudden improvement can still earn a large lead", SuddenImprovement},
        {"Legacy play-clock: five of seven offline return preserves standings and frozen pace", FiveStepsOffline},
        {"Recording pace survives cache loss and config changes", FrozenRecording},
        {"Recordings outside personal skill range are not substituted", RecordingSkillFilter},
        {"Legacy saves without frozen timelines still resolve", LegacyPacingSave},
    };
    runGroup(result, group);
}

}  // namespace pellow::ColorRaceScenarioTests
