#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "base/Time.h"

namespace pellow {

enum class DateKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time of day in the years 1 to 9999, counted in ticks of 100 nanoseconds since 0001-01-01.
///
/// The ticks are the clock reading, whatever the kind: comparing and subtracting ignore the kind. Whatever would leave
/// the range of years throws std::out_of_range.
class DateTime {
public:
    /// How dates are written in the database and in stored settings.
    static constexpr std::string_view StoredFormat = "yyyy-MM-dd HH:mm:ss";
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateKind kind = DateKind::Unspecified);
    static DateTime fromTicks(std::int64_t ticks, DateKind kind = DateKind::Unspecified);
    static DateTime unixEpoch();

    static DateTime now();
    static DateTime utcNow();
    static DateTime today();

    /// The 64-bit date number: the kind in the top two bits, and for a local date its UTC ticks, so that it is
    /// negative.
    std::int64_t toBinary() const;
    static DateTime fromBinary(std::int64_t number);
    /// Reads a date number from its decimal text; nothing when the text is not one.
    static std::optional<DateTime> fromBinaryText(std::string_view text);

    /// Reads "yyyy-MM-dd" or "MM/dd/yyyy", optionally followed by a time (after a space or "T", with optional seconds,
    /// fraction and AM/PM). A date that ends in "Z" or an offset comes back as UTC.
    static std::optional<DateTime> parse(std::string_view text);
    /// Reads a text that has exactly this format; see `format`.
    static std::optional<DateTime> parseExact(std::string_view text, std::string_view format = StoredFormat);

    /// Writes the date in English. The fields are yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H hh h, mm m, ss s, f to
    /// fffffff and tt; text in single quotes and every other character stand for themselves.
    std::string format(std::string_view format = StoredFormat) const;

    std::int64_t ticks() const { return ticks_; }
    DateKind kind() const { return kind_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    int dayOfYear() const;
    DayOfWeek dayOfWeek() const;
    /// The ISO 8601 week, 1 to 53: weeks start on Monday, and the first holds the year's first Thursday.
    int isoWeek() const;
    static int daysInMonth(int year, int month);

    /// Midnight of the same day.
    DateTime date() const;
    TimeSpan timeOfDay() const;
    DateTime withKind(DateKind kind) const;
    /// An unspecified date counts as local.
    DateTime toUtc() const;
    /// An unspecified date counts as UTC.
    DateTime toLocal() const;

    DateTime addSeconds(double seconds) const;
    DateTime addMinutes(double minutes) const;
    DateTime addHours(double hours) const;
    DateTime addDays(double days) const;
    /// Keeps the day of the month where it can: a month before 31 March is the last day of February.
    DateTime addMonths(int months) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateKind kind_ = DateKind::Unspecified;
};

}  // namespace pellow
