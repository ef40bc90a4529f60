#pragma once

// What the groups of scenarios share.

#include <fmt/format.h>

#include <chrono>
#include <initializer_list>
#include <stdexcept>

#include "colorrace/dev/ColorRaceDebugOverrides.h"
#include "colorrace/opponents/RecordedOpponentProvider.h"
#include "colorrace/scenarios/ColorRaceScenarioTests.h"
#include "colorrace/scenarios/ColorRaceTestPorts.h"

namespace pellow::ColorRaceScenarioTests {

using Ports = ColorRaceTestPorts;
using Rig = Ports::Rig;
using Phase = ColorRacePhase;
using Days = std::chrono::days;

/// An expectation that did not hold. Its message is reported as it stands.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Ends the scenario with this reason unless the condition holds.
template <class... Args>
void expect(bool condition, fmt::format_string<Args...> reason, Args&&... args) {
    if (!condition) {
        throw Failure(fmt::vformat(reason, fmt::make_format_args(args...)));
    }
}

struct NamedScenario {
    std::string_view name;
    void (*play)(const Ports& ports);
};

void runGroup(Result& result, std::initializer_list<NamedScenario> group);

void RunStepScenarios(Result& result);
void RunCohortScenarios(Result& result);
void RunRestartScenarios(Result& result);
void RunPacingScenarios(Result& result);
void RunIndependentScenarios(Result& result);
void RunRecordingScenarios(Result& result);
void RunRetryScenarios(Result& result);
void RunUncappedScenarios(Result& result);

// These run a second time under the independent clock.
void NewLevelAwardsOneStep(const Ports& ports);
void ReplayAwardsNothing(const Ports& ports);
void SkipAwardsNothingAndBurnsLevel(const Ports& ports);
void HintStillAwardsStep(const Ports& ports);
void DoubleCallbackAwardsOnce(const Ports& ports);
void TopThreePaysAndPromotes(const Ports& ports);
void OutsideTopThreeChargesRetry(const Ports& ports);
void RetrySurvivesStartup(const Ports& ports);
void PromotionSurvivesStartup(const Ports& ports);
void FreePurpleReplayLifecycle(const Ports& ports);
void FreePurpleReplayGates(const Ports& ports);
void PromotionResumesThroughJoin(const Ports& ports);

/// A player who solved the levels from 99 downward at one pace.
struct PaceHistory final : IColorRacePaceHistory {
    std::vector<ColorRacePaceSample> samples;

    PaceHistory(float pace, int count);
    std::vector<ColorRacePaceSample> RecentCompletions(int) override { return samples; }
};

/// A rig that has joined the first league.
Rig joinedRig(const Ports& ports, std::shared_ptr<ColorRaceConfig> config = nullptr);
/// Racing to 7 steps, against opponents matched to a known pace.
Rig PersonalRig(const Ports& ports, float pace);
/// Racing in that league on the independent clock, at the median pace.
Rig IndependentRig(const Ports& ports, int league);

void playLevels(Rig& rig, int count, int playMs);
/// Finishes the attempt with its target reached. The pins stay until the next attempt begins.
void forceFinish(Rig& rig, int rank, int playMs = 90'000);
/// Wins, claims and enters the next league, `leagues` times.
void promote(Rig& rig, int leagues, int playMs = 1000);
/// Hands the service the rig's window again.
void restoreWindow(Rig& rig);
void restartWithWindow(Rig& rig);
/// Moves the end of the window to this far from now.
void endWindowIn(Rig& rig, TimeSpan remaining);

/// One line that pins down what the player would see.
std::string Snapshot(ColorRaceService& service);
/// The board of a snapshot, without the player's phase, steps and time.
std::string StandingsOf(const std::string& snapshot);
std::string boardOf(const Rig& rig);
/// The steps of the opponents, in the order of the board.
std::vector<int> opponentSteps(const Rig& rig);
bool everyOpponentShows(const Rig& rig, int steps);

/// The levels from 1 to `last`.
std::vector<int> levelsUpTo(int last);
/// A provider that finds this pack in the rig's store.
RecordedOpponentProvider providerOver(Rig& rig, const ColorRaceOpponentPack& pack);
/// The row of an opponent that has been stored and read back, once the pack of category 1 is gone.
RacerView resolveWithoutPack(Rig& rig, const OpponentRef& opponent, const ColorRaceProgressContext& context);
bool anyRecording(const std::vector<OpponentRef>& cohort);
/// Whether an analytics event carries this value under this key.
bool carries(const ColorRaceParameters& parameters, const std::string& key,
             const ColorRaceParameters::mapped_type& value);
bool near(float value, float expected, float tolerance = 0.001f);

inline ColorRaceDebugOverrides& overrides() {
    return ColorRaceDebugOverrides::instance();
}

}  // namespace pellow::ColorRaceScenarioTests
