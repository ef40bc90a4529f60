/*
 * Drives the event over time with two routines and the engine's pause and focus signals. One
 * routine retries the installation, subscribes to the core's events for the log and then re-reads
 * the remote calendar on a timer. The other polls the cached calendar and the core about once a
 * second. A return to the game runs the same local refresh at once and asks the server again only
 * when the last request is old enough.
 */
#include "services/race/ColorRaceEventManager.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Log.h"
#include "colorrace/ColorRaceService.h"
#include "engine/scene/Engine.h"
#include "services/race/ColorRaceBootstrap.h"

namespace pellow {

ColorRaceEventManager::ColorRaceEventManager() {
    startRoutine(*this, installAndRefresh());
    startRoutine(*this, pollSchedule());
    engine().onPause.connect(*this, [this](bool paused) {
        // Leaving the game saves a checkpoint of the opponents' clock. A return may raise both
        // this signal and the focus one, so `onResume` has to bear being run twice in a row.
        if (!paused) {
            onResume();
        } else if (ColorRaceService* race = ColorRaceService::find()) {
            race->CheckpointOpponentClock();
        }
    });
    engine().onFocus.connect(*this, [this](bool focused) {
        if (focused) {
            onResume();
        }
    });
}

void ColorRaceEventManager::Log(const std::string& message) {
    if (VerboseLogging()) {
        logInfo("[ColorRace] {}", message);
    }
}

void ColorRaceEventManager::Refresh(const std::string& reason) {
    if (!ColorRaceBootstrap::IsInstalled()) {
        return;
    }
    // Marks when the server was asked, not when it answered, so a slow answer doesn't invite a
    // second request.
    lastRefreshTime_ = Clock::instance().monotonic();
    Log("Re-reading the event window (" + reason + ").");
    ColorRaceBootstrap::RefreshEventWindow();
}

Routine ColorRaceEventManager::installAndRefresh() {
    co_await nextFrame();
    while (retryInstall && !ColorRaceBootstrap::IsInstalled()) {
        guarded("the event's installation", ColorRaceBootstrap::Install);
        if (!ColorRaceBootstrap::IsInstalled()) {
            // The wait is at least half a second, so a setting of 0 can't turn the retries into a
            // busy loop.
            co_await wait(Seconds(std::max(installRetrySeconds, 0.5f)));
        }
    }
    if (ColorRaceBootstrap::IsInstalled()) {
        subscribe();
        // `Install` has just asked for the remote calendar itself, so the cooldown counts from
        // here.
        lastRefreshTime_ = Clock::instance().monotonic();
        Log("Installed. Config key " + ColorRaceBootstrap::RemoteConfigKeyName());
    }
    // The setting is read again each round: 15 minutes wait 900 seconds, and a change to 0 ends
    // the loop after the round in progress.
    while (refreshMinutes > 0) {
        co_await wait(Seconds(refreshMinutes * 60));
        guarded("the event's re-read", [this] { Refresh("timer"); });
    }
}

Routine ColorRaceEventManager::pollSchedule() {
    co_await nextFrame();
    while (true) {
        // One failed round must not stop the event for the rest of the session.
        guarded("the event's poll", [] {
            // The calendar goes first, so the core refreshes with the right event, and a loss it
            // finds can be shown in the same round.
            ColorRaceBootstrap::RefreshLocalSchedule();
            if (ColorRaceService* race = ColorRaceService::find()) {
                race->Refresh();
            }
            ColorRaceBootstrap::TryPresentHomeLoss();
        });
        co_await waitRealtime(1s);
    }
}

void ColorRaceEventManager::onResume() {
    ColorRaceBootstrap::RefreshLocalSchedule();
    if (ColorRaceService* race = ColorRaceService::find()) {
        race->Refresh();
        race->LogOpponentProgress("resume", true);
    }
    // With a cooldown of 60, a request made at second 100 blocks a resume at 140 but not one at
    // 160. The start value of minus infinity lets the first one through.
    if (refreshOnResume && Clock::instance().monotonic() - lastRefreshTime_ >= Seconds(resumeCooldownSeconds)) {
        Refresh("resumed");
    }
}

void ColorRaceEventManager::subscribe() {
    ColorRaceService* race = ColorRaceService::find();
    if (!race) {
        return;
    }
    ColorRaceEvents& events = race->Events;
    // The handlers only write to the log; the race doesn't depend on them.
    events.StepAwarded.connect(*this, [this, race](int steps) {
        logEvent(fmt::format("Step {}/{}, rank {}.", steps, race->TargetSteps(), race->PlayerRank()));
    });
    events.StepRejected.connect(*this, [this](StepDecision decision) {
        logEvent(fmt::format("Completion earned nothing: {}.", nameOf(decision)));
    });
    events.RankChanged.connect(*this, [this](int from, int to) { logEvent(fmt::format("Rank {} -> {}.", from, to)); });
    events.LeagueFinished.connect(*this, [this](int rank, bool targetMet) {
        logEvent(fmt::format("League finished at rank {}, target {}.", rank, targetMet ? "met" : "missed"));
    });
    events.RewardClaimed.connect(*this, [this](int coins, bool promoted) {
        logEvent(fmt::format("Claimed {} coins{}.", coins, promoted ? ", promoted" : ""));
    });
    events.RunEnded.connect(*this, [this] { logEvent("Run ended outside the paid places."); });
    events.EventExpired.connect(*this, [this] { logEvent("Event window closed."); });
}

void ColorRaceEventManager::logEvent(const std::string& line) const {
    // A race line needs both switches, as `Log` tests the verbose one as well.
    if (logRaceEvents) {
        Log(line);
    }
}

}  // namespace pellow
