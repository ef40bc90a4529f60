/*
 * Computes the present time as a stored instant plus the seconds that have passed since it was
 * taken. Each new anchor is saved at once, and the constructor takes a saved one back only if it
 * fits the current boot. A server's time replaces whatever anchor there is, while the device's
 * time only fills an empty one.
 */
#include "services/race/ColorRaceTrustedClock.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Record.h"

namespace pellow {

DateTime laterBy(DateTime utc, double seconds) {
    const std::int64_t room = DateTime::MaxTicks - utc.ticks();
    // A negative step becomes 0 and too large a one stops at the last tick, so the addition cannot
    // overflow.
    return utc + TimeSpan(std::clamp<std::int64_t>(roundToInt64(seconds * TicksPerSecond), 0, room));
}

void ColorRaceTrustedClock::Anchor::fields(Fields& field) {
    field("utcTicks", utcTicks);
    field("elapsed", elapsed);
    field("boot", boot);
    field("deviceFallback", deviceFallback);
}

ColorRaceTrustedClock::ColorRaceTrustedClock(std::function<double()> elapsed, std::string boot,
                                             std::string_view storedAnchor,
                                             std::function<void(const std::string&)> save)
    : elapsed_(std::move(elapsed)), boot_(std::move(boot)), save_(std::move(save)) {
    try {
        // A stored fallback is taken back as well. It keeps its mark, so the clock is ready but
        // not yet trusted.
        if (const auto stored = fromJsonText<Anchor>(storedAnchor); belongsToThisBoot(stored)) {
            anchor_ = stored;
        }
    } catch (const JsonError&) {
        // As good as none: the clock waits for a server.
    }
}

// An anchor taken at 500 s cannot belong to a boot that has lasted 200 s. With no boot id there is
// nothing to compare, and every stored anchor is refused.
bool ColorRaceTrustedClock::belongsToThisBoot(const Anchor& anchor) const {
    return !boot_.empty() && anchor.boot == boot_ && anchor.utcTicks > 0 && anchor.utcTicks <= DateTime::MaxTicks &&
           anchor.elapsed >= 0 && anchor.elapsed <= elapsed_();
}

DateTime ColorRaceTrustedClock::UtcNow() const {
    if (!anchor_) {
        return DateTime().withKind(DateKind::Utc);
    }
    // Anchored at 10:00:00 when 100 s had elapsed, the clock reads 10:01:00 at 160 s.
    return laterBy(DateTime::fromTicks(anchor_->utcTicks, DateKind::Utc), elapsed_() - anchor_->elapsed);
}

void ColorRaceTrustedClock::Synchronize(DateTime utc) {
    if (isPlausible(utc)) {
        setAnchor(utc, false);
    }
}

void ColorRaceTrustedClock::UseDeviceFallback(DateTime utc) {
    if (!anchor_) {
        setAnchor(utc.toUtc(), true);
    }
}

void ColorRaceTrustedClock::setAnchor(DateTime utc, bool deviceFallback) {
    // The instant and the elapsed time form a pair and must be taken together; a delay between
    // them would stay in every later reading.
    anchor_ = Anchor{utc.ticks(), elapsed_(), boot_, deviceFallback};
    save_(toJsonText(*anchor_));
}

std::optional<DateTime> ColorRaceTrustedClock::TryReadHttpUtc(std::string_view date, std::string_view age) {
    constexpr int MaxAge = 86'400;
    const auto sent = DateTime::parseExact(date, "ddd, dd MMM yyyy HH:mm:ss 'GMT'");
    // The plausibility check demands UTC, so the kind is set first. An "Age" such as "-5" or "1.5"
    // is refused for its characters, while an empty one passes and counts as 0.
    if (!sent || !isPlausible(sent->withKind(DateKind::Utc)) || age.find_first_not_of("0123456789") != age.npos) {
        return std::nullopt;
    }
    const std::optional<int> seconds = age.empty() ? 0 : parseInt(age);
    if (!seconds || *seconds > MaxAge) {
        return std::nullopt;
    }
    // "Age" is the time the answer has spent in caches: a "Date" of 12:00:00 with an "Age" of 90
    // gives 12:01:30.
    return laterBy(sent->withKind(DateKind::Utc), *seconds);
}

}  // namespace pellow
