/*
 * Checks that a race context is complete, and names the JSON fields of a pace sample.
 */
#include "colorrace/ColorRaceContext.h"

#include "base/Record.h"

namespace pellow {

void ColorRacePaceSample::fields(Fields& field) {
    field("levelId", levelId);
    field("playMs", playMs);
}

bool ColorRaceContext::Validate(std::string& error) const {
    // The conditions are all evaluated while the array is built, so the last one must test Config
    // again before using it. The first failure in this order is reported.
    const std::pair<bool, const char*> checks[] = {
        {Clock != nullptr, "Clock is required."},
        {Storage != nullptr, "Storage is required."},
        {Rewards != nullptr, "Rewards is required."},
        {Profile != nullptr, "Profile is required."},
        {LevelData != nullptr, "LevelData is required."},
        {Config != nullptr, "Config is required."},
        {Config && Config->LeagueCount() > 0, "Config has no leagues assigned."},
    };
    for (const auto& [holds, message] : checks) {
        if (!holds) {
            error = message;
            return false;
        }
    }
    // Removes any message left from an earlier call.
    error.clear();
    return true;
}

}  // namespace pellow
