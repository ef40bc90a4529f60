/*
 * Reads the system's wall clock for dates, its steady clock for intervals and its boot clock for
 * the time since the device started. The virtual clock derives its readings from a start date and
 * the time it was advanced by.
 */
#include "base/Clock.h"

#include <ctime>

namespace pellow {

DateTime SystemClock::utcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::unixEpoch() + std::chrono::duration_cast<TimeSpan>(sinceEpoch);
}

TimeSpan SystemClock::utcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

Seconds SystemClock::monotonic() const {
    return std::chrono::steady_clock::now() - start_;
}

Seconds SystemClock::sinceBoot() const {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

VirtualClock::VirtualClock(DateTime utc, TimeSpan utcOffset)
    : start_(utc.withKind(DateKind::Utc)), utcOffset_(utcOffset) {}

// Built on the true date, so `shiftDeviceDate` leaves it alone.
Seconds VirtualClock::sinceBoot() const {
    return trueUtcNow() - DateTime(2020, 1, 1);
}

}  // namespace pellow
