/*
 * Converts between fractional seconds and whole ticks, and takes a span apart into the units of a
 * countdown.
 */
#include "base/Time.h"

#include <cmath>
#include <stdexcept>

namespace pellow {

TimeSpan toTimeSpan(Seconds length) {
    const double ticks = length.count() * TicksPerSecond;
    // Negating the comparison also rejects NaN. The limit lies just under the largest
    // std::int64_t, about 9.22e18, so llround cannot overflow.
    if (!(std::abs(ticks) < 9.2e18)) {
        throw std::out_of_range("The length of time is out of range");
    }
    return TimeSpan(std::llround(ticks));
}

double totalMilliseconds(TimeSpan span) {
    return static_cast<double>(span.count()) / TicksPerMillisecond;
}

double totalSeconds(TimeSpan span) {
    return static_cast<double>(span.count()) / TicksPerSecond;
}

double totalMinutes(TimeSpan span) {
    return static_cast<double>(span.count()) / TicksPerMinute;
}

double totalHours(TimeSpan span) {
    return static_cast<double>(span.count()) / TicksPerHour;
}

double totalDays(TimeSpan span) {
    return static_cast<double>(span.count()) / TicksPerDay;
}

SpanParts split(TimeSpan span) {
    const std::int64_t ticks = span.count();
    // Division truncates toward zero and % keeps the sign of the dividend: -90 seconds gives -1
    // minutes and -30 seconds.
    return {.days = static_cast<int>(ticks / TicksPerDay),
            .hours = static_cast<int>(ticks / TicksPerHour % 24),
            .minutes = static_cast<int>(ticks / TicksPerMinute % 60),
            .seconds = static_cast<int>(ticks / TicksPerSecond % 60),
            .milliseconds = static_cast<int>(ticks / TicksPerMillisecond % 1000)};
}

}  // namespace pellow
