/*
 * Corrects the device's clock by a time fetched from a web service. PopulateServerTime sends the
 * request, handleAnswer reads the reply, and SetServerTime stores the accepted time beside the
 * device's reading of the same moment. UtcNow later adds the difference of that stored pair to the
 * running clock, so the two values are meaningful only together.
 */
#include "services/cloud/ServerTime.h"

#include "base/Log.h"
#include "model/Globals.h"
#include "model/Utillites.h"
#include "platform/Prefs.h"
#include "platform/Settings.h"
#include "services/AppManager.h"
#include "services/cloud/AssetDownloader.h"
#include "services/race/ColorRaceMobileClock.h"

namespace pellow::ServerTime {
namespace {

constexpr auto LastAnswerKey = "ServerDateTime";

void handleAnswer(const AssetDownloader::Response& response) {
    if (!response.ok() || !Utillites::IsJson(response.data)) {
        return;
    }
    try {
        if (const auto time = fromJsonText<TimeData>(response.data).UtcDateTime()) {
            SetServerTime(*time);
        } else {
            logError("Server time not received");
        }
    } catch (const std::exception& error) {
        const auto line =
            fmt::format("ServerTime:PopulateServerTime:Response:{}:Exception:{}", response.data, error.what());
        logError("{}", line);
        // Crash reporting is called only once Firebase is up; before that the log line has to do.
        if (globals().isFirebaseInit) {
            AppManager::instance().logOnCrashlytics(line);
            AppManager::instance().logExceptionOnCrashlytics(error);
        }
    }
}

}  // namespace

std::optional<DateTime> TimeData::UtcDateTime() const {
    const auto time = DateTime::parse(utc_datetime);
    // A text that cannot be parsed and a time of another kind both give nothing, so the caller has
    // one case to handle.
    return time && time->kind() == DateKind::Utc ? time : std::nullopt;
}

void PopulateServerTime() {
    AssetDownloader::CustomAPICall(setting("timeUrl"), {AppManager::instance(), handleAnswer});
}

void checkAndSetServerTime() {
    // An implausible time stored by an earlier version would otherwise hold for good: it is never a day old.
    if (const auto stored = prefs().getDate(LastAnswerKey);
        stored && ColorRaceTrustedClock::isPlausible(stored->withKind(DateKind::Utc))) {
        globals().ServerDateTime = *stored;
    }
    if (DateTime::now() - globals().ServerDateTime > 24h) {
        PopulateServerTime();
    }
}

void SetServerTime(DateTime serverTime) {
    serverTime = serverTime.withKind(DateKind::Utc);
    if (!ColorRaceTrustedClock::isPlausible(serverTime)) {
        logError("Server time ignored, being implausible: {}", serverTime.format());
        return;
    }
    // Reached only by plausible times, so a bad answer changes neither the race's clock nor the
    // stored pair.
    ColorRaceMobileClock::Synchronize(serverTime);

    const DateTime now = DateTime::now();
    // UtcNow subtracts the device's local reading from this value, hence the conversion to local
    // time. Otherwise the zone's offset would be taken for an error of the clock.
    const DateTime comparable = now - serverTime < 48h ? serverTime.toLocal() : serverTime;
    prefs().setString(serverTimeKey, comparable.format());
    prefs().setString(localTimeKey, now.format());
    prefs().setDate(LastAnswerKey, serverTime);
    prefs().save();
    globals().ServerDateTime = serverTime;
}

DateTime Time() {
    return DateTime::parseExact(prefs().getString(serverTimeKey)).value_or(DateTime::utcNow());
}

DateTime LocalTime() {
    return DateTime::parseExact(prefs().getString(localTimeKey)).value_or(DateTime::now());
}

// If the server said 12:05 when the device read 12:00, the difference is five minutes, and a
// device reading of 15:00 gives 15:05.
DateTime UtcNow() {
    return globals().UseServerDateTime() ? DateTime::now() + (Time() - LocalTime()) : DateTime::now();
}

}  // namespace pellow::ServerTime
