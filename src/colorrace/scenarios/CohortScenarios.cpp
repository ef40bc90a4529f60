// Who the player races against, and when the event is offered at all.

#include <algorithm>

#include "colorrace/scenarios/Fixtures.h"

namespace pellow::ColorRaceScenarioTests {

namespace {

// Without a pool there is nothing to compare with, so any name passes.
bool InIdentityPool(const ColorRaceIdentityPool* pool, const std::string& name) {
    return !pool || std::ranges::count(pool->identities, name, &ColorRaceIdentity::displayName) > 0;
}

// Runs the path on which the pack source is there but holds nothing. The cohort must still be
// full, none of it marked as a recording, and the request for a fresher pack must have gone out
// while the cohort was built.
void EmptyPackYieldsSimulated(const Ports& ports) {
    Rig rig = ports.BuildRig(nullptr, nullptr, /*withPacks=*/true);
    expect(rig.OpenEventAndJoin() == JoinResult::Started, "could not join");
    const int opponents = rig.config->OpponentCount();
    const auto rows = std::ssize(rig->Standings());
    expect(rows == opponents + 1, "expected {} opponents and a player, got {} rows", opponents, rows);
    expect(!anyRecording(rig.state().opponents), "a recording appeared out of an empty pack");
    expect(!rig.packs->RefreshesRequested.empty(), "an empty pack did not ask the host for a fresher one");
}

// Checks both sides of the identity rule: the board shows only names from the event pool, while
// the recording keeps the user id. Cohort building needs that id to group runs by user and to
// leave out users already taken.
void NobodyRacesUnderTheirOwnName(const Ports& ports) {
    Rig rig = ports.BuildRig();
    rig.profile->displayName = "Marta Lindqvist";
    rig.profile->isHidden = true;
    expect(rig.OpenEventAndJoin() == JoinResult::Started, "could not join");
    for (const auto& row : rig->Standings()) {
        expect(row.displayName != rig.profile->displayName, "the profile name reached the board");
        expect(InIdentityPool(rig->IdentityPool(), row.displayName), "\"{}\" is not an event identity",
               row.displayName);
    }
    // The recording is expected only after the target number of steps, so the whole race is played
    // before the count is checked.
    playLevels(rig, rig->TargetSteps(), 45'000);
    expect(rig.recordings->Count() == 1, "the league was not recorded");
    expect(rig.recordings->Last().userId == rig.profile->userId,
           "a recording needs its user id to keep cohorts varied");
}

// The entry point is checked while levels remain, so that its later absence can be put down to the
// completed campaign. Refresh has to run in between for the service to take in the new progress.
void NoCampaignLeftHidesEntry(const Ports& ports) {
    Rig rig = ports.BuildRig();
    rig.openEvent();
    expect(rig->EntryVisible(), "the entry point was hidden while the event was open");
    rig.levels->CompleteThrough(rig.levels->LastLevel);
    rig->Refresh();
    expect(!rig->EntryVisible(), "a player with no levels left was still offered the event");
    // Joining is tested apart from visibility, since a caller could try to join without going
    // through the entry point.
    expect(rig->TryJoinRun() != JoinResult::Started, "the run started anyway");
}

// Compares two separate rigs in stages: seeds, cohort, then the race after some play. The first
// stage to fail shows where they part.
void SameSeedReproducesRace(const Ports& ports) {
    Rig first = ports.BuildRig();
    Rig second = ports.BuildRig();
    expect(first.OpenEventAndJoin() == JoinResult::Started, "could not join the first race");
    expect(second.OpenEventAndJoin() == JoinResult::Started, "could not join the second race");
    expect(first.state().cohortSeed == second.state().cohortSeed, "the same inputs produced different seeds");
    // Equal sizes have to be established first, as the loop indexes both cohorts by the size of
    // the first.
    expect(first.state().opponents.size() == second.state().opponents.size(), "cohorts differ in size");
    for (std::size_t i = 0; i < first.state().opponents.size(); ++i) {
        const OpponentRef& a = first.state().opponents[i];
        const OpponentRef& b = second.state().opponents[i];
        // The tolerance is relative, a millionth of the pace; seeds and identities are integers
        // and must match exactly.
        expect(near(a.pace, b.pace, a.pace * 1e-6f), "opponent {} has a different pace", i);
        expect(a.jitterSeed == b.jitterSeed, "opponent {} has a different jitter seed", i);
        expect(a.nameIndex == b.nameIndex, "opponent {} has a different identity", i);
    }
    // The rigs take turns, two levels each, so state leaking from one race into the other could
    // show up as a difference in the snapshots.
    for (Rig* rig : {&first, &second, &first, &second}) {
        rig->PlayNextLevel(40'000);
    }
    const auto a = Snapshot(*first.service);
    const auto b = Snapshot(*second.service);
    expect(a == b, "the races diverged:\n  {}\n  {}", a, b);
}

}  // namespace

// A scenario runs only if it is listed here; defining the function is not enough.
void RunCohortScenarios(Result& result) {
    const std::initializer_list<NamedScenario> group = {
        {"Empty pack yields a fully simulated cohort", EmptyPackYieldsSimulated},
        {"Nobody races under their own name", NobodyRacesUnderTheirOwnName},
        {"No campaign left means no entry point", NoCampaignLeftHidesEntry},
        {"Same seed reproduces an identical race", SameSeedReproducesRace},
    };
    runGroup(result, group);
}

}  // namespace pellow::ColorRaceScenarioTests
