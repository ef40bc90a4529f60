// Push registration, the gates of its reward, and what notifications lead to.

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/Utillites.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/SchedulerManager.h"
#include "services/cloud/PushNotificationsManager.h"
#include "services/levels/Navigation.h"

namespace pellow {

// Registration needs Firebase. Until its flag is set, the method queues itself in the scheduler
// with a two-second delay and tests the flag again on that run.
void AppManager::RegisterForPushNotifications() {
    if (globals().isFirebaseInit) {
        PushNotificationsManager::instance().initPushNoti();
    } else {
        SchedulerManager::addNewEvent({*this, [this] { RegisterForPushNotifications(); }}, 2s, false,
                                      "RegisterForPushNotifications");
    }
}

bool AppManager::isOldDevice() const {
    constexpr int Android7 = 24;
    constexpr int Android12L = 32;
    const std::string system = platform::device().operatingSystem();
    // Searches the system's name for API-24 up to API-32, both included: a name with API-31 counts
    // as old, one with API-33 does not.
    for (int level = Android7; level <= Android12L; ++level) {
        if (contains(system, "API-" + std::to_string(level))) {
            return true;
        }
    }
    return false;
}

bool AppManager::isOldVersionUser() const {
    return globals().userProfile && !isNullOrEmpty(globals().userProfile->pushDeviceToken);
}

// The key's presence closes the gate, whatever its value. Old devices and players with a token get
// it written here, so they stay excluded even if the token is later gone.
bool AppManager::doShowNotificationReward() {
    constexpr auto Key = "FirstPushDone";
    if (isOldDevice() || isOldVersionUser()) {
        prefs().setInt(Key, Status::YES);
        return false;
    }
    return !prefs().hasKey(Key) && Utillites::isInternetAvailable();
}

void AppManager::showInAppNotification(const std::string& NotiType, const std::string& title,
                                       const std::string& message, const std::string& imgUrl) {
    // Cleared first, so that a missing row or a tag1 that is not JSON leaves no earlier message
    // behind.
    globals().CurInAppNotification = InAppNotification{};
    const auto row = GetFeaturesConfig(FeaturesTypes::InAppNotiDef);
    if (!row || !Utillites::IsJson(row->tag1)) {
        return;
    }
    for (InAppNotification& notification : fromJsonText<std::vector<InAppNotification>>(row->tag1)) {
        if (notification.notiType != NotiType) {
            continue;
        }
        if (NotiType == InAppNotificationTypes::PushNotification) {
            notification.title = title;
            notification.message = message;
            notification.imgUrl = imgUrl;
        }
        // Set before the event goes out, because the event carries nothing but its type. When
        // several definitions match, each is published in turn and the last one stays in globals.
        globals().CurInAppNotification = notification;
        EventBusManager::publishEvent(EvtType::OnNotificationReceived);
    }
}

void AppManager::NotificationReceived(int, const std::string&, const std::string&, const pushUserData* data) {
    if (!data) {
        return;
    }
    Navigation::landOn(data->targetScene, data->targetPanel);
    // The target has been handed to Navigation by now in any scene. Just the load is held back, so
    // that a message neither interrupts a level nor cuts the splash short.
    const int scene = engine().sceneNumber();
    if (scene != GameScenes::Splash && scene != GameScenes::Game && !data->targetScene.empty()) {
        engine().loadScene(data->targetScene);
    }
}

}  // namespace pellow
