/*
 * Sends analytics events, crash-report lines and attribution events, holding back the first two
 * until Firebase is ready. AppManager's methods are the entry points: they pass events and crash
 * lines to AnalyticsQueues, and send attribution events straight to the platform without any
 * queue. The flag globals().isFirebaseInit decides between sending and holding, and OnFirebaseInit
 * empties the queues, so the flag must be set before that signal is emitted. The profile events at
 * the end build on the same calls and use stored dates and keys to avoid repeats.
 */
#include "services/cloud/AnalyticsQueues.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/Globals.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/cloud/FirebaseManager.h"

namespace pellow {
namespace {

// Turns a parameter into one of the types an analytics event carries. A bool counts as integral,
// so true is sent as the integer 1, and a float is widened to double. An empty value gives
// nothing, which the caller leaves out.
struct ConvertAnalyticsParameter {
    using Result = std::optional<platform::EventValue>;

    Result operator()(std::monostate) const { return std::nullopt; }
    Result operator()(const std::string& text) const { return text; }
    Result operator()(std::integral auto number) const { return static_cast<std::int64_t>(number); }
    Result operator()(std::floating_point auto number) const { return static_cast<double>(number); }
};

// The same choice for the attribution service, which takes only text: true becomes "1" and 42
// becomes "42".
struct ParameterText {
    NullableText operator()(std::monostate) const { return std::nullopt; }
    NullableText operator()(const std::string& text) const { return text; }
    NullableText operator()(std::integral auto number) const { return std::to_string(number); }
    NullableText operator()(std::floating_point auto number) const { return numberText(number); }
};

// Exceptions end here, so that one failing event does not stop FlushPendingParameterizedEvents
// from sending those after it.
void SendParameterizedFirebaseEvent(const std::string& name, const AnalyticsParameters& parameters) {
    try {
        platform::EventParameters converted;
        for (const auto& [key, value] : parameters) {
            const auto typed = std::visit(ConvertAnalyticsParameter{}, value);
            // The limit is checked against the converted list, so empty values use up no place. Of
            // 30 parameters whose first 3 are empty, the 4th to the 28th are sent.
            if (typed && converted.size() < AnalyticsQueues::MaxAnalyticsParameters) {
                converted.emplace_back(key, *typed);
            }
        }
        platform::analytics().logEvent(name, converted);
    } catch (const std::exception& error) {
        logWarning("[Analytics] Firebase call failed for {}: {}", name, error.what());
    }
}

// Unlike the Firebase event, this one has no limit on the number of parameters. A failure is
// logged and goes no further, so the caller can still log the analytics event.
void sendAttributionEvent(const std::string& name, const AnalyticsParameters& parameters) {
    try {
        platform::TextParameters texts;
        for (const auto& [key, value] : parameters) {
            if (const auto text = std::visit(ParameterText{}, value)) {
                texts.emplace_back(key, *text);
            }
        }
        platform::attribution().sendEvent(name, texts);
    } catch (const std::exception& error) {
        logWarning("[Analytics] AppsFlyer call failed for {}: {}", name, error.what());
    }
}

}  // namespace

AnalyticsQueues::AnalyticsQueues() {
    FirebaseManager::instance().OnFirebaseInit.connect(*this, [this] {
        logFirebasePendingEvents();
        FlushPendingParameterizedEvents();
        logPendingCrashlyticsEvent();
    });
}

// Events without parameters wait in a list in the globals, apart from those with parameters. The
// two kinds are therefore not kept in order relative to each other.
void AnalyticsQueues::logEvent(const std::string& name) {
    if (globals().isFirebaseInit) {
        platform::analytics().logEvent(name);
    } else {
        globals().firebasePendingEvtList.push_back(name);
    }
}

void AnalyticsQueues::logEvent(const std::string& name, const AnalyticsParameters& parameters) {
    // The event joins the queue even when Firebase is ready, so that anything still waiting goes
    // out ahead of it.
    pendingParameterizedEvents_.emplace_back(name, parameters);
    if (globals().isFirebaseInit) {
        FlushPendingParameterizedEvents();
    } else if (pendingParameterizedEvents_.size() > MaxPendingParameterizedEvents) {
        // One event is added per call, so removing one is enough: the 101st waiting event pushes
        // out the first and leaves 100.
        pendingParameterizedEvents_.pop_front();
    }
}

void AnalyticsQueues::logCrashLine(const std::string& line) {
    if (globals().isFirebaseInit) {
        platform::crashReports().log(line);
    } else {
        // A held line is sent later than it was logged, so the time of logging is written into its
        // text.
        crashlyticsPendingLog_.push_back(DateTime::now().format("M/d/yyyy h:mm:ss tt") + line);
    }
}

void AnalyticsQueues::logFirebasePendingEvents() {
    // The list is emptied before the first event is sent, so an event added meanwhile goes into a
    // fresh list and does not disturb this loop.
    for (const std::string& name : std::exchange(globals().firebasePendingEvtList, {})) {
        platform::analytics().logEvent(name);
    }
}

void AnalyticsQueues::FlushPendingParameterizedEvents() {
    for (const auto& [name, parameters] : std::exchange(pendingParameterizedEvents_, {})) {
        SendParameterizedFirebaseEvent(name, parameters);
    }
}

void AnalyticsQueues::logPendingCrashlyticsEvent() {
    for (; !crashlyticsPendingLog_.empty(); crashlyticsPendingLog_.pop_back()) {
        platform::crashReports().log(crashlyticsPendingLog_.back());
    }
}

void AppManager::logAnalyticsEvents(const std::string& evt, bool logAppFlyerEvent) {
    analytics_->logEvent(evt);
    if (logAppFlyerEvent) {
        platform::attribution().sendEvent(evt);
    }
}

void AppManager::logAnalyticsEvents(const std::string& eventName, const AnalyticsParameters& parameters,
                                    bool logAppFlyerEvent) {
    // An event without a name is dropped for both services.
    if (eventName.empty()) {
        return;
    }
    if (logAppFlyerEvent) {
        sendAttributionEvent(eventName, parameters);
    }
    analytics_->logEvent(eventName, parameters);
}

void AppManager::logOnCrashlytics(const std::string& log) {
    analytics_->logCrashLine(log);
}

void AppManager::logExceptionOnCrashlytics(const std::exception& ex) {
    // Exceptions are not queued: one that comes before Firebase is ready, or while the app is not
    // in the foreground, is dropped.
    if (globals().isFirebaseInit && globals().IsAppInFG) {
        platform::crashReports().logException(ex.what());
    }
}

// Builds the profile summary sent with attribution events. Without a profile the fields come from
// a default UserProfile. With includeLevelNo set, globals().currentGameState must exist.
platform::TextParameters AppManager::CreateAppsFlyerProfileEvent(bool includeLevelNo) const {
    const UserProfile profile = globals().userProfile ? *globals().userProfile : UserProfile{};
    platform::TextParameters summary{
        {"userId", profile.userId},
        {"lvl", std::to_string(profile.normalGameLevelsCompleted)},
        {"cih", std::to_string(profile.coins)},
        {"country", profile.country},
        {"abTestId", profile.abTestId},
        {"abTest", profile.abTest},
        {"adRev", profile.adRev.empty() ? "0" : profile.adRev},
        {"drCount", std::to_string(profile.drCount)},
        {"installVersion", std::to_string(profile.installVersion)},
        {"ints", std::to_string(profile.ints + globals().ints)},
        {"rv", std::to_string(profile.rv + globals().rv)},
    };
    if (includeLevelNo) {
        summary.emplace_back("levelNo", std::to_string(globals().currentGameState->levelNo));
    }
    return summary;
}

// The attribution service gets the profile summary, while the analytics event is logged by name
// alone.
void AppManager::LogProfileAnalyticsEvent(const std::string& eventName) {
    platform::attribution().sendEvent(eventName, CreateAppsFlyerProfileEvent(false));
    logAnalyticsEvents(eventName);
}

void AppManager::LogNativeRateEvent(const std::string& eventName) {
    LogProfileAnalyticsEvent(eventName);
}

void AppManager::LogRetentionEvent(const std::string& eventName) {
    platform::attribution().sendEvent(eventName, CreateAppsFlyerProfileEvent(true));
    logAnalyticsEvents(eventName);
}

void AppManager::HandleAppOpenEvent() {
    constexpr auto Key = "lastAppOpenDate";
    // Leaving before the date is stored lets a later call on the same day still send the event.
    if (!platform::ads().isInitialized()) {
        return;
    }
    const auto lastOpened = prefs().getDate(Key);
    // Calendar days are compared, not elapsed hours: opening at 23:50 and again at 00:10 sends two
    // events.
    if (!lastOpened || lastOpened->date() != DateTime::today()) {
        prefs().setDate(Key, DateTime::now());
        platform::attribution().sendEvent("AppOpen", CreateAppsFlyerProfileEvent(true));
    }
}

void AppManager::HandleAppOpenDay() {
    const auto installed = prefs().getDate("installDt");
    if (!installed) {
        return;
    }
    for (const int day : {1, 3, 7}) {
        const std::string key = "AppOpenDay" + std::to_string(day);
        // Only an exact match counts. An install three days ago sends AppOpenDay3, one two days
        // ago sends nothing, and the stored key stops a second event on the same day.
        if (installed->date() == DateTime::today().addDays(-day) && !prefs().hasKey(key)) {
            prefs().setInt(key, Status::YES);
            LogRetentionEvent(key);
        }
    }
}

}  // namespace pellow
