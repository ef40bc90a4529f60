#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/race/ColorRaceEventSchedule.h"

namespace pellow {

class ColorRaceService;

/// Holds one remote calendar and keeps its chosen event applied to the core. It never moves on from an event that the
/// player is racing in, or whose result they have still to see.
class ColorRaceScheduleSession {
public:
    using Payload = ColorRaceEventSchedule::Payload;

    /// `savedSelection` is what `saveSelection` was last given; it counts only if the service is still in that event.
    ColorRaceScheduleSession(ColorRaceService& service, std::shared_ptr<const ColorRaceConfig> authored,
                             std::shared_ptr<ColorRaceConfig> runtime, std::string_view savedSelection,
                             std::function<void(const std::string&)> saveSelection);

    /// A text that is refused leaves the calendar as it was.
    platform::Outcome Accept(std::string_view json);
    void Tick(DateTime nowUtc, int version, bool resultScreenOpen);
    /// Gives the core this event's window and tuning, unless it has them already.
    void Apply(const Payload& payload);

private:
    ColorRaceService& service_;
    std::shared_ptr<const ColorRaceConfig> authored_;
    std::shared_ptr<ColorRaceConfig> runtime_;
    std::function<void(const std::string&)> saveSelection_;
    Payload calendar_;
    Payload selected_;
    std::optional<std::string> appliedJson_;
};

}  // namespace pellow
