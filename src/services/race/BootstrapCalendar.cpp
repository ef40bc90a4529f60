// Fetches and caches the remote calendar, and keeps its session ticking.

#include <fmt/format.h>

#include "colorrace/ColorRaceService.h"
#include "platform/Prefs.h"
#include "services/cloud/FirebaseManager.h"
#include "services/race/ColorRaceBootstrap.h"
#include "services/race/ColorRaceEventManager.h"
#include "services/race/ColorRaceMobileClock.h"
#include "services/race/ColorRaceScheduleSession.h"

namespace pellow {
namespace {

// The names stand in the order of the enum's values, which index them directly, so a state added
// to the enum needs its name at the same position.
std::string_view nameOf(RemoteConfigStates state) {
    constexpr std::string_view Names[] = {"NA", "Fetching", "Failed", "Successful"};
    return Names[static_cast<int>(state)];
}

/// Brings the cache up to date with the server's answer, and gives the calendar that holds from now on.
std::string calendarAfter(RemoteConfigStates state, const RemoteConfigData& data) {
    // The key is read when the answer arrives, not when it was asked for, so a switch between the
    // live and the debug calendar in the meantime is followed here.
    const std::string key = ColorRaceBootstrap::RemoteConfigKeyName();
    if (state != RemoteConfigStates::Successful) {
        ColorRaceEventManager::Log(
            fmt::format("Remote config unavailable ({}): falling back to cache.", nameOf(state)));
        return ColorRaceBootstrap::LoadCached(key);
    }

    // A key missing from a successful answer counts as empty text, which `TryRead` accepts. That
    // is how the server ends the event: the cache is cleared below. A failed fetch or a malformed
    // text keeps the cache instead.
    const std::string text = data.contains(key) ? data.at(key) : "";
    if (const auto reading = ColorRaceEventSchedule::TryRead(text); !reading.ok()) {
        ColorRaceEventManager::Log("Remote schedule rejected; keeping cached schedule: " + reading.error);
        return ColorRaceBootstrap::LoadCached(key);
    }
    if (text.empty()) {
        ColorRaceEventManager::Log("Nothing under " + key + ": no event, cache cleared.");
        prefs().deleteKey(ColorRaceBootstrap::CacheKeyFor(key));
    } else {
        prefs().setString(ColorRaceBootstrap::CacheKeyFor(key), text);
    }
    prefs().save();
    return text;
}

}  // namespace

void ColorRaceBootstrap::EnsureScheduleSession() {
    ColorRaceBootstrap& self = instance();
    const std::string key = RemoteConfigKeyName();
    // A session belongs to one config key. It is built anew when the key has changed, or when a
    // profile reset has dropped it.
    if (!self.installed_ || (self.scheduleSession_ && self.scheduleKey_ == key)) {
        return;
    }
    // The selection is saved per config key, so the live and the debug calendar don't overwrite
    // each other's choice.
    const std::string selectionKey = "ColorRaceSelected_" + key;
    // The key is captured by value because the session may call this long after the method has
    // returned.
    const auto saveSelection = [selectionKey](const std::string& json) {
        prefs().setString(selectionKey, json);
        prefs().save();
    };
    self.scheduleKey_ = key;
    self.scheduleSession_ =
        std::make_unique<ColorRaceScheduleSession>(ColorRaceService::instance(), self.authored_, self.runtimeConfig_,
                                                   prefs().getString(selectionKey), saveSelection);
    // A new session starts from the cache, so a tick has a calendar to work with before the server
    // answers.
    self.scheduleSession_->Accept(LoadCached(key));
}

void ColorRaceBootstrap::RefreshLocalSchedule() {
    ColorRaceBootstrap& self = instance();
    if (!self.installed_ || !ColorRaceService::IsInitialized()) {
        return;
    }
    // Past the check for `installed_` this leaves a session in place, which the tick relies on.
    EnsureScheduleSession();
    self.scheduleSession_->Tick(self.raceClock_->UtcNow(), AppVersion(), self.isResultPresenting());
    // Comes after the tick, so the entry buttons read the event that was just chosen.
    self.RefreshAll.emit();
}

void ColorRaceBootstrap::RefreshEventWindow() {
    if (!ColorRaceService::IsInitialized()) {
        return;
    }
    const auto onAnswer = [](RemoteConfigStates state, const RemoteConfigData& data, const std::string&) {
        ApplyWindow(calendarAfter(state, data));
    };
    FirebaseManager::instance().GetRemoteConfig({instance(), onAnswer}, "ColorRace");
}

void ColorRaceBootstrap::ApplyWindow(const std::string& json) {
    if (!IsInstalled() || !ColorRaceService::IsInitialized()) {
        return;
    }
    EnsureScheduleSession();
    // An accepted calendar is ticked at once rather than at the next poll. A refused one is only
    // logged.
    if (const auto outcome = instance().scheduleSession_->Accept(json); outcome.ok()) {
        RefreshLocalSchedule();
    } else {
        ColorRaceEventManager::Log("Schedule rejected: " + outcome.error);
    }
}

std::string ColorRaceBootstrap::LoadCached(const std::string& configKey) {
    const std::string json = prefs().getString(CacheKeyFor(configKey));
    if (!json.empty()) {
        ColorRaceEventManager::Log("Using the cached payload for " + configKey + ".");
    }
    return json;
}

}  // namespace pellow
