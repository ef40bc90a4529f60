/*
 * Brings up Firebase, tells it who the player is, and serves the remote configuration and the
 * document store. Init checks the dependencies and leads to becomeReady, which sets the shared
 * flag globals().isFirebaseInit and then emits OnFirebaseInit to whoever has been waiting. Remote
 * configuration is fetched once for all askers: they wait in a list, one fetch runs, and its
 * result is handed to each and kept for later calls. Document reads and writes go through
 * firestore(), which gives nothing until the flag is set.
 */
#include "services/cloud/FirebaseManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "engine/motion/Routine.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "platform/Analytics.h"
#include "platform/Cloud.h"
#include "platform/Device.h"
#include "services/AppManager.h"
#include "services/SchedulerManager.h"

namespace pellow {
namespace {

constexpr auto RestoreCollection = "UserDataRestore";

// Writes only for developers; for other players these messages, errors included, are dropped.
void debugLog(const std::string& msg, bool isEx = false) {
    if (!globals().isDeveloper && !uiGlobals().isDevSet) {
        return;
    }
    if (isEx) {
        logError("FirebaseManager: {}", msg);
    } else {
        logInfo("FirebaseManager: {}", msg);
    }
}

}  // namespace

void FirebaseManager::Init() {
    if (globals().isFirebaseInit) {
        return;
    }
    const auto checked = [this](const platform::Outcome& outcome) {
        if (!outcome.ok()) {
            // The flag stays unset after a failed check, so Init can be called again.
            debugLog("Could not resolve all Firebase dependencies: " + outcome.error, true);
        } else if (!globals().isFirebaseInit) {
            becomeReady();
        }
    };
    platform::cloud().checkDependencies({*this, checked});
}

// The order matters. User details go first, so that events held back until now are sent with the
// user id in place. The flag follows, because the handlers of OnFirebaseInit send directly only
// when it is set. The signal is cleared after its one emission.
void FirebaseManager::becomeReady() {
    if (globals().userProfile) {
        setUserInfo();
    } else {
        // Without a profile the user details are tried once more after 6 seconds; setUserInfo
        // checks again and gives up if there is still none.
        SchedulerManager::addNewEvent({*this, [this] { setUserInfo(); }}, 6s, false, "setUserInfo");
    }
    globals().isFirebaseInit = true;
    OnFirebaseInit.emit();
    OnFirebaseInit.clear();
    after(*this, 1s, [] { AppManager::instance().RegisterForPushNotifications(); });
}

platform::DocumentStore* FirebaseManager::firestore() {
    return globals().isFirebaseInit ? &platform::documents() : nullptr;
}

// Needs a profile; setUserInfo checks for one before it calls this.
void FirebaseManager::setUserId() {
    platform::analytics().setUserId(globals().userProfile->userId);
    platform::crashReports().setUserId(globals().userProfile->userId);
}

void FirebaseManager::setUserInfo() {
    if (!globals().userProfile) {
        debugLog("setUserInfo: there is no profile", true);
        return;
    }
    setUserId();
    platform::crashReports().setCustomKey("Country", globals().userProfile->country);
    platform::crashReports().setCustomKey("Language", platform::device().language());
    setUserProperty();
}

void FirebaseManager::setUserProperty() {
    constexpr int ThreeGigabytes = 3072;
    // Memory is compared in megabytes and must exceed the limit: a device reporting exactly 3072
    // does not get the property.
    if (platform::device().memoryMegabytes() > ThreeGigabytes) {
        platform::analytics().setUserProperty("PushSend", "Over 3");
    }
    // When becomeReady calls this directly, the flag is not yet set, so "AppStart" waits in the
    // pending list and goes out with OnFirebaseInit a moment later.
    AppManager::instance().logAnalyticsEvents("AppStart");
}

// Answers at once from memory after a successful fetch. Otherwise the callback waits, and the
// first caller starts the fetch. After a failure the next call starts a new one.
void FirebaseManager::GetRemoteConfig(RemoteConfigCallback onComplete, std::string token) {
    if (remoteConfigState_ == RemoteConfigStates::Successful) {
        onComplete(remoteConfigState_, remoteConfigData_, "Data Already Recived");
        return;
    }
    // A token stops the same request from waiting twice: while an earlier one with that token
    // still has its callback, the new callback is dropped. Requests with an empty token are all
    // kept.
    const auto sameRequest = [&](const Waiting& other) { return other.token == token && other.callback; };
    if (token.empty() || std::ranges::none_of(SavedCompleteFunctions_, sameRequest)) {
        SavedCompleteFunctions_.push_back({std::move(onComplete), std::move(token)});
    }
    // Sets the state and tests the old one in a single step, so that callers arriving during a
    // fetch only join the list.
    if (std::exchange(remoteConfigState_, RemoteConfigStates::Fetching) == RemoteConfigStates::Fetching) {
        return;
    }

    for (const RemoteConfigKeys key : DataTypeExtension::GetEnumValues<RemoteConfigKeys>()) {
        // An entry that already exists is left alone by emplace, so a repeated attempt does not
        // reset it.
        remoteConfigData_.emplace(DataTypeExtension::GetDescription(key), "{}");
    }
    if (globals().isFirebaseInit) {
        debugLog("Firebase : Remote Config : Setting Defaults");
        FetchDataAsync();
    } else {
        debugLog("Firebase : Remote Config : Setting Defaults After wait for init");
        // Connected only by the caller that moved the state to Fetching, so the signal starts one
        // fetch however many are waiting.
        OnFirebaseInit.connect(*this, [this] { FetchDataAsync(); });
    }
}

void FirebaseManager::FetchDataAsync() {
    platform::remoteConfig().setDefaults(remoteConfigData_);
    debugLog("Firebase : Remote Config : Fetching Data");
    platform::remoteConfig().fetchAndActivate({*this, [this](const platform::Outcome& end) { FetchComplete(end); }});
}

void FirebaseManager::FetchComplete(const platform::Outcome& outcome) {
    if (!outcome.ok()) {
        debugLog(platform::device().isOnline() ? "FetchComplete was unsuccessful\nLastFetchStatus: " + outcome.error
                                               : "Retrieval hasn't finished.",
                 true);
        // The callbacks get empty data here, so they must look at the state before they look up a
        // key.
        UpdateRemoteConfigState(RemoteConfigStates::Failed, {}, "Failed t Fetch Data");
        return;
    }
    const platform::RemoteConfig& config = platform::remoteConfig();
    debugLog(fmt::format("Remote data loaded and ready for use. Last fetch time {}.", config.lastFetchTime().format()));
    // Only the keys filled in by GetRemoteConfig are read; others in the remote configuration are
    // ignored.
    for (auto& [key, value] : remoteConfigData_) {
        value = config.value(key);
    }
    UpdateRemoteConfigState(RemoteConfigStates::Successful, remoteConfigData_, "Successfully Recived Data");
}

void FirebaseManager::UpdateRemoteConfigState(RemoteConfigStates state, const RemoteConfigData& data,
                                              const std::string& message) {
    // Set before the callbacks run: one that asks again is answered from memory after a success,
    // and starts a new fetch after a failure.
    remoteConfigState_ = state;
    // Taken off the list first: a caller may ask again from its callback.
    for (const Waiting& waiting : std::exchange(SavedCompleteFunctions_, {})) {
        // Each callback is guarded separately, so that an exception in one does not keep the rest
        // from being answered.
        guarded("a remote-configuration callback", [&] { waiting.callback(state, data, message); });
    }
}

void FirebaseManager::SaveData(const std::string& collection, const std::string& id, const Json& data) {
    const auto written = [id](const platform::Outcome& outcome) {
        logError("{}", outcome.ok() ? "updated: " + id : "updated ex: " + outcome.error);
    };
    // Before Firebase is ready the data is neither written nor kept for later.
    if (platform::DocumentStore* store = firestore()) {
        store->set(collection, id, data, {*this, written});
    }
}

// The conditions are added to one query, so a document must meet all of them; with none given, the
// query covers the whole collection.
platform::Query FirebaseManager::CreateQuery(std::string collection,
                                             const NamedValues<platform::Query::Value>& whereEqual) {
    platform::Query query{std::move(collection)};
    for (const auto& [field, value] : whereEqual) {
        query.whereEqual(field, value);
    }
    return query;
}

// The callback gets null when the player has no document. A failed read is logged and does not
// reach the callback, so null is not mistaken for an error.
void FirebaseManager::GetUserGift(const std::string& userId, Callback<const UserDataRestoreDef*> callback) {
    const auto answered = [callback](const platform::Result<platform::Document>& result) {
        std::optional<UserDataRestoreDef> grant;
        try {
            if (!result.ok()) {
                throw std::runtime_error(result.error);
            }
            if (result.value.exists()) {
                grant = SnapshotToT<UserDataRestoreDef>(result.value);
            }
        } catch (const std::runtime_error& error) {
            logError("GetUserGift: {}", error.what());
            return;
        }
        // The pointer refers to a local object, so the callback must copy what it wants to keep.
        callback(grant ? &*grant : nullptr);
    };
    if (platform::DocumentStore* store = firestore()) {
        store->get(RestoreCollection, userId, {*this, answered});
    }
}

// Writes to the same document that GetUserGift reads, found by the user id.
void FirebaseManager::SetUserGiftAvailed(const std::string& userId, const UserDataRestoreDef& record) {
    SaveData(RestoreCollection, userId, toJson(record));
}

}  // namespace pellow
