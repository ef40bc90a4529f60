/*
 * Installs the event's core, switches its developer settings and passes level results on to it.
 * `Install` may be called repeatedly: it gives up quietly until there is a profile, a usable clock
 * and a packaged config, then builds the core once and starts the calendar. Methods that talk to
 * the core look it up with `ColorRaceService::find()` and skip that step while it is missing. A
 * profile reset takes two steps, a flag raised when the wipe begins and the clearing itself once a
 * new profile exists.
 */
#include "services/race/ColorRaceBootstrap.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Numbers.h"
#include "colorrace/ColorRaceCore.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "platform/Prefs.h"
#include "platform/Settings.h"
#include "services/AppManager.h"
#include "services/cloud/FirebaseManager.h"
#include "services/levels/LevelEnd.h"
#include "services/race/ColorRaceEventManager.h"
#include "services/race/ColorRaceMobileClock.h"
#include "services/race/ColorRacePresenter.h"
#include "services/race/ColorRaceScheduleSession.h"
#include "services/race/GameAdapters.h"
#include "services/race/VemmosColorRaceOpponentPacks.h"
#include "services/race/VemmosColorRacePaceHistory.h"
#include "services/race/VemmosColorRaceRecordingSink.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

constexpr auto RemoteConfigKeyLive = RemoteConfigKeys::ColorRaceConfig_Live;
constexpr auto RemoteConfigKeyDebug = RemoteConfigKeys::ColorRaceConfig_Debug;

}  // namespace

ColorRaceBootstrap::ColorRaceBootstrap() : raceClock_(std::make_shared<VemmosColorRaceClock>()) {
    ColorRaceLog::instance().developmentEnvironment = settingFlag("developmentEnvironment");
    DatabaseManager::instance().onProfileReset.connect(*this, PrepareForProfileReset);
    // Connected here rather than in `Install`, so completions reach the pace history even before
    // the event is installed.
    LevelEnd::instance().onNormalLevelCompleted.connect(
        *this, [](const LevelStats& stats, bool skipUsed, bool wasCompletedBefore) {
            ReportLevelCompleted(stats.levelNo, stats.time, skipUsed, wasCompletedBefore, stats.hintUsed,
                                 stats.colorRacePlayMs);
        });
}

// Defined here because the header only declares the presenter and the session, and their
// `unique_ptr` members need the complete types to be destroyed.
ColorRaceBootstrap::~ColorRaceBootstrap() = default;

void ColorRaceBootstrap::Install() {
    ColorRaceBootstrap& self = instance();
    if (self.installed_ || !globals().userProfile) {
        return;
    }
    // Device time needs no waiting. Otherwise the installation is put off until the mobile clock
    // is ready, and a later call tries again.
    if (!VemmosColorRaceClock::DeviceTimeActive() && !ColorRaceMobileClock::EnsureReady()) {
        return;
    }
    if (!self.initializeCore()) {
        return;
    }
    // Must be set before the refreshes below, since `RefreshLocalSchedule` and `ApplyWindow` do
    // nothing while it is false. It also keeps the tap handler from being connected twice.
    self.installed_ = true;
    self.OpenRequested.connect(self, OpenEventScreen);
    // The cached calendar is applied first, so the event need not wait for the server's answer.
    RefreshLocalSchedule();
    RefreshEventWindow();
}

bool ColorRaceBootstrap::initializeCore() {
    const auto packaged = ColorRaceConfig::loadPackaged(ConfigResourcePath);
    if (!packaged) {
        logWarning("[ColorRace] Not installed: no config at Resources/{}", ConfigResourcePath);
        return false;
    }
    // Two separate copies: tuning written to `runtimeConfig_` leaves `authored_` as it was
    // packaged.
    authored_ = std::make_shared<ColorRaceConfig>(*packaged);
    runtimeConfig_ = std::make_shared<ColorRaceConfig>(*packaged);

    ColorRaceCore& core = ColorRaceCore::instance();
    core.log.Sink = {*this, ColorRaceEventManager::Log};
    core.log.DiagnosticsAllowed = HasAccess;
    core.devControls.AccessAllowed = HasAccess;

    // The context shares `raceClock_` and `runtimeConfig_` with this class, so a change of clock
    // mode or tuning reaches the core without a new initialization.
    ColorRaceService::Initialize(std::make_shared<ColorRaceContext>(ColorRaceContext{
        .Clock = raceClock_,
        .Storage = std::make_shared<VemmosColorRaceStorage>(),
        .Rewards = std::make_shared<VemmosColorRaceRewardSink>(),
        .Profile = std::make_shared<VemmosColorRaceProfile>(),
        .Analytics = std::make_shared<VemmosColorRaceAnalytics>(),
        .LevelData = std::make_shared<VemmosColorRaceLevelData>(runtimeConfig_->medianCurve),
        .PaceHistory = std::make_shared<VemmosColorRacePaceHistory>(),
        .Config = runtimeConfig_,
        .EventAccess = HasPlatformEventAccess,
        .Recordings = std::make_shared<VemmosColorRaceRecordingSink>(),
        .OpponentPacks = std::make_shared<VemmosColorRaceOpponentPacks>(),
    }));
    return ColorRaceService::IsInitialized();
}

void ColorRaceBootstrap::CompleteProfileReset() {
    ColorRaceBootstrap& self = instance();
    // Without a profile the flag stays up, so a later call finishes the work. Once it is lowered,
    // further calls do nothing.
    if (!self.profileResetPending_ || !globals().userProfile) {
        return;
    }
    // A running core resets its own progress. Without one, only the saved data has to go.
    if (ColorRaceService* race = ColorRaceService::find()) {
        race->ResetPlayerProgress();
    } else {
        VemmosColorRaceStorage().Clear();
    }
    // The old session is dropped, and the next local refresh or applied calendar builds a new one.
    self.scheduleSession_.reset();
    self.profileResetPending_ = false;
    if (self.installed_) {
        RefreshEventWindow();
    }
}

bool ColorRaceBootstrap::HasAccess() {
    return settingFlag("developmentEnvironment") || uiGlobals().isDevSet || globals().isDeveloper;
}

bool ColorRaceBootstrap::UsingDebugConfig() {
    return prefs().getInt(DebugConfigPref) == 1;
}

void ColorRaceBootstrap::setUsingDebugConfig(bool use) {
    prefs().setInt(DebugConfigPref, use ? 1 : 0);
    prefs().save();
}

std::string ColorRaceBootstrap::RemoteConfigKeyName() {
    return DataTypeExtension::ToString(UsingDebugConfig() ? RemoteConfigKeyDebug : RemoteConfigKeyLive);
}

bool ColorRaceBootstrap::HasPlatformEventAccess() {
    // The debug calendar opens the event whatever the player's test group is.
    return UsingDebugConfig() || globals().ColorRaceABTest() == 1;
}

int ColorRaceBootstrap::AppVersion() {
    // The higher of the two counts, and a missing profile counts as 0: with 310 from the game and
    // 305 from the profile the result is 310.
    return std::max(globals().AppVersionNumeric, globals().userProfile ? globals().userProfile->appVersion : 0);
}

DateTime ColorRaceBootstrap::DebugEffectiveUtcNow() {
    return instance().raceClock_->UtcNow();
}

void ColorRaceBootstrap::SetDebugDeviceTime(bool enabled) {
    if (!HasAccess()) {
        return;
    }
    // Going back to server time needs that time to be ready, or the event would be left without a
    // usable clock.
    if (!enabled && !ColorRaceMobileClock::EnsureReady()) {
        logWarning("[ColorRace] Server UTC is still syncing; retaining current clock mode until ready.");
        return;
    }
    VemmosColorRaceClock::setUseDeviceTime(enabled);
    // Device time may be just what a postponed installation was waiting for, so it is tried again
    // after the switch.
    Install();
    RefreshLocalSchedule();
    if (ColorRaceService* race = ColorRaceService::find()) {
        race->LogOpponentProgress("QA clock source changed", true);
    }
}

void ColorRaceBootstrap::ReportLevelCompleted(int levelNo, int timeSeconds, bool skipUsed, bool wasCompletedBefore,
                                              int hintsUsed, int precisePlayMs) {
    // Without a precise time the whole seconds are used, and negative ones count as 0: 42 seconds
    // give 42000 ms, -3 give 0.
    const int playMs = precisePlayMs >= 0 ? precisePlayMs : truncateToInt(std::max(timeSeconds, 0) * 1000.0);
    // Recorded whether or not the core is running.
    VemmosColorRacePaceHistory::Record(levelNo, playMs, skipUsed, wasCompletedBefore, uiGlobals().testLevels);
    if (ColorRaceService* race = ColorRaceService::find()) {
        using enum CompletionKind;
        // A skip outranks a replay: skipping a level that was completed before still counts as
        // skipped.
        const CompletionKind kind = skipUsed ? Skipped : (wasCompletedBefore ? Replay : Normal);
        race->ReportLevelCompleted(levelNo, kind, playMs, std::max(hintsUsed, 0));
    }
}

void ColorRaceBootstrap::ReportLevelProgress(int levelNo, float elapsedSeconds) {
    if (ColorRaceService* race = ColorRaceService::find()) {
        // The core takes whole milliseconds, so 12.3456 seconds are passed on as 12346.
        race->ReportLevelProgress(levelNo, roundToInt(elapsedSeconds * 1000.0f));
    }
}

void ColorRaceBootstrap::ClearLevelProgress() {
    if (ColorRaceService* race = ColorRaceService::find()) {
        race->ClearLevelProgress();
    }
}

}  // namespace pellow
