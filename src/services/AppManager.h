#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Instance.h"
#include "base/Signal.h"
#include "base/Strings.h"
#include "model/Delegates.h"
#include "services/cloud/AnalyticsParameters.h"

namespace pellow {

namespace platform {
struct Account;
struct HttpResponse;
class Cipher;
}  // namespace platform

class AccountLinker;
class AnalyticsQueues;
class CloudProfile;
class DataRestore;
struct FeaturesConfig;
struct UserDataRestoreDef;
struct UserProfile;
struct pushUserData;

/// Why the profile is written to the cloud. Only `Daily` is held to one write in 24 hours.
enum class UserUpdateEndPoint { FirstInstall, Logout, LB, Daily, Privacy };

/// The game's services under one name. Each section below is implemented in the file it names, and a concern with
/// state of its own is a class that this one owns.
///
/// A status is Constants::Success or Constants::Failure.
class AppManager : public Owner, public Instance<AppManager> {
public:
    /// Switches the log off, until a developer is recognised.
    AppManager();
    ~AppManager();

    // ---- Start-up and sessions (account/StartUp.cpp)

    /// Brings the game to a usable state. It runs again after a sign-out and after a first sign-in.
    void appStartUp(const StatusCallBackDelegate& statusCallBack);
    /// Writes the first-run value of every stored setting that is missing.
    void CreateStoredSettings();
    /// Loads the stored profile, or makes a guest.
    void setupUserProfile();
    void setupConfigs();
    /// Adds the configured A/B test to the profile in memory.
    void setupUIRemoteConfigs();
    /// Switches the log on when the answer is yes.
    bool isDeveloperUser();
    /// True on every launch of the version that was first installed.
    bool IsNewUser() const;
    void userSessionStarts();
    /// Screens call this with their SceneTypes name when they open.
    void currentScene(const std::string& sceneName);

    /// When the system's rating prompt was last shown.
    DateTime NativeRatePopupDt;

    // ---- Configuration rows (cloud/FeatureConfig.cpp)

    std::optional<FeaturesConfig> GetFeaturesConfig(int type) const;
    /// The row exists, is switched on and has passed its activation date.
    bool isFeatureAvailable(int type);
    void getFeaturesConfigFromCloud(bool onlyFetchDailyRewards = false);
    /// Fetches the configuration when the last fetch is 12 hours old, and the country while it is unknown.
    void APIScheduler();
    /// The same, at most once a minute and whatever the age of the configuration.
    void APIScheduler_org();
    void updateLastAPICallDate(int fcType);
    void cacheColorRaceABTestFromConfig();
    void cacheGameLevelsABTestFromConfig() const;
    /// A player who has a group keeps it.
    static int ResolveColorRaceABAssignment(int savedVariant, std::string_view remoteValue);
    /// For a developer's own text only. Nothing when the statement gives no lines.
    NullableText RunSql(const std::string& sql);

    /// A fetch of the configuration has ended, well or not. It is not raised when the server holds no list of rows.
    Signal<> OnFCUpdated;

    // ---- Notifications (cloud/Notifications.cpp)

    /// Waits for the cloud services if it must.
    void RegisterForPushNotifications();
    /// Android 7 to 12L, which need no permission for notifications.
    bool isOldDevice() const;
    bool isOldVersionUser() const;
    /// Whether to offer a reward for allowing notifications.
    bool doShowNotificationReward();
    void showInAppNotification(const std::string& NotiType, const std::string& title, const std::string& message,
                               const std::string& imgUrl);
    /// Opens what a push message points to; `data` may be null.
    void NotificationReceived(int id, const std::string& Title, const std::string& message, const pushUserData* data);

    // ---- The profile (account/CloudProfile.cpp)

    /// The one way to save a changed profile: always locally, and in the cloud at most once a day, whatever
    /// `forceUpdate` says. It replaces the profile in Globals. An error is only reported to the crash service.
    void updateUserProfile(std::shared_ptr<UserProfile> userProfile, bool forceUpdate = false);
    /// Writes the cloud document if the reason allows it. `written` succeeds once the cloud has the document.
    void saveUserProfile(std::shared_ptr<UserProfile> userProfile, UserUpdateEndPoint endPoint,
                         StatusCallBackDelegate written = {});
    /// Reads any player's cloud profile; it is null after a failure.
    void getPlayerProfile(const std::string& userId, Callback<int, std::shared_ptr<UserProfile>> callBackMethod);
    /// Deletes the player's cloud document, which is then not written again. The local data stays.
    void removeMyData(StatusCallBackDelegate callBackMethod);

    // ---- Sign-in and sign-out (account/SignIn.cpp). One that fails has changed nothing.

    void linkFacebookUser(StatusCallBackDelegate statusCallBackMethod);
    void linkAppleAccount(StatusCallBackDelegate statusCallBackMethod);
    /// Goes on from Apple's answer to `linkAppleAccount`.
    void onAppleLogin(const platform::Account& credential);
    /// Goes on from a Google sign-in that the caller ran; `credential` may be null.
    void onGoogleLogin(const platform::Account* credential, StatusCallBackDelegate statusCallBackMethod);
    /// These two start over as a guest, but only once the cloud has the profile.
    void FacebookLogout(StatusCallBackDelegate statusCallBackMethod);
    void googleLogout(StatusCallBackDelegate statusCallBackMethod);

    /// Equal ids give equal texts, by which the cloud is searched. They end in "==".
    std::string Encrypt(std::string_view clearText) const;
    /// Throws std::invalid_argument for a text that `Encrypt` did not make.
    std::string Decrypt(std::string_view cipherText) const;
    /// The clear form of a stored id. Empty when there is none or it is damaged.
    std::string getFacebookId(const NullableText& fbId) const;

    /// The social network's library has finished starting.
    void InitCallback();
    void checkAndSetAppScopeId();
    /// Opens the game's page, after signing in if need be.
    void likeOnFacebook();
    void syncUserProgressWithServer();
    void userLevelsLoadedFromCloud(const StatusCallBackDelegate& statusCallBack);
    /// For trying the Apple flow by hand, with a fixed id.
    void testAppleLogin();
    void test_checkIfUserAlreadyAppleUser(StatusCallBackDelegate statusCallBackMethod);

    // ---- Analytics and crash reports (cloud/AnalyticsQueues.cpp). They wait for the cloud services.

    /// With `logAppFlyerEvent` the attribution service gets the event too.
    void logAnalyticsEvents(const std::string& evt, bool logAppFlyerEvent = false);
    void logAnalyticsEvents(const std::string& eventName, const AnalyticsParameters& parameters,
                            bool logAppFlyerEvent = false);
    void logOnCrashlytics(const std::string& log);
    /// Dropped before the services are ready and in the background.
    void logExceptionOnCrashlytics(const std::exception& ex);
    /// The summary of the profile that goes with attribution events.
    std::vector<std::pair<std::string, std::string>> CreateAppsFlyerProfileEvent(bool includeLevelNo) const;
    /// Each sends an attribution event with that summary, then a plain analytics event.
    void LogProfileAnalyticsEvent(const std::string& eventName);
    void LogNativeRateEvent(const std::string& eventName);
    void LogRetentionEvent(const std::string& eventName);
    void HandleAppOpenEvent();
    void HandleAppOpenDay();

    // ---- Privacy and location (account/Privacy.cpp)

    /// One request at a time.
    void getIPLocation();
    void getIPLocationCallback(const platform::HttpResponse& response);
    /// Whether the player must be offered the privacy choices. The two are the same test.
    bool isPrivacyApplied() const;
    bool isEUCountry() const { return isPrivacyApplied(); }
    void updateConsentStatus(int status);
    /// Writes the cloud profile at once.
    void updateHideMeStatus(int status);
    /// Android above API level 33.
    bool isAndroid15() const;
    bool isTestUser() const;

    // ---- Restore grants (account/DataRestore.cpp). When the cloud cannot be read, nothing is answered.

    /// Whether a grant is waiting. It is kept for `ApplyDataRestore`.
    void GetDataRestoreStatus(Callback<bool> callback);
    /// Applies the kept grant once, and marks it as used in the cloud.
    void ApplyDataRestore();
    /// The grant is null after a failure, and otherwise kept for `getRestoreData`.
    void checkForGameRestore(Callback<int, const UserDataRestoreDef*> callback);
    /// Answers at once, with null when no grant is kept for this player.
    void getRestoreData(const Callback<int, const UserDataRestoreDef*>& callback) const;
    /// Restores the two counters, each unless it is -100, and unlocks the levels.
    void generateSaveGame(int normalLevels, int dailyChalg);

private:
    void connectLowerLayers();
    void startSocialNetwork();
    void locateIfUnknown();

    std::unique_ptr<platform::Cipher> cipher_;
    std::unique_ptr<AnalyticsQueues> analytics_;
    std::unique_ptr<CloudProfile> cloudProfile_;
    std::unique_ptr<AccountLinker> accounts_;
    std::unique_ptr<DataRestore> dataRestore_;
};

}  // namespace pellow
