#pragma once

#include <functional>
#include <string>

#include "base/Callback.h"
#include "base/Instance.h"

namespace pellow {

/// Where the event's diagnostics go, and the switch for the detailed ones about opponents.
class ColorRaceLog : public Instance<ColorRaceLog> {
public:
    Callback<const std::string&> Sink;
    /// The gate of the detailed diagnostics. Without one, `developmentEnvironment` decides.
    std::function<bool()> DiagnosticsAllowed;
    bool developmentEnvironment = false;

    /// The switch is on and the gate is open.
    bool DetailedOpponents() const {
        return detailedOpponents_ && (DiagnosticsAllowed ? DiagnosticsAllowed() : developmentEnvironment);
    }
    void setDetailedOpponents(bool on) { detailedOpponents_ = on; }
    bool IsEnabled() const { return bool(Sink); }
    /// Whether a detailed line is worth building.
    bool wantsDetails() const { return IsEnabled() && DetailedOpponents(); }

    void Write(const std::string& message) const { Sink(message); }

private:
    bool detailedOpponents_ = true;
};

}  // namespace pellow
