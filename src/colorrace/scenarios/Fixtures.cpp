/*
 * Gives the groups of scenarios races that are ready to play and short ways to read them. The rig
 * builders set up the configuration and pace history before joining, and the independent one then
 * wins its way up to the wanted league. Other helpers play levels, force a result, or move the
 * window and restart. Snapshot turns the visible race into one line of text, so two moments can be
 * compared as strings.
 */
#include "colorrace/scenarios/Fixtures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/Record.h"
#include "base/Strings.h"

namespace pellow::ColorRaceScenarioTests {

namespace {

Rig joinedAtPace(const Ports& ports, std::shared_ptr<ColorRaceConfig> config, float pace) {
    Rig rig = ports.BuildRig(std::move(config));
    // Has to be in place before the join, which starts the attempt. The 12 samples are levels 99
    // down to 88.
    rig.context->PaceHistory = std::make_shared<PaceHistory>(pace, 12);
    rig.OpenEventAndJoin();
    return rig;
}

}  // namespace

PaceHistory::PaceHistory(float pace, int count) {
    for (int i = 0; i < count; ++i) {
        // A pace is a multiple of a 60-second level, the flat median of the test levels: 0.5
        // becomes 30,000 ms.
        samples.push_back({99 - i, static_cast<int>(pace * 60'000)});
    }
}

Rig joinedRig(const Ports& ports, std::shared_ptr<ColorRaceConfig> config) {
    Rig rig = ports.BuildRig(std::move(config));
    expect(rig.OpenEventAndJoin() == JoinResult::Started, "could not join");
    return rig;
}

Rig PersonalRig(const Ports& ports, float pace) {
    return joinedAtPace(ports, ports.BuildConfig(7, 15, 30), pace);
}

Rig IndependentRig(const Ports& ports, int league) {
    const auto config = ports.BuildConfig(7, 15, 30);
    config->independentOpponentClock = true;
    Rig rig = joinedAtPace(ports, config, 1);
    // Zero leaves the rig in the first league; 2 takes it through two wins into the third.
    promote(rig, league);
    return rig;
}

void playLevels(Rig& rig, int count, int playMs) {
    for (int i = 0; i < count; ++i) {
        rig.PlayNextLevel(playMs);
    }
}

void forceFinish(Rig& rig, int rank, int playMs) {
    rig->DebugSetProgress(rig->TargetSteps(), playMs);
    rig->DebugForceRank(rank);
    rig->DebugFinishAttempt();
}

void promote(Rig& rig, int leagues, int playMs) {
    for (int i = 0; i < leagues; ++i) {
        forceFinish(rig, 1, playMs);
        // Stops here if the win did not promote, so that later checks do not fail for a reason
        // that lies in the setup.
        expect(rig->ClaimReward().promoted, "setup did not promote");
        rig->EnterNextLeague();
    }
}

void restoreWindow(Rig& rig) {
    // The id is the default one of openEvent; a rig opened under another id would be handed a
    // different event here.
    rig->SetEventWindow({"test_event", rig.WindowStart, rig.WindowEnd});
}

void restartWithWindow(Rig& rig) {
    rig.ReloadService();
    restoreWindow(rig);
}

void endWindowIn(Rig& rig, TimeSpan remaining) {
    // Stored in the rig as well, so a later restart keeps the moved end.
    rig.WindowEnd = rig.clock->now + remaining;
    restoreWindow(rig);
}

std::string Snapshot(ColorRaceService& service) {
    std::string text = fmt::format("{} {}/{} @{} | ", nameOf(service.Phase()), service.PlayerSteps(),
                                   service.TargetSteps(), service.PlayerCumulativePlayMs());
    for (const auto& row : service.Standings()) {
        // A player in first place with 4 steps in 40,000 ms reads "1:4/40000*".
        text += fmt::format("{}:{}/{}{} ", row.rank, row.steps, row.cumulativePlayMs, row.isPlayer ? "*" : "");
    }
    return trim(text);
}

std::string StandingsOf(const std::string& snapshot) {
    const auto bar = snapshot.find('|');
    return bar == std::string::npos ? snapshot : snapshot.substr(bar);
}

std::string boardOf(const Rig& rig) {
    return StandingsOf(Snapshot(*rig.service));
}

std::vector<int> opponentSteps(const Rig& rig) {
    std::vector<int> steps;
    for (const auto& row : rig->Standings()) {
        if (!row.isPlayer) {
            steps.push_back(row.steps);
        }
    }
    // Without this, everyOpponentShows would hold for any number on an empty board, since all_of
    // is true of an empty range.
    expect(!steps.empty(), "the race has no opponents");
    return steps;
}

bool everyOpponentShows(const Rig& rig, int steps) {
    return std::ranges::all_of(opponentSteps(rig), [&](int shown) { return shown == steps; });
}

std::vector<int> levelsUpTo(int last) {
    std::vector<int> levels(last);
    std::iota(levels.begin(), levels.end(), 1);
    return levels;
}

RecordedOpponentProvider providerOver(Rig& rig, const ColorRaceOpponentPack& pack) {
    rig.packs->Set(pack.category, pack);
    return {rig.config, rig.levels, rig.packs};
}

RacerView resolveWithoutPack(Rig& rig, const OpponentRef& opponent, const ColorRaceProgressContext& context) {
    // With the pack removed, a new provider and a round trip through JSON, the row can rest only
    // on what the opponent itself stores.
    rig.packs->ClearCache(1);
    RecordedOpponentProvider provider(rig.config, rig.levels, rig.packs);
    return provider.Resolve(fromJsonText<OpponentRef>(toJsonText(opponent)), context);
}

bool anyRecording(const std::vector<OpponentRef>& cohort) {
    return std::ranges::any_of(cohort, &OpponentRef::isRecording);
}

bool carries(const ColorRaceParameters& parameters, const std::string& key,
             const ColorRaceParameters::mapped_type& value) {
    // The key is checked first because at throws when it is missing.
    return parameters.contains(key) && parameters.at(key) == value;
}

bool near(float value, float expected, float tolerance) {
    return std::abs(value - expected) <= tolerance;
}

}  // namespace pellow::ColorRaceScenarioTests
