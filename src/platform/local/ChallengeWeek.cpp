#include "platform/local/ChallengeWeek.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace pellow::platform {
namespace {

/// A stretch of the campaign, which climbs in waves of ten levels that each run from easy to hard.
struct Band {
    int firstWave;
    int waves;
    /// Which level of a wave is taken, from 1 to 10.
    int step;
};
constexpr int WaveLength = 10;
constexpr Band Bands[] = {{3, 31, 3}, {40, 113, 6}, {180, 251, 9}};

std::string levelsOf(DateTime day) {
    std::vector<int> ids;
    for (const Band& band : Bands) {
        // The counts of waves are primes, so this stride visits every wave of a band before one comes again.
        const auto wave = static_cast<int>(day.ticks() / TicksPerDay * 17 % band.waves);
        ids.push_back((band.firstWave + wave) * WaveLength + band.step);
    }
    return fmt::format("{}", fmt::join(ids, ","));
}

}  // namespace

Json challengeWeek(const std::string& id, DateTime now) {
    const DateTime thisMonday = now.date().addDays(-((static_cast<int>(now.dayOfWeek()) + 6) % 7));
    for (int weeks = -26; weeks <= 25; ++weeks) {
        const DateTime monday = thisMonday.addDays(7 * weeks);
        if (id != fmt::format("w{}", monday.isoWeek())) {
            continue;
        }
        Json days = Json::array();
        for (int day = 0; day < 7; ++day) {
            days.push_back(
                {{"dt", monday.addDays(day).format("yyyy-MM-dd")}, {"levels", levelsOf(monday.addDays(day))}});
        }
        return {{"dailyChlgsDef", jsonText(days)}};
    }
    return nullptr;
}

}  // namespace pellow::platform
