#pragma once

#include <optional>
#include <string>

#include "base/Instance.h"
#include "base/Lifetime.h"
#include "colorrace/ColorRacePorts.h"
#include "services/race/ColorRaceTrustedClock.h"

namespace pellow {

/// Keeps the trusted clock on this device: it stores the anchor and asks servers for the time until one has answered.
class ColorRaceMobileClock : public Owner, public Instance<ColorRaceMobileClock> {
public:
    static constexpr auto Key = "ColorRace_Android_ServerAnchor_v3";

    static ColorRaceTrustedClock& Clock();
    /// Asks the servers if that is due, and tells whether the clock can answer now.
    static bool EnsureReady();
    static DateTime UtcNow();
    /// Takes a server's time, whoever received it.
    static void Synchronize(DateTime utc);
    static std::string Status();

private:
    /// Tries the sources from this one on. `failures` says why the earlier ones were of no use.
    void FetchUtc(std::size_t source, std::string failures);
    void finishFetching(const std::string& failures);

    std::optional<ColorRaceTrustedClock> clock_;
    /// In seconds since the device started.
    double nextRequest_ = 0;
    bool fetching_ = false;
    std::string reason_ = "all server sources unavailable";
};

/// The core's clock: the trusted one, unless a developer has chosen the device's.
class VemmosColorRaceClock final : public IColorRaceClock {
public:
    static constexpr auto LocalTimeKey = "ColorRace_QA_DeviceTime";

    static DateTime DeviceUtcSource() { return DateTime::utcNow(); }
    static bool UseDeviceTime();
    static void setUseDeviceTime(bool use);
    /// The choice counts only while the player has developer access.
    static bool DeviceTimeActive();
    static std::string Status();

    DateTime UtcNow() override;
};

}  // namespace pellow
