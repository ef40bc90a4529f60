#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Instance.h"
#include "engine/motion/Routine.h"

namespace pellow {

/// Registers the device for push messages, asks for the permission to show them, and passes the device's token to the
/// profile and to the attribution service, which uses it to notice an uninstall.
class PushNotificationsManager : public Owner, public Instance<PushNotificationsManager> {
public:
    /// Once per run, and only when the cloud services are ready.
    void initPushNoti();
    bool isInitDone() const { return isInitDone_; }
    /// Asks for the notification permission where Android wants that and the player has no token yet.
    void askRequst();
    static int GetApiLevel();

    void HandleFirebaseToken(const std::string& token);
    /// Hands over the latest token once the attribution service has started.
    void TryRegisterUninstallToken();
    void RequestUninstallToken();

    /// Registers through the screen that offers a reward for allowing notifications. False when it is too early for
    /// that, or registration has run.
    bool checkForNotification();
    void onScreenPop(bool isAllow);

    /// Opens the notification-reward screen with the callback for its close. The user interface provides it.
    Callback<Callback<bool>> showNotificationRewardScreen;

private:
    Routine GetAndroidUninstallToken();
    Routine RetryUninstallRegistration();

    bool isInitDone_ = false;
    std::string pendingUninstallToken_;
    std::string submittedUninstallToken_;
    RoutineHandle tokenRequest_;
};

}  // namespace pellow
