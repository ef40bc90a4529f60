/*
 * Obtains the device's push token and passes it to the player's profile and to AppsFlyer.
 * Registration starts in initPushNoti, directly or by way of the reward screen, and needs Firebase
 * to be ready. Tokens arrive from the push service's signal and from a polling routine, and both
 * end in HandleFirebaseToken. The token waits as pending until the attribution SDK has started; a
 * focus change or the retry routine then hands it over. Pending and submitted tokens are kept
 * apart, so a failed handover is tried again and a finished one is not repeated.
 */
#include "services/cloud/PushNotificationsManager.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "platform/Push.h"
#include "services/AppManager.h"
#include "services/cloud/AppsFlyerInit.h"

namespace pellow {

namespace {

constexpr auto PermissionName = "android.permission.POST_NOTIFICATIONS";
/// The permission exists only from this level of Android on.
constexpr int FirstApiLevelWithPermission = 33;
constexpr Seconds TokenTimeout = 60s;
constexpr Seconds RetryInterval = 30s;
/// A new player is left in peace for this long.
constexpr TimeSpan QuietAfterInstall = 2min;

void logPermission(platform::Permission answer) {
    switch (answer) {
        case platform::Permission::Granted:
            return logInfo("{} PermissionCallbacks_PermissionGranted", PermissionName);
        case platform::Permission::Denied:
            return logInfo("{} PermissionCallbacks_PermissionDenied", PermissionName);
        case platform::Permission::DeniedForGood:
            return logInfo("{} PermissionDeniedAndDontAskAgain", PermissionName);
    }
}

void OnMessageReceived(const platform::PushMessage& message) {
    logInfo("********* Received a new message from: {}", message.from);
}

/// A token that has been asked for. Its answer is dropped with it.
struct TokenRequest : Owner {
    TokenRequest() {
        // The callback writes through this, so the object has to stay where it was built; the
        // routine therefore constructs it in place with emplace. Default member values are set
        // before this body runs, so even an immediate answer is not overwritten.
        platform::push().requestToken({*this, [this](const auto& result) { token = result.value; }});
    }

    // An empty token also ends the wait, as it fills the optional; the routine sorts it out
    // afterwards. The monotonic clock keeps the 60 seconds independent of changes to the device's
    // time.
    bool pending() const { return !token && Clock::instance().monotonic() < deadline; }

    Seconds deadline = Clock::instance().monotonic() + TokenTimeout;
    std::optional<std::string> token;
};

}  // namespace

void PushNotificationsManager::initPushNoti() {
    if (isInitDone_ || !globals().isFirebaseInit) {
        return;
    }
    // Set before the signals are connected, so a second call cannot connect them twice. While
    // Firebase is not ready the flag stays false and a later call can still register.
    isInitDone_ = true;
    // Both handlers are connected before start, so that nothing delivered while starting is
    // missed.
    platform::push().onToken.connect(*this, [this](const std::string& token) { HandleFirebaseToken(token); });
    platform::push().onMessage.connect(*this, OnMessageReceived);
    platform::push().start();
    engine().onFocus.connect(*this, [this](bool focused) {
        if (focused) {
            RequestUninstallToken();
            TryRegisterUninstallToken();
        }
    });
    RequestUninstallToken();
    startRoutine(*this, RetryUninstallRegistration());
    askRequst();
}

void PushNotificationsManager::askRequst() {
    const UserProfilePtr profile = globals().userProfile;
    // A stored token means that the player has registered before, so the system's question is not
    // put again. Without a profile it is asked.
    if (GetApiLevel() < FirstApiLevelWithPermission || (profile && !isNullOrEmpty(profile->pushDeviceToken))) {
        return;
    }
    if (platform::push().hasPermission()) {
        logInfo("permission granted!!");
    } else {
        platform::push().requestPermission({*this, logPermission});
    }
}

int PushNotificationsManager::GetApiLevel() {
    return platform::device().apiLevel();
}

void PushNotificationsManager::RequestUninstallToken() {
    if (!tokenRequest_.running()) {
        tokenRequest_ = startRoutine(*this, GetAndroidUninstallToken());
    }
}

Routine PushNotificationsManager::GetAndroidUninstallToken() {
    co_await nextFrame();
    std::optional<TokenRequest> request;
    try {
        request.emplace();
    } catch (const std::exception& error) {
        logWarning("FCM token request failed; will retry. {}", error.what());
        // Ending the routine makes running() false, which lets the retry loop or the next focus
        // start a fresh request.
        co_return;
    }
    while (request->pending()) {
        co_await nextFrame();
    }
    if (isNullOrEmpty(request->token)) {
        logWarning("FCM token unavailable; uninstall registration will retry.");
    } else {
        HandleFirebaseToken(*request->token);
    }
}

Routine PushNotificationsManager::RetryUninstallRegistration() {
    while (true) {
        TryRegisterUninstallToken();
        // A new token is requested here just until the first one has arrived; from then on the
        // loop merely repeats a handover that is still open.
        if (pendingUninstallToken_.empty()) {
            RequestUninstallToken();
        }
        co_await waitRealtime(RetryInterval);
    }
}

void PushNotificationsManager::HandleFirebaseToken(const std::string& token) {
    if (token.empty()) {
        return;
    }
    pendingUninstallToken_ = token;
    TryRegisterUninstallToken();
    globals().PushDeviceToken = token;
    // The profile is edited only for a token that differs, which spares a write each time the same
    // one is delivered.
    if (const UserProfilePtr profile = globals().userProfile; profile && profile->pushDeviceToken != token) {
        AppManager::instance().editProfile([&](UserProfile& edited) { edited.pushDeviceToken = token; });
    }
    prefs().setString("isAPNSRegistered", "yes");
    prefs().setInt("FirstPushDone", Status::YES);
    logInfo("Received Firebase registration token.");
}

void PushNotificationsManager::TryRegisterUninstallToken() {
    const AppsFlyerInit* attribution = AppsFlyerInit::find();
    // Both texts start empty and so compare equal, which keeps an empty token from being handed
    // over. If A was submitted and B arrives, they differ and B goes out.
    if (pendingUninstallToken_ == submittedUninstallToken_ || !attribution || !attribution->IsSdkStarted()) {
        return;
    }
    try {
        platform::attribution().setUninstallToken(pendingUninstallToken_);
        // Recorded after the call has returned: an exception leaves the two tokens different, and
        // the next round tries again.
        submittedUninstallToken_ = pendingUninstallToken_;
        logInfo("Uninstall token registered with AppsFlyer SDK.");
    } catch (const std::exception& error) {
        logWarning("AppsFlyer uninstall registration failed; will retry. {}", error.what());
    }
}

bool PushNotificationsManager::checkForNotification() {
    // Without a stored install date the age comes out as about zero, which counts as too early. An
    // install 90 seconds old is refused, one three minutes old goes on.
    const DateTime installed = prefs().getDate("installDt").value_or(DateTime::now());
    if (isInitDone_ || DateTime::now() - installed <= QuietAfterInstall) {
        return false;
    }
    if (AppManager::instance().doShowNotificationReward()) {
        showNotificationRewardScreen({*this, [this](bool isAllow) { onScreenPop(isAllow); }});
        // Written whatever the player answers, so the reward is offered once. After a refusal the
        // next check takes the other branch and registers without the screen.
        prefs().setInt("FirstPushDone", Status::YES);
    } else {
        initPushNoti();
    }
    return true;
}

void PushNotificationsManager::onScreenPop(bool isAllow) {
    if (isAllow) {
        initPushNoti();
    }
}

}  // namespace pellow
