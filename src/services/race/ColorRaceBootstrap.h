#pragma once

#include <memory>
#include <string>

#include "base/DateTime.h"
#include "base/Instance.h"
#include "base/Signal.h"

namespace pellow {

class ColorRacePresenter;
class ColorRaceScheduleSession;
class VemmosColorRaceClock;
struct ColorRaceConfig;

/// The one place where the game installs the ColorRace core and talks to it: it builds the context, keeps the remote
/// calendar applied, passes level results on, and decides which of the event's screens opens.
class ColorRaceBootstrap : public Owner, public Instance<ColorRaceBootstrap> {
public:
    static constexpr auto ConfigResourcePath = "ColorRaceConfig";
    static constexpr auto DebugConfigPref = "ColorRaceUseDebugConfig";

    /// Needs the database and the application manager.
    ColorRaceBootstrap();
    ~ColorRaceBootstrap();

    // Installing

    /// Does nothing until there is a profile and the clock can answer; the event manager keeps trying.
    static void Install();
    static bool IsInstalled() { return instance().installed_; }
    /// The player's data is being wiped. The event's follows once the new profile exists.
    static void PrepareForProfileReset() { instance().profileResetPending_ = true; }
    static void CompleteProfileReset();

    /// The gate of every developer feature of the event.
    static bool HasAccess();
    /// The debug calendar is selected. It also opens the event, and makes packs and recordings test data.
    static bool UsingDebugConfig();
    static void setUsingDebugConfig(bool use);
    static std::string RemoteConfigKeyName();
    static bool HasPlatformEventAccess();
    static int AppVersion();
    static DateTime DebugEffectiveUtcNow();
    /// For developers only. The device's time is kept while there is no server time to return to.
    static void SetDebugDeviceTime(bool enabled);

    // Levels

    /// `precisePlayMs` is below 0 when only the whole seconds are known.
    static void ReportLevelCompleted(int levelNo, int timeSeconds, bool skipUsed, bool wasCompletedBefore,
                                     int hintsUsed, int precisePlayMs);
    static void ReportLevelProgress(int levelNo, float elapsedSeconds);
    static void ClearLevelProgress();

    // Screens (BootstrapScreens.cpp). Those that answer tell whether they did anything.

    static bool ShouldShowEntry();
    static bool HasPendingResult();
    static void OpenEventScreen();
    static bool ShowPendingResult();
    /// Shows a race lost to the opponents, but only while the player has nothing else before them on Home.
    static bool TryPresentHomeLoss();
    /// Leaves for Home in place of the next level when a league has just been settled.
    static bool RedirectHomeForResult();
    static void OpenStore();

    /// Null in a game without screens.
    std::unique_ptr<ColorRacePresenter> presenter;
    /// Raised by a tap on any entry button.
    Signal<> OpenRequested;
    /// Asks every entry button to bring itself up to date.
    Signal<> RefreshAll;

    // The calendar (BootstrapCalendar.cpp)

    /// Lets the calendar that is in force choose the event.
    static void RefreshLocalSchedule();
    /// Asks for the remote calendar. The cached one stands in for an answer that is missing or refused.
    static void RefreshEventWindow();
    static void EnsureScheduleSession();
    static void ApplyWindow(const std::string& json);
    /// Empty when nothing is cached.
    static std::string LoadCached(const std::string& configKey);
    static std::string CacheKeyFor(const std::string& configKey) { return "ColorRacePayload_" + configKey; }

private:
    bool initializeCore();
    bool isResultPresenting() const;

    std::shared_ptr<VemmosColorRaceClock> raceClock_;
    std::shared_ptr<const ColorRaceConfig> authored_;
    /// The copy that the core reads and the calendar's tuning rewrites.
    std::shared_ptr<ColorRaceConfig> runtimeConfig_;
    std::unique_ptr<ColorRaceScheduleSession> scheduleSession_;
    std::string scheduleKey_;
    bool installed_ = false;
    bool profileResetPending_ = false;
};

}  // namespace pellow
