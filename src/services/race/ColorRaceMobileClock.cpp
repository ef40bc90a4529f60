/*
 * Runs the time requests behind the trusted clock and keeps its anchor in the preferences. Asking
 * for the time starts a round of requests when one is due; the sources are then tried one after
 * another, each from the callback of the one before, until the clock is trusted or the list ends.
 * Only a round that leaves the clock with no time at all falls back to the device's own. Later
 * calls start new rounds until a server's time has replaced that fallback. The developer's clock
 * at the end goes round all this while device time is active.
 */
#include "services/race/ColorRaceMobileClock.h"

#include <array>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Prefs.h"
#include "platform/Settings.h"
#include "services/cloud/ServerTime.h"
#include "services/race/ColorRaceBootstrap.h"
#include "services/race/ColorRaceEventManager.h"

namespace pellow {
namespace {

using platform::HttpResponse;

// The warning in finishFetching spells this number out, so the two have to change together.
constexpr double RetrySeconds = 30;

double sinceBoot() {
    return Clock::instance().sinceBoot().count();
}

std::optional<DateTime> readBody(const HttpResponse& response) {
    try {
        return fromJsonText<ServerTime::TimeData>(response.body).UtcDateTime();
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// The body is ignored, so a page serves as a source if its server sends a usable "Date" header.
std::optional<DateTime> readHeaders(const HttpResponse& response) {
    return ColorRaceTrustedClock::TryReadHttpUtc(response.header("Date"), response.header("Age"));
}

struct TimeSource {
    const char* urlSetting;
    std::optional<DateTime> (*read)(const HttpResponse&);
};

// FetchUtc goes through this list by index, so the order here is the order in which the sources
// are tried.
constexpr std::array<TimeSource, 3> Sources{
    {{"timeUrl", readBody}, {"portalCheckUrl", readHeaders}, {"connectivityCheckUrl", readHeaders}}};

/// A cache along the way must not answer with an old time.
platform::HttpRequest uncachedRequest(const std::string& url) {
    return {.url = url + "?cr=" + replaceAll(gameRandom().guid(), "-", ""),
            .headers = {{"Cache-Control", "no-cache"}},
            .connectTimeout = 8s,
            .timeout = 8s};
}

// Serves the failure text only. An answer that arrived well but held no usable time reads "Success
// / no valid UTC" there.
const char* resultName(const HttpResponse& response) {
    if (!response.received()) {
        return "ConnectionError";
    }
    return response.success() ? "Success" : "ProtocolError";
}

}  // namespace

ColorRaceTrustedClock& ColorRaceMobileClock::Clock() {
    auto& clock = instance().clock_;
    if (!clock) {
        clock.emplace(sinceBoot, platform::device().bootId(), prefs().getString(Key), [](const std::string& json) {
            prefs().setString(Key, json);
            prefs().save();
        });
    }
    return *clock;
}

// The request is not waited for. Without a usable stored anchor the first call normally returns
// false, and a later one returns true once an answer or the fallback has set the clock.
// `nextRequest_` starts at 0, so the first round is due at once.
bool ColorRaceMobileClock::EnsureReady() {
    ColorRaceMobileClock& self = instance();
    // The event manager is what keeps the event running; until it is placed, the clock stays as it is.
    const bool due = !self.fetching_ && sinceBoot() >= self.nextRequest_ && ColorRaceEventManager::find();
    if (!Clock().IsTrusted() && due) {
        self.fetching_ = true;
        self.FetchUtc(0, "");
    }
    return Clock().IsReady();
}

DateTime ColorRaceMobileClock::UtcNow() {
    EnsureReady();
    return Clock().UtcNow();
}

void ColorRaceMobileClock::Synchronize(DateTime utc) {
    // Read before the call below, which may replace the anchor and this state with it.
    const bool wasFallback = Clock().IsReady() && !Clock().IsTrusted();
    Clock().Synchronize(utc);
    if (wasFallback && Clock().IsTrusted()) {
        logInfo("[ColorRace][Clock] Device fallback replaced by verified server UTC.");
    }
}

std::string ColorRaceMobileClock::Status() {
    if (Clock().IsTrusted()) {
        return "SERVER / ANCHORED";
    }
    return Clock().IsReady() ? "DEVICE FALLBACK / ANCHORED: " + instance().reason_ : "SYNCING SERVER UTC";
}

void ColorRaceMobileClock::FetchUtc(std::size_t source, std::string failures) {
    // Synchronize may also be called from elsewhere while a request is under way; a clock that has
    // become trusted by then ends the round early.
    if (Clock().IsTrusted() || source == Sources.size()) {
        finishFetching(failures);
        return;
    }
    const std::string url = setting(Sources[source].urlSetting);
    const auto onAnswer = [=, this, sentAt = sinceBoot()](const HttpResponse& response) {
        const auto time = response.success() ? Sources[source].read(response) : std::nullopt;
        if (time && ColorRaceTrustedClock::isPlausible(*time) && !Clock().IsTrusted()) {
            // The server is taken to have read its clock halfway through the exchange: sent at 100
            // s and answered at 104 s, its time is moved on by 2 s.
            Synchronize(laterBy(*time, (sinceBoot() - sentAt) / 2));
            logInfo("[ColorRace][Clock] Server UTC received from {}", url);
        }
        // Runs after a success too. The next call then finds the clock trusted and finishes, and
        // the failure text goes unused.
        FetchUtc(source + 1, failures + fmt::format("{}: {} / no valid UTC; ", url, resultName(response)));
    };
    platform::http().send(uncachedRequest(url), {*this, onAnswer});
}

void ColorRaceMobileClock::finishFetching(const std::string& failures) {
    // A fallback from an earlier round keeps its anchor and its reason, so a device date changed
    // since then has no effect.
    if (!Clock().IsReady()) {
        reason_ = failures;
        Clock().UseDeviceFallback(DateTime::utcNow());
        logWarning(
            "[ColorRace][Clock] DEVICE FALLBACK: no trusted same-boot anchor; {} Using device UTC once, then "
            "monotonic elapsed time. Retrying server sync in 30 seconds.",
            reason_);
    }
    // Left set, this would keep EnsureReady from ever starting another round. A round that ends at
    // 500 s allows the next one from 530 s.
    fetching_ = false;
    nextRequest_ = sinceBoot() + RetrySeconds;
}

bool VemmosColorRaceClock::UseDeviceTime() {
    return prefs().getInt(LocalTimeKey) == 1;
}

void VemmosColorRaceClock::setUseDeviceTime(bool use) {
    prefs().setInt(LocalTimeKey, use ? 1 : 0);
    prefs().save();
}

// Losing access switches the stored choice off without erasing it, so it counts again when access
// returns.
bool VemmosColorRaceClock::DeviceTimeActive() {
    return ColorRaceBootstrap::HasAccess() && UseDeviceTime();
}

std::string VemmosColorRaceClock::Status() {
    return DeviceTimeActive() ? "DEVICE LOCAL (developer selected)" : ColorRaceMobileClock::Status();
}

// The device branch does not pass through EnsureReady, so asking for the time there starts no
// server request.
DateTime VemmosColorRaceClock::UtcNow() {
    return DeviceTimeActive() ? DeviceUtcSource() : ColorRaceMobileClock::UtcNow();
}

}  // namespace pellow
