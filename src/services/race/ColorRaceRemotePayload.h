#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colorrace/ColorRaceConfig.h"

namespace pellow {

/// What the remote calendar may change in the configuration. -1 and an empty list change nothing.
struct ColorRaceRemoteTuning {
    int eventEnabled = -1;
    int unlockLevel = -1;
    std::vector<UncappedRoleTuning> uncappedRoles;
    int freeRunsPerEvent = -1;
    int entryCost = -1;
    int firstRetryRewardedVideo = -1;
    int freePurpleReplays = -1;
    int graceMinutes = -1;
    int skipProgressCap = -1;
    int categorySize = -1;
    int recentOpponentMemory = -1;
    int packRefreshDays = -1;
    int packSize = -1;
    std::vector<ColorRaceLeagueOverride> leagueOverrides;

    void ApplyTo(ColorRaceConfig& config) const;
    void fields(Fields& field);
};

/// One event, as the server announces it.
struct ColorRaceRemoteEvent {
    std::string eventId;
    // These must name their zone.
    std::string startUtc;
    std::string endUtc;
    int minAppVersion = 0;
    std::optional<ColorRaceRemoteTuning> tuning;

    void fields(Fields& field);
};

/// The whole remote text: one event, or from schema 2 on a calendar of them.
struct ColorRaceRemotePayload : ColorRaceRemoteEvent {
    static constexpr int CalendarSchema = 2;

    int schemaVersion = 0;
    std::optional<std::vector<ColorRaceRemoteEvent>> events;
    /// Applied before an event's own tuning.
    std::optional<ColorRaceRemoteTuning> defaults;

    /// Nothing for a text that is empty or cannot be read. It checks no more than that.
    static std::optional<ColorRaceRemotePayload> Parse(std::string_view json);

    bool isCalendar() const { return schemaVersion == CalendarSchema; }
    /// One of this calendar's events as a payload of its own.
    ColorRaceRemotePayload single(const ColorRaceRemoteEvent& event) const;
    void fields(Fields& field);
};

}  // namespace pellow
