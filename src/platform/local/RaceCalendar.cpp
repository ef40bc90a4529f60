#include "platform/local/RaceCalendar.h"

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "platform/local/LocalRemoteConfig.h"

namespace pellow::platform {
namespace {

/// The game caches the calendar, so this is how long the event goes on for a player who stays offline.
constexpr int WeeksAhead = 8;

/// An event is named after its first day, so it keeps its id from one fetch to the next.
Json calendar(const std::string& idPrefix, DateTime now) {
    constexpr auto Instant = "yyyy-MM-dd'T'HH:mm:ss'Z'";
    const int daysSinceMonday = (static_cast<int>(now.dayOfWeek()) + 6) % 7;
    const DateTime monday = now.date().addDays(-daysSinceMonday);
    Json events = Json::array();
    // Last week is listed for the player who has still to collect its prize.
    for (int week = -1; week <= WeeksAhead; ++week) {
        const DateTime start = monday.addDays(7 * week);
        events.push_back({{"eventId", idPrefix + start.format("yyyy-MM-dd")},
                          {"startUtc", start.format(Instant)},
                          {"endUtc", start.addDays(7).format(Instant)}});
    }
    return {{"schemaVersion", 2}, {"events", events}};
}

}  // namespace

void publishRaceCalendars(LocalRemoteConfig& remoteConfig) {
    remoteConfig.publish("Android_ColorRace_Config_Live",
                         [](const std::string&, DateTime now) { return jsonText(calendar("race_", now)); });
    remoteConfig.publish("Android_ColorRace_Config_Debug", [](const std::string&, DateTime now) {
        Json debug = calendar("cr_debug_", now);
        debug["defaults"] = {{"unlockLevel", 0}};
        return jsonText(debug);
    });
}

}  // namespace pellow::platform
