#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace pellow::kit {

/// Minutes and seconds, as "1:15", or as "01:15" with two `minuteDigits`. Hours count as minutes, and a negative time
/// as none.
inline std::string timeText(std::int64_t seconds, int minuteDigits = 1) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:0{}}:{:02}", seconds / 60, minuteDigits, seconds % 60);
}

}  // namespace pellow::kit
