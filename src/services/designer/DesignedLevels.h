#pragma once

#include <optional>
#include <string_view>

#include "base/DateTime.h"

// What the level designer's screens share besides AppManager's operations.
namespace pellow {

/// The pack that a player's first level goes into.
inline constexpr auto DefaultPackTitle = "Default Pack";
/// The stored setting that is YES once the player has saved a design.
inline constexpr auto FirstTimeLDKey = "FirstTimeLD";

/// Reads the date of a pack or a level, with or without the " SSS" that a pack made on the device has.
std::optional<DateTime> parseDesignerDate(std::string_view text);

enum class PackAge {
    New,     ///< Up to two days.
    Recent,  ///< Up to four.
    Old,     ///< Older, or of no known date.
};

PackAge packAge(std::string_view updatedAt);

}  // namespace pellow
