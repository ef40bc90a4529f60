#pragma once

#include "base/DateTime.h"
#include "base/Instance.h"

namespace pellow {

/// The one source of time. The application owns a SystemClock; the driver and the tests own a VirtualClock.
class Clock : public Instance<Clock> {
public:
    virtual ~Clock() = default;

    /// The device's date, which the player can change.
    virtual DateTime utcNow() const = 0;
    /// How far local time is ahead of UTC.
    virtual TimeSpan utcOffset() const = 0;
    /// The time since the clock was made. It never runs backwards.
    virtual Seconds monotonic() const = 0;
    /// The time since the device started, sleep included. Changing the date does not move it.
    virtual Seconds sinceBoot() const = 0;
    /// The date as a time server would give it. Only a virtual clock can tell it from the device's.
    virtual DateTime trueUtcNow() const { return utcNow(); }
};

class SystemClock final : public Clock {
public:
    DateTime utcNow() const override;
    TimeSpan utcOffset() const override;
    Seconds monotonic() const override;
    Seconds sinceBoot() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// A clock that moves only when told to. Its device started on 2020-01-01, so two runs share one boot.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime utc = DateTime(2026, 3, 2, 9), TimeSpan utcOffset = {});

    void advance(Seconds length) { elapsed_ += toTimeSpan(length); }
    /// Changes the device's date as a player could; no time passes.
    void shiftDeviceDate(TimeSpan shift) { deviceShift_ += shift; }

    DateTime utcNow() const override { return trueUtcNow() + deviceShift_; }
    TimeSpan utcOffset() const override { return utcOffset_; }
    Seconds monotonic() const override { return elapsed_; }
    Seconds sinceBoot() const override;
    DateTime trueUtcNow() const override { return start_ + elapsed_; }

private:
    DateTime start_;
    TimeSpan utcOffset_;
    TimeSpan elapsed_{};
    TimeSpan deviceShift_{};
};

}  // namespace pellow
