/*
 * Turns calendar fields into a tick count and back, with the kind kept beside the ticks as a
 * label. The constructor checks its fields, and arithmetic ends in `fromTicks`, which checks the
 * range; a change of time zone is clamped instead. The current date and the offset come from the
 * Clock instance, so one must exist before they are asked for.
 */
#include "base/DateTime.h"

#include <algorithm>
#include <stdexcept>

#include "base/Clock.h"
#include "base/Numbers.h"

namespace pellow {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr int KindShift = 62;
// `MaxTicks` is below 2 to the power of 62, so a tick count never reaches into the two bits of the
// kind.
constexpr std::int64_t TicksMask = (std::int64_t{1} << KindShift) - 1;

chrono::year_month_day calendarDay(std::int64_t ticks) {
    return FirstDay + chrono::days(ticks / TicksPerDay);
}

[[noreturn]] void throwOutOfRange() {
    throw std::out_of_range("The date is out of range");
}

/// A change of time zone stops at the ends of the calendar rather than failing.
DateTime shifted(std::int64_t ticks, TimeSpan offset, DateKind kind) {
    return DateTime::fromTicks(std::clamp<std::int64_t>(ticks + offset.count(), 0, DateTime::MaxTicks), kind);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind) : kind_(kind) {
    // A bad year or month throws inside `daysInMonth`, so the sum below sees only real dates. 29
    // February 2025 is refused, as that month has 28 days.
    if (day < 1 || day > daysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59) {
        throwOutOfRange();
    }
    const chrono::sys_days midnight = chrono::year(year) / month / day;
    ticks_ = (midnight - FirstDay).count() * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
             second * TicksPerSecond;
}

DateTime DateTime::fromTicks(std::int64_t ticks, DateKind kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throwOutOfRange();
    }
    DateTime date;
    date.ticks_ = ticks;
    date.kind_ = kind;
    return date;
}

DateTime DateTime::unixEpoch() {
    return DateTime(1970, 1, 1, 0, 0, 0, DateKind::Utc);
}

DateTime DateTime::now() {
    return utcNow().toLocal();
}

DateTime DateTime::utcNow() {
    return Clock::instance().utcNow().withKind(DateKind::Utc);
}

DateTime DateTime::today() {
    return now().date();
}

std::int64_t DateTime::toBinary() const {
    // UTC ticks let a local date be read back under another offset as the same moment. Local is 2,
    // which sets the top bit; the shift is done unsigned for that reason.
    const std::int64_t ticks = kind_ == DateKind::Local ? toUtc().ticks_ : ticks_;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(kind_) << KindShift) | ticks;
}

DateTime DateTime::fromBinary(std::int64_t number) {
    const std::int64_t ticks = number & TicksMask;
    // With the sign bit set the ticks are UTC and need converting. Otherwise the shift below can
    // only give 0 or 1, the two other kinds.
    if (number < 0) {
        return fromTicks(ticks, DateKind::Utc).toLocal();
    }
    return fromTicks(ticks, static_cast<DateKind>(number >> KindShift));
}

std::optional<DateTime> DateTime::fromBinaryText(std::string_view text) {
    const auto number = parseInt64(text);
    // Checked here because `fromTicks` would throw, while bad text is to give nothing.
    if (!number || (*number & TicksMask) > MaxTicks) {
        return std::nullopt;
    }
    return fromBinary(*number);
}

int DateTime::year() const {
    return static_cast<int>(calendarDay(ticks_).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(ticks_).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(ticks_).day()));
}

int DateTime::hour() const {
    return split(timeOfDay()).hours;
}

int DateTime::minute() const {
    return split(timeOfDay()).minutes;
}

int DateTime::second() const {
    return split(timeOfDay()).seconds;
}

int DateTime::millisecond() const {
    return split(timeOfDay()).milliseconds;
}

int DateTime::dayOfYear() const {
    return split(*this - DateTime(year(), 1, 1)).days + 1;
}

DayOfWeek DateTime::dayOfWeek() const {
    // The calendar starts on a Monday.
    return static_cast<DayOfWeek>((ticks_ / TicksPerDay + 1) % 7);
}

int DateTime::isoWeek() const {
    const std::int64_t days = ticks_ / TicksPerDay;
    // The Thursday of the same week decides which year the week belongs to. For Friday 2027-01-01
    // it is 2026-12-31, day 365, so the week is 364 / 7 + 1 = 53.
    const DateTime thursday = fromTicks((days - days % 7 + 3) * TicksPerDay);
    return (thursday.dayOfYear() - 1) / 7 + 1;
}

int DateTime::daysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throwOutOfRange();
    }
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

DateTime DateTime::date() const {
    return *this - timeOfDay();
}

TimeSpan DateTime::timeOfDay() const {
    return TimeSpan(ticks_ % TicksPerDay);
}

DateTime DateTime::withKind(DateKind kind) const {
    return fromTicks(ticks_, kind);
}

DateTime DateTime::toUtc() const {
    return kind_ == DateKind::Utc ? *this : shifted(ticks_, -Clock::instance().utcOffset(), DateKind::Utc);
}

DateTime DateTime::toLocal() const {
    return kind_ == DateKind::Local ? *this : shifted(ticks_, Clock::instance().utcOffset(), DateKind::Local);
}

// The longer units all come down to this one, fractions included: 1.5 days are 36 hours, or 129600
// seconds. A day is always 24 hours here, whatever the time zone does.
DateTime DateTime::addSeconds(double seconds) const {
    return *this + toTimeSpan(Seconds(seconds));
}

DateTime DateTime::addMinutes(double minutes) const {
    return addSeconds(minutes * 60);
}

DateTime DateTime::addHours(double hours) const {
    return addMinutes(hours * 60);
}

DateTime DateTime::addDays(double days) const {
    return addHours(days * 24);
}

DateTime DateTime::addMonths(int months) const {
    // Counts months from year 0, so that a change of year needs no special case. One month before
    // 2026-03-31 is 24313, which gives year 2026, remainder 1 and so February, with the day cut to
    // 28. An index before year 1 throws in `daysInMonth`.
    const std::int64_t index = std::int64_t{year()} * 12 + month() - 1 + months;
    const int newYear = static_cast<int>(index / 12);
    const int newMonth = static_cast<int>(index % 12) + 1;
    // The time is added afterwards because the constructor takes whole seconds and would lose the
    // fraction.
    return DateTime(newYear, newMonth, std::min(day(), daysInMonth(newYear, newMonth)), 0, 0, 0, kind_) + timeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Keeps the sum within 64 bits: two values of at most `MaxTicks` fit. A negative span cannot
    // overflow, since the ticks are not negative, and `fromTicks` refuses a result below zero.
    if (span.count() > MaxTicks) {
        throwOutOfRange();
    }
    return fromTicks(ticks_ + span.count(), kind_);
}

}  // namespace pellow
