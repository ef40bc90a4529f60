/*
 * Computes when each step of an opponent is finished and how many steps the board may show.
 * `BuildTimeline` and `FromSteps` produce the unhindered timeline; `VisibleSteps` then applies the
 * player's lead limit, either along the play clock or through `IndependentSchedule`. No state is
 * kept between calls: random parts come from the opponent's seeds with the step as salt, so
 * repeated evaluation gives the same times.
 */
#include "colorrace/opponents/OpponentSimulator.h"

#include <algorithm>

#include "colorrace/opponents/ColorRaceRandom.h"

namespace pellow::OpponentSimulator {

namespace {

using ColorRaceRules::boundedMs;
using ColorRaceRules::wholeMs;

// A target beyond the timeline is cut to its length, which keeps the step lookups in range; a
// negative target gives 0.
int raceLength(const RacerTimeline& timeline, int targetSteps) {
    return std::clamp(targetSteps, 0, timeline.Length());
}

std::int64_t staggerInBand(const OpponentRef& opponent, int step, FloatRange band) {
    return wholeMs(ColorRaceRandom::Range(opponent.staggerSeed, step, band.x, band.y) * 1000);
}

std::int64_t staggerInFrozenBand(const OpponentRef& opponent, int step) {
    return staggerInBand(opponent, step, {opponent.frozenStaggerMin, opponent.frozenStaggerMax});
}

/// A stagger never takes more than a part of the step itself.
std::int64_t longestStagger(const OpponentRef& opponent, int step, std::int64_t stepMs) {
    // A step of 40,000 ms allows a stagger of 6,000 to 18,000 ms. The separate salt keeps this
    // share independent of the place in the band.
    const int salt = ColorRaceRandom::Salt::StaggerFraction + step;
    return wholeMs(ColorRaceRandom::Range(opponent.staggerSeed, salt, 0.15f, 0.45f) * static_cast<float>(stepMs));
}

// Walks the steps in order, because each can start only after the one before has been shown. Take
// steps of 30 s, a lead of 3 and a player whose first step came at 200,000 ms: step 4 would be due
// at 120,000, before its gate, so with a stagger of 4,000 it shows at 234,000. Had the gate been
// at 100,000, it would show at 120,000 with no stagger.
int visibleOnPlayClock(const RacerTimeline& timeline, const ColorRaceProgressContext& context, FloatRange band) {
    const OpponentRef& opponent = timeline.reference;
    const int length = raceLength(timeline, context.targetSteps);
    const int lead = std::max(0, context.maxLeadSteps);
    std::int64_t shownAt = 0;
    for (int step = 1; step <= length; ++step) {
        std::int64_t due = timeline.cumulativeMs[step - 1];
        if (step > lead) {
            if (context.playerSteps < step - lead) {
                return step - 1;
            }
            const std::int64_t gate = StepCumulative(context.playerStepCumulativeMs, step - lead);
            const std::int64_t stepMs = wholeMs(timeline.stepSeconds[step - 1] * 1000);
            const std::int64_t stagger =
                opponent.frozenStepSeconds.empty()
                    ? staggerInBand(opponent, step, band)
                    : std::min(staggerInFrozenBand(opponent, step), longestStagger(opponent, step, stepMs));
            // After an earlier wait the timeline's own total lies too far back; the step must
            // still take its full time from the last one shown.
            due = std::max(due, shownAt + stepMs);
            if (due < gate) {
                due = gate + stepMs + stagger;
            }
        }
        shownAt = std::max(shownAt, due);
        if (context.playerPlayMs < shownAt) {
            return step - 1;
        }
    }
    return length;
}

}  // namespace

RacerTimeline BuildTimeline(const OpponentRef& reference, const std::vector<int>& levelIds,
                            const std::function<float(int)>& medianSeconds, float jitterPercent) {
    // The floors on pace and median keep a bad value from producing steps of no length. A median
    // of 60 s at pace 0.8 with a jitter of 0.1 gives 52.8 s; `jitterPercent` is thus a fraction.
    const float pace = std::max(reference.pace, 0.05f);
    std::vector<float> seconds;
    for (int step = 0; step < std::ssize(levelIds); ++step) {
        const float median = std::max(medianSeconds(levelIds[step]), 1.0f);
        const float jitter = ColorRaceRandom::Range(reference.jitterSeed, step, -jitterPercent, jitterPercent);
        seconds.push_back(median * pace * (jitter + 1));
    }
    return FromSteps(reference, std::move(seconds));
}

RacerTimeline FromSteps(const OpponentRef& reference, std::vector<float> seconds) {
    RacerTimeline timeline{reference, std::move(seconds)};
    double totalMs = 0;
    for (const float step : timeline.stepSeconds) {
        totalMs += step * 1000.0;
        // Converting the running total, not each step, keeps rounding errors from adding up.
        timeline.cumulativeMs.push_back(wholeMs(totalMs));
    }
    return timeline;
}

std::int64_t StepCumulative(const std::vector<std::int64_t>& playerCumulative, int step) {
    const int count = static_cast<int>(playerCumulative.size());
    // Out-of-range steps take the nearest entry: 0 reads the first, and one past the end reads the
    // last.
    return count == 0 ? 0 : playerCumulative[std::clamp(step, 1, count) - 1];
}

std::int64_t CumulativeMsForSteps(const RacerTimeline& timeline, int steps) {
    // Zero steps needs its own answer, as the clamp in `StepCumulative` would give the time of
    // step 1.
    return steps <= 0 ? 0 : StepCumulative(timeline.cumulativeMs, steps);
}

int NaturalSteps(const RacerTimeline& timeline, std::int64_t playerPlayMs, int targetSteps) {
    const int length = raceLength(timeline, targetSteps);
    int steps = 0;
    while (steps < length && timeline.cumulativeMs[steps] <= playerPlayMs) {
        ++steps;
    }
    return steps;
}

std::vector<std::int64_t> IndependentSchedule(const RacerTimeline& timeline, const ColorRaceProgressContext& context) {
    const OpponentRef& opponent = timeline.reference;
    // A stored schedule is final: neither the lead nor the target is applied to it here.
    if (!opponent.revealDueMs.empty()) {
        return opponent.revealDueMs;
    }
    std::vector<std::int64_t> release(raceLength(timeline, context.targetSteps), Held);
    const int lead = std::max(0, context.maxLeadSteps);
    std::int64_t previous = 0;
    for (int step = 1; step <= std::ssize(release); ++step) {
        const int gateStep = step - lead;
        // Later steps have later gates, so the rest can stay `Held`. A step the player has but
        // without a recorded time also stops the schedule.
        if (gateStep > context.playerSteps || gateStep > std::ssize(context.playerStepCumulativeMs)) {
            break;
        }
        const std::int64_t gate = gateStep >= 1 ? context.playerStepCumulativeMs[gateStep - 1] : 0;
        // At least 1 ms, so that a very short step still comes after the one before.
        const std::int64_t stepMs = std::max<std::int64_t>(1, wholeMs(timeline.stepSeconds[step - 1] * 1000.0));
        std::int64_t stagger = 0;
        // Opponents that waited for the same step of the player must not all move at once.
        if (gate > previous) {
            // Only an opponent that was done before the gate opened gets a stagger; one still busy
            // with its previous step goes on without.
            const std::int64_t inBand = std::max<std::int64_t>(0, staggerInFrozenBand(opponent, step));
            stagger = std::min(inBand, longestStagger(opponent, step, stepMs));
        }
        previous = boundedMs(std::max(previous, gate) + stepMs + stagger);
        release[step - 1] = previous;
    }
    return release;
}

int VisibleSteps(const RacerTimeline& timeline, const ColorRaceProgressContext& context, FloatRange staggerSeconds) {
    if (!context.independentClock) {
        return visibleOnPlayClock(timeline, context, staggerSeconds);
    }
    const auto schedule = IndependentSchedule(timeline, context);
    // `Held` is below any clock value, so without the test for negatives a waiting step would
    // count as shown.
    const auto firstHidden =
        std::ranges::find_if(schedule, [&](std::int64_t due) { return due < 0 || due > context.playerPlayMs; });
    // A stored schedule can be longer than the race, hence the cut to its length.
    return std::min(static_cast<int>(firstHidden - schedule.begin()), raceLength(timeline, context.targetSteps));
}

}  // namespace pellow::OpponentSimulator
