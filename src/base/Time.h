#pragma once

#include <chrono>
#include <cstdint>

namespace pellow {

using namespace std::chrono_literals;

/// A length of game or real time. Literals convert to it: `0.7s`, `25ms`, `15min`.
using Seconds = std::chrono::duration<double>;

/// The exact distance between two dates, in ticks of 100 nanoseconds. `count()` gives the ticks.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline constexpr std::int64_t TicksPerMillisecond = 10'000;
inline constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
inline constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
inline constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
inline constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

/// The nearest span. Throws std::out_of_range for a length that is not finite or does not fit.
TimeSpan toTimeSpan(Seconds length);

double totalMilliseconds(TimeSpan span);
double totalSeconds(TimeSpan span);
double totalMinutes(TimeSpan span);
double totalHours(TimeSpan span);
double totalDays(TimeSpan span);

/// A span as a countdown shows it. Every part of a negative span is negative or zero.
struct SpanParts {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};
SpanParts split(TimeSpan span);

}  // namespace pellow
