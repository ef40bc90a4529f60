/*
 * Turns the remote text into a payload and lays its tuning over a configuration. Parsing first
 * drops the members whose names do not match exactly, then lets the record reader fill the
 * structure; the names listed in the `fields` methods steer both steps. Tuning is filtered value
 * by value, and what passes reaches the config in one piece, as JSON. A text that cannot be parsed
 * is logged and gives no payload.
 */
#include "services/race/ColorRaceRemotePayload.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Record.h"
#include "services/race/ColorRaceEventManager.h"

namespace pellow {
namespace {

/// A payload names a handful of events; the rest of the remote configuration does not pass through here.
constexpr JsonLimits RemotePayloadLimits{.bytes = 1 << 20, .values = 50'000};

/// Twenty times the packaged cost. A dearer race comes of a damaged or forged payload, and would take a player's
/// savings at one tap.
constexpr int MostEntryCost = 10'000;

/// Leaves out the members that `shape` does not name exactly, since the record reader would forgive their case.
Json exactMembers(const Json& json, ValueRef shape) {
    using Kind = ValueRef::Kind;
    // An optional is judged by what it would hold. A null in the JSON fits none of the cases below
    // and comes back unchanged.
    if (shape.kind() == Kind::Nullable) {
        return exactMembers(json, shape.append());
    }
    if (shape.kind() == Kind::List && json.is_array()) {
        // Made an array from the start, so that an empty list stays a list and does not become
        // null.
        Json kept = Json::array();
        for (const Json& element : json) {
            kept.push_back(exactMembers(element, shape.append()));
        }
        return kept;
    }
    if (shape.kind() == Kind::Record && json.is_object()) {
        Json kept = Json::object();
        for (const auto& field : Fields::of(shape)) {
            // For the field `eventId`, a member "EventId" is left out and "eventId" is kept. The
            // test comes first because reading an absent key of a const object is undefined.
            if (const std::string name(field.name); json.contains(name)) {
                kept[name] = exactMembers(json[name], field.value);
            }
        }
        return kept;
    }
    // A plain value, or one whose kind does not fit the shape, passes untouched and is left to the
    // record reader.
    return json;
}

}  // namespace

void ColorRaceRemoteTuning::ApplyTo(ColorRaceConfig& config) const {
    // What passes is written by the config's own reader of remote values, under the names of its fields.
    Json accepted = Json::object();
    std::string lines;
    // Too high a value is dropped with a log line, too low a one in silence, because -1 is the
    // usual sign for no change. An `entryCost` of 10001 is therefore logged and -1 is not; a
    // `categorySize` of 0 is dropped quietly, since its least is 1.
    const auto number = [&](const char* key, int value, int least = 0, int most = std::numeric_limits<int>::max()) {
        if (value > most) {
            ColorRaceEventManager::Log(fmt::format("Rejected {} = {}: it lies beyond {}.", key, value, most));
        } else if (value >= least) {
            accepted[key] = value;
            lines += fmt::format("\n  {} = {}", key, value);
        }
    };
    // `value` decides only whether the flag is present, and `on` what it becomes, for the flags
    // read their numbers differently: 2 turns `firstRetryRewardedVideo` on but `eventEnabled` off.
    const auto flag = [&](const char* key, int value, bool on) {
        if (value >= 0) {
            accepted[key] = on;
            lines += fmt::format("\n  {} = {}", key, boolText(on));
        }
    };

    flag("eventEnabled", eventEnabled, eventEnabled == 1);
    number("unlockLevel", unlockLevel);
    // The roles are taken as a full set or not at all. One invalid entry refuses the whole list,
    // and a list of another length is passed over without a log line.
    if (uncappedRoles.size() == UncappedRoleTuning::RoleCount) {
        if (std::ranges::all_of(uncappedRoles, &UncappedRoleTuning::Valid)) {
            auto roles = uncappedRoles;
            accepted["uncappedRoles"] = valueToJson(ValueRef(roles));
        } else {
            ColorRaceEventManager::Log("Rejected invalid uncappedRoles; retaining defaults.");
        }
    }
    number("freeRunsPerEvent", freeRunsPerEvent);
    number("entryCost", entryCost, 0, MostEntryCost);
    flag("firstRetryRewardedVideo", firstRetryRewardedVideo, firstRetryRewardedVideo != 0);
    flag("freePurpleReplays", freePurpleReplays, freePurpleReplays == 1);
    number("graceMinutes", graceMinutes);
    number("skipProgressCap", skipProgressCap);
    number("categorySize", categorySize, 1);
    number("recentOpponentMemory", recentOpponentMemory);
    number("packRefreshDays", packRefreshDays);
    number("packSize", packSize, 1);
    // Handed over whole; the single entries are not checked here.
    if (!leagueOverrides.empty()) {
        auto overrides = leagueOverrides;
        accepted["leagueOverrides"] = valueToJson(ValueRef(overrides));
        lines += fmt::format("\n  leagueOverrides = {} league(s)", leagueOverrides.size());
    }
    if (!accepted.empty()) {
        config.ApplyRemoteOverrides(accepted.dump());
    }
    ColorRaceEventManager::Log(lines.empty() ? "Remote tuning carried nothing; the authored config stands."
                                             : "Remote tuning applied:" + lines);
}

// These names are the JSON keys, in exact case, and ApplyTo passes values on under the same ones.
// After a rename, exactMembers would drop the old key from server texts and from selections
// already saved.
void ColorRaceRemoteTuning::fields(Fields& field) {
    field("eventEnabled", eventEnabled);
    field("unlockLevel", unlockLevel);
    field("uncappedRoles", uncappedRoles);
    field("freeRunsPerEvent", freeRunsPerEvent);
    field("entryCost", entryCost);
    field("firstRetryRewardedVideo", firstRetryRewardedVideo);
    field("freePurpleReplays", freePurpleReplays);
    field("graceMinutes", graceMinutes);
    field("skipProgressCap", skipProgressCap);
    field("categorySize", categorySize);
    field("recentOpponentMemory", recentOpponentMemory);
    field("packRefreshDays", packRefreshDays);
    field("packSize", packSize);
    field("leagueOverrides", leagueOverrides);
}

void ColorRaceRemoteEvent::fields(Fields& field) {
    field("eventId", eventId);
    field("startUtc", startUtc);
    field("endUtc", endUtc);
    field("minAppVersion", minAppVersion);
    field("tuning", tuning);
}

std::optional<ColorRaceRemotePayload> ColorRaceRemotePayload::Parse(std::string_view json) {
    if (json.empty()) {
        return std::nullopt;
    }
    try {
        // A bare JSON null is valid text but holds no payload, so it ends like a text that cannot
        // be parsed, only with another log line.
        if (const Json root = parseJson(json, RemotePayloadLimits); !root.is_null()) {
            // A scratch object: exactMembers walks it for its field names and may append elements
            // to it, so it is kept apart from the result.
            ColorRaceRemotePayload shape;
            return fromJson<ColorRaceRemotePayload>(exactMembers(root, ValueRef(shape)));
        }
        ColorRaceEventManager::Log("Remote payload was empty.");
    } catch (const JsonError& error) {
        logWarning("[ColorRace] Remote payload ignored, could not be parsed: {}", error.what());
    }
    return std::nullopt;
}

ColorRaceRemotePayload ColorRaceRemotePayload::single(const ColorRaceRemoteEvent& event) const {
    // Only the event part is copied in. `schemaVersion` stays 0 and `events` unset, so the result
    // does not count as a calendar itself.
    ColorRaceRemotePayload payload{event};
    // The stricter of the two limits holds: 120 on the calendar and 100 on the event give 120.
    payload.minAppVersion = std::max(minAppVersion, event.minAppVersion);
    payload.defaults = defaults;
    return payload;
}

// The event's members lie beside the calendar's in one flat object, so a text with a single event
// needs no nesting.
void ColorRaceRemotePayload::fields(Fields& field) {
    ColorRaceRemoteEvent::fields(field);
    field("schemaVersion", schemaVersion);
    field("events", events);
    field("defaults", defaults);
}

}  // namespace pellow
