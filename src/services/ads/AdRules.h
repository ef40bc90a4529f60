#pragma once

#include <string_view>

#include "base/DateTime.h"
#include "base/Numbers.h"

namespace pellow {

// How the ad rules read their configuration and measure time.

/// A tag that is not a whole number counts as 0.
inline int tagNumber(std::string_view tag) {
    return parseInt(tag).value_or(0);
}

/// Rounded to the nearest second.
inline int wholeSecondsSince(DateTime time) {
    return roundToInt(totalSeconds(DateTime::now() - time));
}

/// Whether strictly more than this many seconds have passed.
inline bool moreSecondsSince(DateTime time, int seconds) {
    return DateTime::now() - time > std::chrono::seconds(seconds);
}

}  // namespace pellow
