#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "colorrace/ColorRaceConfig.h"
#include "colorrace/ColorRaceState.h"

namespace pellow {

/// How an opponent would run if it never had to wait.
struct RacerTimeline {
    OpponentRef reference;
    std::vector<float> stepSeconds;
    /// When each step is finished.
    std::vector<std::int64_t> cumulativeMs;

    int Length() const { return static_cast<int>(cumulativeMs.size()); }
};

/// The moment at which opponents are evaluated.
struct ColorRaceProgressContext {
    /// The pacing clock: the player's play time, or with `independentClock` the real time since the join.
    std::int64_t playerPlayMs = 0;
    bool independentClock = false;
    int playerSteps = 0;
    int targetSteps = 0;
    /// How many steps an opponent may be ahead of the player.
    int maxLeadSteps = 0;
    /// The pacing clock at each step that the player has earned.
    std::vector<std::int64_t> playerStepCumulativeMs;
    std::vector<int> levelIds;
    int playerCampaignLevel = 0;
};

/// Works out how far an opponent has come. Nothing is simulated tick by tick: the same inputs give the same answer.
namespace OpponentSimulator {

/// Stands in a schedule for a step that waits for the player.
inline constexpr std::int64_t Held = -1;

/// The timeline of a simulated opponent: each level's median at its pace, spread by `jitterPercent`.
RacerTimeline BuildTimeline(const OpponentRef& reference, const std::vector<int>& levelIds,
                            const std::function<float(int)>& medianSeconds, float jitterPercent);
RacerTimeline FromSteps(const OpponentRef& reference, std::vector<float> seconds);
/// When the player earned a step, counted from 1.
std::int64_t StepCumulative(const std::vector<std::int64_t>& playerCumulative, int step);
std::int64_t CumulativeMsForSteps(const RacerTimeline& timeline, int steps);
/// The steps finished by now if the opponent never waited.
int NaturalSteps(const RacerTimeline& timeline, std::int64_t playerPlayMs, int targetSteps);
/// When each step shows on the opponent clock, or `Held`.
std::vector<std::int64_t> IndependentSchedule(const RacerTimeline& timeline, const ColorRaceProgressContext& context);
/// The steps that the board shows. `staggerSeconds` serves only opponents that were saved without frozen steps.
int VisibleSteps(const RacerTimeline& timeline, const ColorRaceProgressContext& context, FloatRange staggerSeconds);

}  // namespace OpponentSimulator

}  // namespace pellow
