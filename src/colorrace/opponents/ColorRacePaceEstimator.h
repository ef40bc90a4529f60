#pragma once

#include <span>

#include "colorrace/ColorRacePorts.h"

/// Condenses the player's recent level times into one pace: 1 is the median player, 0.8 a fifth faster.
namespace pellow::ColorRacePaceEstimator {

inline constexpr int Window = 12;
inline constexpr int MinimumSamples = 5;
inline constexpr float FastestPace = 0.05f;
inline constexpr float SlowestPace = 5;

struct PaceEstimate {
    /// 1 while there are too few samples.
    float pace = 1;
    /// How many samples were usable.
    int count = 0;
};

/// `history` may be null.
PaceEstimate Estimate(IColorRacePaceHistory* history, const IColorRaceLevelData& levels);
/// Sorts the values, of which there must be at least one.
float Median(std::span<float> values);

}  // namespace pellow::ColorRacePaceEstimator
