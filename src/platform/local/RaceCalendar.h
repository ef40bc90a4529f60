#pragma once

namespace pellow::platform {

class LocalRemoteConfig;

/// Serves the ColorRace calendar and its debug twin: one event a week, from Monday to Monday in UTC, without end.
void publishRaceCalendars(LocalRemoteConfig& remoteConfig);

}  // namespace pellow::platform
