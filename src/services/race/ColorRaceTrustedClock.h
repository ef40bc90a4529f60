#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"

namespace pellow {

class Fields;

/// One known instant, carried forward by the time since the device started. Changing the device's date does not reach
/// it.
class ColorRaceTrustedClock {
public:
    /// `elapsed` gives the seconds since `boot`. A stored anchor counts only within the boot that it was taken in.
    ColorRaceTrustedClock(std::function<double()> elapsed, std::string boot, std::string_view storedAnchor,
                          std::function<void(const std::string&)> save);

    bool IsReady() const { return anchor_.has_value(); }
    /// The instant came from a server.
    bool IsTrusted() const { return anchor_ && !anchor_->deviceFallback; }
    /// The earliest date there is, until the clock is ready.
    DateTime UtcNow() const;

    /// Ignores an instant that is not plausible.
    void Synchronize(DateTime utc);
    /// Does nothing once the clock is ready.
    void UseDeviceFallback(DateTime utc);

    /// Marked as UTC, not from a clock that was never set, and not near the end of the calendar, where a broken server
    /// or a stand-in for one answers.
    static bool isPlausible(DateTime utc) {
        return utc.kind() == DateKind::Utc && utc.year() >= 2020 && utc.year() <= LastPlausibleYear;
    }
    static constexpr int LastPlausibleYear = 2099;
    /// The time that a response's "Date" and "Age" headers give together. `age` may be empty.
    static std::optional<DateTime> TryReadHttpUtc(std::string_view date, std::string_view age);

private:
    struct Anchor {
        std::int64_t utcTicks = 0;
        double elapsed = 0;
        std::string boot;
        bool deviceFallback = false;

        void fields(Fields& field);
    };

    bool belongsToThisBoot(const Anchor& anchor) const;
    void setAnchor(DateTime utc, bool deviceFallback);

    std::function<double()> elapsed_;
    std::string boot_;
    std::function<void(const std::string&)> save_;
    std::optional<Anchor> anchor_;
};

/// `utc` moved on by this many seconds, but never back, nor past the end of the calendar.
DateTime laterBy(DateTime utc, double seconds);

}  // namespace pellow
