/*
 * Reads the event calendar from JSON, checks it and picks the event that applies. `TryRead` parses
 * and validates in one go, so `Select` and `find` can work on a payload whose windows are known to
 * be valid and, in a calendar, not to overlap. Both handle two forms, a calendar with a list of
 * events and a payload that is itself the single event. A payload without a value means that there
 * is no event.
 */
#include "services/race/ColorRaceEventSchedule.h"

#include <algorithm>
#include <set>

#include "base/Log.h"
#include "base/Strings.h"
#include "colorrace/ColorRaceService.h"
#include "services/race/GameAdapters.h"

namespace pellow::ColorRaceEventSchedule {
namespace {

// Looks at the last six characters only: "10:00:00+02:00" passes, while "10:00:00" ends in
// ":00:00" and fails for want of a sign. A bare date ending in "-03-01" has the sign but no colon
// in the right place. The digits are left to the parser.
bool endsInOffset(std::string_view text) {
    constexpr std::size_t Length = std::string_view("+00:00").size();
    const std::string_view tail = text.substr(text.size() - std::min(text.size(), Length));
    return tail.size() == Length && (tail[0] == '+' || tail[0] == '-') && tail[3] == ':';
}

std::string calendarFault(const ColorRaceRemotePayload& calendar) {
    if (!calendar.eventId.empty() || !calendar.events) {
        return "Version 2 requires events and no root eventId";
    }
    std::set<std::string> ids;
    std::vector<ColorRaceEventWindow> windows;
    for (const ColorRaceRemoteEvent& event : *calendar.events) {
        windows.push_back(Window(event));
        // Invalid windows are refused here, before the sort below compares their start times.
        // `insert` reports false for an id already seen.
        if (event.minAppVersion < 0 || !windows.back().IsValid() || !ids.insert(event.eventId).second) {
            return "Invalid event or duplicate eventId";
        }
    }
    // Once sorted by start, comparing neighbours is enough to find an overlap. Windows may touch:
    // after one from 10:00 to 12:00, a start at 12:00 is fine and one at 11:59 is refused.
    std::ranges::stable_sort(windows, {}, &ColorRaceEventWindow::startUtc);
    const auto overlap = [](const auto& first, const auto& second) { return second.startUtc < first.endUtc; };
    return std::ranges::adjacent_find(windows, overlap) == windows.end() ? "" : "Overlapping event windows";
}

/// Empty when there is none.
std::string faultOf(const Payload& payload) {
    if (!payload) {
        return "Invalid JSON";
    }
    if (payload->schemaVersion < 0 || payload->schemaVersion > ColorRaceRemotePayload::CalendarSchema) {
        return "Unsupported schemaVersion";
    }
    if (payload->isCalendar()) {
        return calendarFault(*payload);
    }
    // A single event stands in the payload's own fields, so a filled list beside it is refused. An
    // empty list is let through.
    const bool listsEvents = payload->events && !payload->events->empty();
    return listsEvents || !Window(*payload).IsValid() ? "Single-event payload requires a valid event window" : "";
}

template <class Predicate>
Payload firstEvent(const ColorRaceRemotePayload& calendar, Predicate wanted) {
    if (!calendar.events) {
        return std::nullopt;
    }
    const auto event = std::ranges::find_if(*calendar.events, wanted);
    return event == calendar.events->end() ? Payload() : calendar.single(*event);
}

}  // namespace

platform::Result<Payload> TryRead(std::string_view json) {
    // Blank text is no error: the result has neither a fault nor a payload, which lets callers
    // tell "no event" from a broken calendar.
    if (trim(json).empty()) {
        return {};
    }
    Payload payload = ColorRaceRemotePayload::Parse(json);
    if (std::string fault = faultOf(payload); !fault.empty()) {
        return {.error = std::move(fault)};
    }
    return {std::move(payload)};
}

ColorRaceEventWindow Window(const ColorRaceRemoteEvent& event) {
    const auto start = TryParseUtc(event.startUtc);
    const auto end = TryParseUtc(event.endUtc);
    // An id, two readable times and an end after the start are all required. Equal times give no
    // window either.
    if (trim(event.eventId).empty() || !start || !end || *end <= *start) {
        return ColorRaceEventWindow::None();
    }
    return {event.eventId, *start, *end};
}

Payload Select(const Payload& payload, DateTime nowUtc, int version) {
    // The payload's own minimum version applies to both forms. In a calendar each event has its
    // own minimum on top.
    if (!payload || version < payload->minAppVersion) {
        return std::nullopt;
    }
    if (!payload->isCalendar()) {
        // A single event is returned whether or not its window is open, so the caller has to
        // compare the times itself.
        return payload;
    }
    return firstEvent(*payload, [&](const ColorRaceRemoteEvent& event) {
        const ColorRaceEventWindow window = Window(event);
        // The start belongs to the window and the end doesn't, so when one event ends at 12:00 and
        // the next starts then, only the second matches at 12:00.
        return window.startUtc <= nowUtc && nowUtc < window.endUtc && version >= event.minAppVersion;
    });
}

Payload find(const Payload& payload, std::string_view eventId) {
    // Goes by the id alone; neither the time nor the app version is tested.
    const auto hasId = [&](const ColorRaceRemoteEvent& event) { return event.eventId == eventId; };
    if (payload && payload->isCalendar()) {
        return firstEvent(*payload, hasId);
    }
    return payload && hasId(*payload) ? payload : std::nullopt;
}

std::optional<DateTime> TryParseUtc(std::string_view text) {
    const std::string upper = toUpper(text);
    // A time without a zone is refused, as it could not be placed in UTC. The upper case lets a
    // small "z" pass as well.
    return upper.ends_with('Z') || endsInOffset(upper) ? DateTime::parse(upper) : std::nullopt;
}

ColorRaceEventWindow Resolve(std::string_view remoteJson, DateTime nowUtc) {
    // The highest possible version meets every minimum, so only the time decides. Text that fails
    // to read ends up as no window.
    const Payload event = Select(TryRead(remoteJson).value, nowUtc, std::numeric_limits<int>::max());
    return event ? Window(*event) : ColorRaceEventWindow::None();
}

void ClearSavedProgress() {
    VemmosColorRaceStorage().Clear();
    if (ColorRaceService::IsInitialized()) {
        logWarning(
            "[ColorRace] Saved progress cleared, but the running service keeps the old state in memory until "
            "the game is started again.");
    } else {
        logInfo("[ColorRace] Saved progress cleared. The avatar picker shows again on the next run.");
    }
}

}  // namespace pellow::ColorRaceEventSchedule
