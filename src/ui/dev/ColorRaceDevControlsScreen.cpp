/*
 * Runs the developer screen of the race event: it opens it, keeps its status lines current and
 * carries out what its buttons ask. A button's command mostly goes through `Do`, which listens to
 * the log while the command runs and then shows the lines it caught. The config and clock switches
 * bypass `Do` and write their own report. `RefreshStatus` reads everything afresh from the service
 * and the bootstrap, both on a timer and after a command, so the screen keeps no copy of the race
 * state.
 */
#include "ui/dev/ColorRaceDevControlsScreen.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "base/TypeName.h"
#include "colorrace/ColorRaceLog.h"
#include "colorrace/ColorRaceService.h"
#include "engine/widgets/Text.h"
#include "services/race/ColorRaceBootstrap.h"
#include "services/race/ColorRaceMobileClock.h"
#include "ui/dev/TextPane.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

constexpr Seconds StatusInterval = 0.5s;

// Hours are counted in full and not wrapped into days, so 7 days, 1 hour and 5 minutes read "169h
// 05m 00s". Zero and negative spans read "closed".
std::string remainingText(TimeSpan remaining) {
    if (remaining <= TimeSpan::zero()) {
        return "closed";
    }
    const SpanParts parts = split(remaining);
    return fmt::format("{}h {:02}m {:02}s", remaining.count() / TicksPerHour, parts.minutes, parts.seconds);
}

std::string statusText() {
    // Until the service exists there is no race state to read, so the clock's own status is shown
    // instead.
    ColorRaceService* race = ColorRaceService::find();
    if (!race) {
        return fmt::format("<color=#E0A24A>{}</color>\nSyncing time; device fallback starts if all sources fail.",
                           ColorRaceMobileClock::Status());
    }
    // There may be no current league, in which case its id reads "?".
    const ColorRaceLeagueDef* league = race->CurrentLeague();
    return fmt::format("<b>{}</b>   league {} ({})   run {}   ", nameOf(race->Phase()), race->LeagueIndex(),
                       league ? league->leagueId : "?", race->RunIndex()) +
           fmt::format("steps <b>{}/{}</b>   rank <b>#{}</b>\n", race->PlayerSteps(), race->TargetSteps(),
                       race->PlayerRank()) +
           fmt::format("coins {}   entry {}   left {}   ", race->Coins(), race->EntryCost(),
                       remainingText(race->TimeRemaining())) +
           fmt::format("window {}   entry {}", race->EventWindowOpen() ? "open" : "closed",
                       race->EntryVisible() ? "visible" : "hidden");
}

}  // namespace

bool ColorRaceDevControlsScreen::HasAccess() {
    return ColorRaceBootstrap::HasAccess();
}

// Access is checked first, so without it nothing is pushed or logged. `Init` checks again, which
// covers a screen that was pushed by another way.
void ColorRaceDevControlsScreen::Open(Callback<> onPop) {
    if (!HasAccess()) {
        return;
    }
    if (!ScreensManager::find()) {
        logWarning("[ColorRace] No ScreensManager in this scene; the controls cannot open here.");
        return;
    }
    pushScreen(ScreenType::ColorRaceDevControls, ColorRaceDevControlsData{std::move(onPop)});
}

void ColorRaceDevControlsScreen::Init(const ColorRaceDevControlsData& data) {
    if (!HasAccess()) {
        // Closing before `onPop_` is stored means that the opener's callback is not run for a
        // refused screen.
        close();
        return;
    }
    onPop_ = data.onPop;
    Report("");
    RefreshStatus();
}

void ColorRaceDevControlsScreen::OnBtnBack() {
    MusicController::playClickEffects();
    // The callback runs before the close because `CleanUp` empties `onPop_`.
    onPop_();
    close();
}

// Refreshes at once and then every half second, for as long as the routine runs.
Routine ColorRaceDevControlsScreen::tick() {
    while (true) {
        RefreshStatus();
        co_await waitRealtime(StatusInterval);
    }
}

void ColorRaceDevControlsScreen::Report(const std::string& text) {
    output_->setText(text.empty() ? "<color=#8A94A6>(no output yet)</color>" : text);
}

void ColorRaceDevControlsScreen::RefreshStatus() {
    clockLabel_->setText(
        fmt::format("{}  UTC {}", VemmosColorRaceClock::Status(), ColorRaceBootstrap::DebugEffectiveUtcNow().format()));
    status_->setText(statusText());
    configLabel_->setText((ColorRaceBootstrap::UsingDebugConfig() ? "<color=#6BD08A>conf.debug</color>  —  "
                                                                  : "<color=#E8755E>conf.live</color>  —  ") +
                          ColorRaceBootstrap::RemoteConfigKeyName());
}

void ColorRaceDevControlsScreen::Do(const Command& command) {
    MusicController::playClickEffects();
    // Declared outside the block so that it outlives `listening`, whose handler writes to it by
    // reference.
    std::string captured;
    {
        const Owner listening;
        Log::instance().onMessage.connect(listening, [&captured](LogLevel, const std::string& message) {
            // Only messages that begin with the event's tag are kept, so unrelated log lines stay
            // out of the report.
            if (message.starts_with("[ColorRace]")) {
                captured += message + "\n";
            }
        });
        try {
            command();
        } catch (const std::exception& error) {
            captured += fmt::format("{}: {}\n", shortTypeName(typeid(error)), error.what());
        }
    }
    RefreshStatus();
    // A command that logged nothing leaves the earlier output standing.
    if (!captured.empty()) {
        Report(trim(captured));
    }
}

void ColorRaceDevControlsScreen::switchConfig() {
    // The choice is flipped before the refresh so that the window is read from the new config. The
    // key name in the report below then belongs to the new config too.
    ColorRaceBootstrap::setUsingDebugConfig(!ColorRaceBootstrap::UsingDebugConfig());
    ColorRaceBootstrap::RefreshEventWindow();
    RefreshStatus();
    Report("Now reading " + ColorRaceBootstrap::RemoteConfigKeyName() +
           ".\nThe window was re-read immediately, so no restart is needed.");
}

void ColorRaceDevControlsScreen::useDeviceTime(bool use) {
    ColorRaceBootstrap::SetDebugDeviceTime(use);
    RefreshStatus();
    // The text follows the clock source that is active after the call, not the one that was asked
    // for.
    Report(VemmosColorRaceClock::DeviceTimeActive()
               ? "Device local time active (UTC), for the selected Live or Debug config. Disable automatic date/time "
                 "in device Settings, change the date, then return. The cached schedule refreshes immediately on "
                 "resume. Progress and claimed rewards are not undone when time moves backward."
               : "Server / anchored time active. Local time is available to developers on Live and Debug configs. "
                 "Changing clock source does not reset race progress.");
}

void ColorRaceDevControlsScreen::flipOpponentLogs() {
    ColorRaceLog& log = ColorRaceLog::instance();
    log.setDetailedOpponents(!log.DetailedOpponents());
    Report("Detailed opponent logs: " + boolText(log.DetailedOpponents()));
}

}  // namespace pellow
