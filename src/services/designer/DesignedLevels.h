#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/DateTime.h"

// What the level designer's screens share besides AppManager's operations.
namespace pellow {

struct DesignedLevel;
struct DesignedLevelNode;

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

/// The levels of the pack being shown or played keep their names in Globals, `designedLevels` and its list
/// `designedLevelsLinkedList`, where the screens read them; these two are their one writers.
/// Reads a pack's levels as the ones shown, and answers them.
const std::vector<DesignedLevel>& showPack(std::string_view packId);
/// Links the levels shown into the pack's list, whose first node it answers.
std::shared_ptr<DesignedLevelNode> linkShownPack();

}  // namespace pellow
