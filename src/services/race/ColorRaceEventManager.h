#pragma once

#include <limits>
#include <string>

#include "base/Instance.h"
#include "engine/motion/Routine.h"

namespace pellow {

/// Keeps the event alive while the game runs: it retries the installation, polls the calendar and the core, re-reads
/// the remote calendar now and then, and is the log of the whole feature.
class ColorRaceEventManager : public Owner, public Instance<ColorRaceEventManager> {
public:
    /// Its routines start with the next frame, so the settings below can be changed until then.
    ColorRaceEventManager();

    static bool VerboseLogging() { return !find() || find()->verboseLogging; }
    static void Log(const std::string& message);

    /// Re-reads the remote calendar. The reason is only logged.
    void Refresh(const std::string& reason);

    /// 0 or less turns the periodic re-read off.
    float refreshMinutes = 15;
    bool refreshOnResume = true;
    float resumeCooldownSeconds = 60;
    bool retryInstall = true;
    float installRetrySeconds = 2;
    bool verboseLogging = true;
    bool logRaceEvents = true;

private:
    Routine installAndRefresh();
    Routine pollSchedule();
    void onResume();
    void subscribe();
    void logEvent(const std::string& line) const;

    Seconds lastRefreshTime_{-std::numeric_limits<double>::infinity()};
};

}  // namespace pellow
