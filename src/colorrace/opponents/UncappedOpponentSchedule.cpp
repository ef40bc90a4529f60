/*
 * Works out when each step of an uncapped opponent is revealed, and when the paid places are gone.
 * Build draws a total pause from the role's tuning and the league, lets spreadBudget divide it
 * among the steps, and adds the solving times to get rising due times. The draws use the
 * opponent's stagger seed, so the same steps, tuning and league give the same schedule. lossDueMs
 * later reads only the finished due times.
 */
#include "colorrace/opponents/UncappedOpponentSchedule.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "colorrace/opponents/ColorRaceRandom.h"

namespace pellow::UncappedOpponentSchedule {

namespace {

namespace Salt = ColorRaceRandom::Salt;
using ColorRaceRandom::Range;
using ColorRaceRules::wholeMs;

/// The share of each gap between two steps. Slower roles take long pauses more often.
std::vector<double> gapWeights(const OpponentRef& opponent, int gapCount) {
    // Bucket 0 has a chance of 0.12 and bucket 3 one of 0.30. The weights are relative: a long
    // pause gets at least 1.6 times the share of an ordinary one.
    const float longPauseChance = 0.12f + 0.06f * static_cast<float>(opponent.paceBucket);
    std::vector<double> weights;
    for (int gap = 0; gap < gapCount; ++gap) {
        const bool longPause = Range(opponent.staggerSeed, Salt::LongPause + gap, 0, 1) < longPauseChance;
        const FloatRange band = longPause ? FloatRange{1.6f, 2.8f} : FloatRange{0.25f, 1};
        weights.push_back(Range(opponent.staggerSeed, Salt::GapWeight + gap, band.x, band.y));
    }
    return weights;
}

/// The wait before each step. Every gap gets at least a millisecond, and the last takes what is left.
std::vector<std::int64_t> spreadBudget(const OpponentRef& opponent, int stepCount, std::int64_t firstMs) {
    const std::int64_t budget = opponent.extraDelayBudgetMs;
    if (stepCount == 1) {
        return {budget};
    }
    const int gapCount = stepCount - 1;
    const auto weights = gapWeights(opponent, gapCount);
    const double totalWeight = std::accumulate(weights.begin(), weights.end(), 0.0);
    // One millisecond for each gap is set aside here and added back below. With a budget of 10003,
    // a first wait of 1000 and weights 0.5, 2 and 0.5, the spare is 9000 and the waits are 1000,
    // 1501, 6001 and 1501. Taking the remainder last keeps rounding from changing the sum.
    const auto spare = static_cast<double>(budget - firstMs - gapCount);
    std::vector<std::int64_t> delays = {firstMs};
    for (int gap = 0; gap < gapCount - 1; ++gap) {
        delays.push_back(wholeMs(weights[gap] * spare / totalWeight) + 1);
    }
    delays.push_back(budget - std::accumulate(delays.begin(), delays.end(), std::int64_t{0}));
    return delays;
}

}  // namespace

void Build(OpponentRef& opponent, const UncappedRoleTuning& tuning, int league) {
    const int stepCount = static_cast<int>(opponent.frozenStepSeconds.size());
    opponent.revealDueMs.clear();
    if (stepCount == 0) {
        return;
    }
    const int seed = opponent.staggerSeed;
    // Each league owns a pair of bounds: league 0 reads entries 0 and 1, league 2 and above read 4
    // and 5.
    const int low = 2 * std::clamp(league, 0, 2);
    const float extraMinutes =
        Range(seed, Salt::ExtraMinutes, tuning.extraMinutes.at(low), tuning.extraMinutes.at(low + 1));
    const float firstSeconds =
        Range(seed, Salt::FirstDelay, tuning.firstDelaySeconds.at(0), tuning.firstDelaySeconds.at(1));
    const std::int64_t firstMs = wholeMs(firstSeconds * 1000.0);
    // The floor leaves at least one spare millisecond after the first wait and the gaps. With no
    // extra minutes, a first wait of 3000 and 5 steps, the budget is 3005. It must be set before
    // spreadBudget, which reads it from the opponent.
    opponent.extraDelayBudgetMs = std::max(wholeMs(extraMinutes * 60000.0), firstMs + stepCount);

    const auto delays = spreadBudget(opponent, stepCount, firstMs);
    std::int64_t due = 0;
    for (int step = 0; step < stepCount; ++step) {
        const std::int64_t stepMs = std::max<std::int64_t>(1, solveMs(opponent.frozenStepSeconds[step]));
        due = ColorRaceRules::boundedMs(due + stepMs + delays[step]);
        opponent.revealDueMs.push_back(due);
    }
}

std::string_view RoleName(int role) {
    static constexpr std::string_view Names[] = {"fast", "medium-fast", "normal", "slow"};
    return Names[std::clamp(role, 0, UncappedRoleTuning::RoleCount - 1)];
}

std::int64_t solveMs(float stepSeconds) {
    // Rounds a started millisecond up: 0.0004 s becomes 1 ms, while 2.5 s stays 2500.
    return wholeMs(std::ceil(stepSeconds * 1000.0));
}

std::optional<std::int64_t> lossDueMs(const std::vector<OpponentRef>& opponents, int targetSteps) {
    std::vector<std::int64_t> finishes;
    for (const auto& opponent : opponents) {
        // Opponents without a schedule, or with too short a one, can never take a place and are
        // left out.
        if (targetSteps >= 1 && std::ssize(opponent.revealDueMs) >= targetSteps) {
            finishes.push_back(opponent.revealDueMs[targetSteps - 1]);
        }
    }
    if (finishes.size() < ColorRaceRules::PaidPlaces) {
        return std::nullopt;
    }
    std::ranges::sort(finishes);
    return finishes[ColorRaceRules::PaidPlaces - 1];
}

}  // namespace pellow::UncappedOpponentSchedule
