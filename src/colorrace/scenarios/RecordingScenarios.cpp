// How attempts are told apart in recordings, and how recorded opponents are looked up.

#include "colorrace/scenarios/Fixtures.h"

namespace pellow::ColorRaceScenarioTests {

namespace {

void RecordingAttemptLifecycle(const Ports& ports) {
    Rig rig = IndependentRig(ports, 0);
    std::set<std::string> earlier;
    for (int league = 0; league < rig->LeagueCount(); ++league) {
        const std::string attempt = rig->CurrentAttemptId();
        // An empty id fails before it reaches the set, and insert reports false for one seen in an
        // earlier league, so the line checks both presence and uniqueness.
        expect(!attempt.empty() && earlier.insert(attempt).second, "new league reused identity");
        restartWithWindow(rig);
        expect(rig->CurrentAttemptId() == attempt, "restart changed identity");
        rig->DebugSetProgress(rig->TargetSteps(), 1000);
        for (int submission = 0; submission < 2; ++submission) {
            // Emptied before each submission so that Last() can't answer with the record of the
            // one before.
            rig.recordings->Submitted.clear();
            rig->DebugSubmitRecording();
            expect(rig.recordings->Last().attemptId == attempt, "repeat submission changed identity");
        }
        promote(rig, 1);
    }
}

void PurpleRecordingReplay(const Ports& ports) {
    Rig rig = IndependentRig(ports, 2);
    // The new level data must go to both the rig and the context. With levels through 48 complete,
    // the first replay of 30 levels covers 49 to 78 and the second 79 to 108.
    rig.levels = std::make_shared<Ports::LevelData>();
    rig.levels->CompleteThrough(48);
    rig.context->LevelData = rig.levels;
    forceFinish(rig, 1, 1000);
    rig->ClaimReward();
    const auto recorded = [&](int first, int last) {
        const auto levels = rig.recordings->Last().levelIds;
        return !levels.empty() && levels.front() == first && levels.back() == last;
    };

    expect(rig->StartFreePurpleReplay(), "Purple entry failed");
    const std::string attempt = rig->CurrentAttemptId();
    playLevels(rig, 30, 1000);
    expect(recorded(49, 78) && rig.recordings->Last().attemptId == attempt, "first range/identity wrong");
    // A further replay is refused while the reward is unclaimed.
    rig->ClaimReward();

    expect(rig->StartFreePurpleReplay(), "second Purple entry failed");
    playLevels(rig, 30, 1000);
    expect(recorded(79, 108) && rig.recordings->Last().attemptId != attempt, "replay range/identity wrong");
}

void LegacyRecordingIdentity(const Ports&) {
    // No attempt id is set, so loading has to supply one. Two loads of the same text must agree,
    // and so must a load after saving again; a random id would differ between loads and cut the
    // attempt off from its recordings.
    const auto stored = ColorRaceState{.joinedUtcTicks = 1'234'567, .startLevelId = 49, .cohortSeed = 42}.ToJson();
    const auto first = ColorRaceState::FromJson(stored);
    expect(!first.attemptId.empty() && ColorRaceState::FromJson(stored).attemptId == first.attemptId &&
               ColorRaceState::FromJson(first.ToJson()).attemptId == first.attemptId,
           "legacy ID unstable");

    ColorRaceOpponentPack pack;
    pack.opponents = {{.sourceUserId = "u", .sourceRecordingId = "a", .avgPace = 1, .paces = {1}},
                      {.sourceUserId = "u", .sourceRecordingId = "b", .avgPace = 2, .paces = {2}}};
    const auto* found = pack.TryFind("u", "b");
    expect(found && found->avgPace == 2, "wrong recording");
    // Both keys must match. Falling back on another run of the same user could give an opponent a
    // different pace from the one it was picked with.
    expect(!pack.TryFind("u", "missing") && !pack.TryFind("other", "b"), "substituted recording");
    expect(pack.TryFind("u") != nullptr, "legacy lookup broken");
}

void RecordingUserDedup(const Ports& ports) {
    Rig rig = ports.BuildRig();
    auto pack = Ports::BuildPack(1, 3, "test_pack");
    // The exchange empties the pack and the loop walks the old list, since pushing into the list
    // being walked could invalidate its iterators. Each run comes back eight times under ids of
    // its own, still with the same user.
    for (auto run : std::exchange(pack.opponents, {})) {
        for (int i = 0; i < 8; ++i) {
            run.sourceRecordingId = fmt::format("{}_{}", run.sourceUserId, i);
            pack.opponents.push_back(run);
        }
    }
    CohortRequest request{.targetSteps = 3, .category = 1, .levelIds = {100, 101, 102}, .opponentCount = 4};
    for (request.seed = 0; request.seed < 100; ++request.seed) {
        const auto cohort = providerOver(rig, pack).BuildCohort(request);
        std::set<std::string> users;
        for (const auto& member : cohort.opponents) {
            // Simulated members skip the insert, so only a second recording of the same user
            // fails.
            expect(!member.isRecording || users.insert(member.sourceUserId).second, "duplicate user");
        }
    }
}

}  // namespace

void RunRecordingScenarios(Result& result) {
    const std::initializer_list<NamedScenario> group = {
        {"Attempt identity persists across restart and differs across all league entries", RecordingAttemptLifecycle},
        {"Purple 49-78 and replay 79-108 retain distinct recording identities", PurpleRecordingReplay},
        {"Legacy attempt migration is stable and exact recording lookup never substitutes another attempt",
         LegacyRecordingIdentity},
        {"Multiple recordings of a user cannot duplicate a cohort member", RecordingUserDedup},
    };
    runGroup(result, group);
}

}  // namespace pellow::ColorRaceScenarioTests
