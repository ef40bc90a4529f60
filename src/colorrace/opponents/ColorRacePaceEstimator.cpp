/*
 * Turns recent level completions into one pace relative to the median player. `pacesOf` filters
 * and normalises the history, and `Estimate` blends the median of the newest paces with the median
 * of them all. The order of the samples matters until the first of these medians is taken, because
 * `Median` sorts in place.
 */
#include "colorrace/opponents/ColorRacePaceEstimator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "colorrace/ColorRaceLog.h"

namespace pellow::ColorRacePaceEstimator {

namespace {

/// One pace for each level, newest first.
std::vector<float> pacesOf(const std::vector<ColorRacePaceSample>& samples, const IColorRaceLevelData& levels) {
    const auto& log = ColorRaceLog::instance();
    std::vector<float> paces;
    std::set<int> usedLevels;
    for (const auto& [levelId, playMs] : samples) {
        if (paces.size() == Window) {
            break;
        }
        // The level is marked as used only after both values pass, so an invalid sample does not
        // block an older valid one of the same level.
        if (levelId <= 0 || playMs <= 0 || !usedLevels.insert(levelId).second) {
            continue;
        }
        const float median = levels.MedianSeconds(levelId);
        if (median <= 0 || !std::isfinite(median)) {
            continue;
        }
        // 45,000 ms on a level with a median of 60 s gives 45,000 / 60,000 = 0.75.
        paces.push_back(static_cast<float>(playMs) / (median * 1000));
        if (log.wantsDetails()) {
            log.Write(fmt::format("[Opponents/history] level={} playMs={} medianSec={:.3f} normalized={:.4f}", levelId,
                                  playMs, median, paces.back()));
        }
    }
    return paces;
}

}  // namespace

PaceEstimate Estimate(IColorRacePaceHistory* history, const IColorRaceLevelData& levels) {
    if (!history) {
        return {};
    }
    auto paces = pacesOf(history->RecentCompletions(Window), levels);
    const int count = static_cast<int>(paces.size());
    if (count < MinimumSamples) {
        return {.count = count};
    }
    // This must come before the overall median, whose sort would mix old paces into the first
    // five. Sorting just those five does not change the overall result. A recent 0.8 and an
    // overall 1.0 blend to 0.6 + 0.25 = 0.85.
    const float recent = Median(std::span(paces).first(MinimumSamples));
    const float overall = Median(paces);
    return {std::clamp(0.75f * recent + 0.25f * overall, FastestPace, SlowestPace), count};
}

float Median(std::span<float> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    // Four sorted values give the mean of the second and third.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) * 0.5f;
}

}  // namespace pellow::ColorRacePaceEstimator
