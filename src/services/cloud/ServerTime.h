#pragma once

#include "base/DateTime.h"
#include "base/Record.h"

/// Asks a world-time service for the time, and keeps its answer together with what the device's clock read then.
namespace pellow::ServerTime {

inline constexpr auto serverTimeKey = "ServerTime_serverTime";
inline constexpr auto localTimeKey = "ServerTime_localTime";

/// What the game reads of the service's answer.
struct TimeData {
    std::string utc_datetime;

    /// Only a time that names its zone counts.
    std::optional<DateTime> UtcDateTime() const;
    void fields(Fields& field) { field("utc_datetime", utc_datetime); }
};

/// A failed or malformed answer changes nothing.
void PopulateServerTime();
/// Asks again when the last answer is more than a day old.
void checkAndSetServerTime();
/// Takes a received time, in UTC, unless it is implausible as the race's clock judges it.
void SetServerTime(DateTime serverTime);

/// The server's side of the last reading: in the local zone, unless the device ran two days or more ahead.
DateTime Time();
/// The device's side of the last reading.
DateTime LocalTime();
/// The local time, despite the name, corrected by the last reading unless that is switched off.
DateTime UtcNow();

}  // namespace pellow::ServerTime
