#pragma once

#include <optional>
#include <string_view>

#include "colorrace/ColorRaceContext.h"
#include "platform/Result.h"
#include "services/race/ColorRaceRemotePayload.h"

/// The rules by which the remote calendar is checked and its current event is chosen.
namespace pellow::ColorRaceEventSchedule {

using Payload = std::optional<ColorRaceRemotePayload>;

/// A blank text is accepted, as no calendar at all.
platform::Result<Payload> TryRead(std::string_view json);
/// `None` unless the event has an id, and a start before its end.
ColorRaceEventWindow Window(const ColorRaceRemoteEvent& event);
/// The event that this version of the game may run now. A lone event is chosen whatever the time.
Payload Select(const Payload& payload, DateTime nowUtc, int version);
/// The event with this id, whatever the time and the version.
Payload find(const Payload& payload, std::string_view eventId);
/// Only a text that ends in "Z" or an offset counts.
std::optional<DateTime> TryParseUtc(std::string_view text);
/// The window that a remote text gives to the newest version of the game.
ColorRaceEventWindow Resolve(std::string_view remoteJson, DateTime nowUtc);

/// For developers: forgets the stored event state.
void ClearSavedProgress();

}  // namespace pellow::ColorRaceEventSchedule
