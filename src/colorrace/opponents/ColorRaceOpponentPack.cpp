/*
 * Checks recorded opponents and hands out those fit to race. `IsUsable` is the gate that `Usable`,
 * `InBucket` and `TryFind` apply when they read the pack, so `opponents` itself may hold entries
 * that fail it. The two `fields` methods name the members for storage, and `IsStale` judges the
 * pack by its fetch time alone.
 */
#include "colorrace/opponents/ColorRaceOpponentPack.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "base/Record.h"
#include "base/Time.h"
#include "colorrace/ColorRaceRules.h"

namespace pellow {

bool ColorRaceRecordedOpponent::IsUsable() const {
    // NaN fails the first comparison and infinity the second, so neither gets into a race time.
    const auto plausible = [](float pace) { return pace > 0 && pace <= MaxPace; };
    return !sourceUserId.empty() && paceBucket >= PaceBucket::Fast && paceBucket <= PaceBucket::Slow &&
           plausible(avgPace) && !paces.empty() && paces.size() <= MaxSteps && std::ranges::all_of(paces, plausible);
}

float ColorRaceRecordedOpponent::MeanPace() const {
    const double sum = std::accumulate(paces.begin(), paces.end(), 0.0);
    return paces.empty() ? 0 : static_cast<float>(sum / static_cast<double>(paces.size()));
}

float ColorRaceRecordedOpponent::PaceForStep(int index) const {
    // A recording of 3 paces answers index 4 with its second pace, as 4 % 3 is 1. A negative index
    // counts as 0, and an empty recording gives the neutral pace 1.
    return paces.empty() ? 1 : paces[std::max(0, index) % paces.size()];
}

void ColorRaceRecordedOpponent::fields(Fields& field) {
    field("sourceUserId", sourceUserId);
    field("sourceRecordingId", sourceRecordingId);
    field("leagueIndex", leagueIndex);
    field("hasLeague", hasLeague);
    field("paceBucket", paceBucket);
    field("avgPace", avgPace);
    field("paces", paces);
}

bool ColorRaceOpponentPack::IsStale(std::int64_t nowUnixMs, int refreshDays) const {
    constexpr std::int64_t MsPerDay = TicksPerDay / TicksPerMillisecond;
    // Zero or fewer days switches expiry off. A missing fetch time, or one in the future because
    // the clock was set back, counts as stale. With 7 days the pack expires at an age of exactly
    // 604,800,000 ms.
    return refreshDays > 0 &&
           (fetchedUnixMs <= 0 || nowUnixMs < fetchedUnixMs || nowUnixMs - fetchedUnixMs >= refreshDays * MsPerDay);
}

std::vector<ColorRaceRecordedOpponent> ColorRaceOpponentPack::Usable() const {
    std::vector<ColorRaceRecordedOpponent> usable;
    std::ranges::copy_if(opponents, std::back_inserter(usable), &ColorRaceRecordedOpponent::IsUsable);
    return usable;
}

std::vector<ColorRaceRecordedOpponent> ColorRaceOpponentPack::InBucket(int paceBucket) const {
    auto usable = Usable();
    std::erase_if(usable, [&](const auto& opponent) { return opponent.paceBucket != paceBucket; });
    return usable;
}

const ColorRaceRecordedOpponent* ColorRaceOpponentPack::TryFind(std::string_view sourceUserId,
                                                                std::string_view sourceRecordingId) const {
    // The result points into `opponents`, so it is good only until that vector changes.
    const auto found = std::ranges::find_if(opponents, [&](const auto& opponent) {
        return opponent.sourceUserId == sourceUserId && opponent.IsUsable() &&
               (sourceRecordingId.empty() || opponent.sourceRecordingId == sourceRecordingId);
    });
    return found == opponents.end() ? nullptr : &*found;
}

void ColorRaceOpponentPack::fields(Fields& field) {
    field("version", version);
    field("fetchedUnixMs", fetchedUnixMs);
    field("category", category);
    field("opponents", opponents);
}

}  // namespace pellow
