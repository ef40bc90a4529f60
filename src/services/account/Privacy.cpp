// Where the player is, and the privacy choices that follow from it.

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "base/Json.h"
#include "base/Log.h"
#include "engine/motion/Routine.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "model/UIGlobals.h"
#include "model/Utillites.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Prefs.h"
#include "platform/Settings.h"
#include "services/AppManager.h"
#include "services/account/CloudProfile.h"
#include "services/ads/ApplovinManager.h"
#include "services/challenges/ChallengeManager.h"
#include "services/cloud/FirebaseManager.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

/// Stored once the player has been located in a US state with a privacy law.
constexpr auto UsPrivacyKey = "CCPA";
/// The ids that a deletion the player has confirmed is to take away, while it has not ended.
constexpr auto DeletionKey = "pendingDeletion";
/// Stored once the cloud has deleted the player's document, while what the deletion takes from this device has not all
/// gone: the rest asks nothing of the cloud.
constexpr auto DeletionOnDeviceKey = "pendingDeletionOnDevice";

struct Location {
    std::string country;
    std::string regionName;

    void fields(Fields& field) {
        field("country", country);
        field("regionName", regionName);
    }
};

bool isListed(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

void AppManager::locateIfUnknown() {
    const UserProfilePtr profile = globals().userProfile;
    if (profile && profile->country == Constants::UnknownCountry && Utillites::isInternetAvailable()) {
        getIPLocation();
    }
}

void AppManager::getIPLocation() {
    if (std::exchange(globals().waitingForLocationResp, true)) {
        return;
    }
    platform::http().send({.url = setting("locationUrl") + "?key=" + urlEncode(setting("locationKey"))},
                          {*this, [this](const platform::HttpResponse& answer) { getIPLocationCallback(answer); }});
}

void AppManager::getIPLocationCallback(const platform::HttpResponse& response) {
    globals().waitingForLocationResp = false;
    if (!response.received()) {
        logInfo("Ip Response is NULL ");
        return;
    }
    if (!trim(response.body).starts_with('{')) {
        logInfo("J is NULL ");
        return;
    }
    try {
        const auto location = fromJsonText<Location>(response.body);
        const bool hasProfile = globals().userProfile || DatabaseManager::instance().GetUserProfile();
        if (location.country.empty() || !hasProfile) {
            throw std::runtime_error("no country, or no profile to give it to");
        }
        editProfile([&](UserProfile& profile) { profile.country = location.country; });
        if (location.country == "United States" && isListed(uiGlobals().privacyPolicyUSStates, location.regionName)) {
            prefs().setInt(UsPrivacyKey, Status::YES);
        }
    } catch (const std::exception& error) {
        logError("Catched Exception:{}", error.what());
    }
}

bool AppManager::isPrivacyApplied() const {
    const UserProfilePtr profile = globals().userProfile;
    return prefs().hasKey(UsPrivacyKey) ||
           (profile && isListed(split(Texts::euCountriesList(), ","), profile->country));
}

void AppManager::updateConsentStatus(int status) {
    editProfile([status](UserProfile& profile) { profile.adConsent = status; });
    ApplovinManager::instance().updateApplovinConsent();
    if (status < 0) {
        logAnalyticsEvents("ADC_OFF", true);
    }
}

void AppManager::updateHideMeStatus(int status) {
    // The player is told at once that nobody can see them, so the cloud must not wait for the daily write. If this
    // write fails, the next ordinary save makes up for it.
    const auto written = [](int result) {
        if (result != Constants::Success) {
            prefs().deleteKey(CloudProfile::LastWriteKey);
        }
    };
    const UserProfilePtr profile = editProfile([status](UserProfile& edited) { edited.hideMe = status; });
    saveUserProfile(profile, UserUpdateEndPoint::Privacy, {*this, written});
    // The times of days finished before carry the choice of their day.
    ChallengeManager::instance().stampUploadedTimes();
    if (status > 0) {
        LogProfileAnalyticsEvent("Hide_Me");
    }
}

bool AppManager::isAndroid15() const {
    constexpr int Android13 = 33;
    if (!platform::device().isAndroid()) {
        return false;
    }
    const int level = platform::device().apiLevel();
    logInfo("Android API Level: {}", level);
    return level > Android13;
}

bool AppManager::isTestUser() const {
    const UserProfilePtr profile = globals().userProfile;
    if (!profile || isNullOrEmpty(profile->facebookId)) {
        return false;
    }
    const auto testers = settingList("testUserIds");
    return isListed(testers, *profile->facebookId) || isListed(testers, getFacebookId(profile->facebookId));
}

std::vector<std::string> AppManager::playerIds() const {
    const UserProfilePtr profile = globals().userProfile;
    if (!profile) {
        return {};
    }
    return {profile->userId, profile->emailId, profile->deviceUID, getFacebookId(profile->facebookId),
            getFacebookId(prefs().getString("App_Scoped_id"))};
}

void AppManager::requestDeletion() {
    if (!deletionIsPending()) {
        prefs().setString(DeletionKey, jsonText(Json(playerIds())));
        prefs().save();
    }
}

bool AppManager::deletionIsPending() const {
    return prefs().hasKey(DeletionKey);
}

std::vector<std::string> AppManager::deletionIds() const {
    std::vector<std::string> ids;
    guarded("reading the ids of a deletion",
            [&] { ids = parseJson(prefs().getString(DeletionKey, "[]")).get<std::vector<std::string>>(); });
    return ids;
}

void AppManager::resumeDeletion(StatusCallBackDelegate callBackMethod) {
    constexpr Seconds CloudWait = 15s;
    logInfo("Taking up the deletion of the player's data that the last game began");
    if (prefs().hasKey(DeletionOnDeviceKey)) {
        // The cloud's part was done: the rest ends here, with no connection or without waiting for one.
        removeMyData(callBackMethod);
        return;
    }
    const auto once = std::make_shared<bool>(false);
    const auto resume = [this, callBackMethod, once] {
        if (!std::exchange(*once, true)) {
            removeMyData(callBackMethod);
        }
    };
    if (globals().isFirebaseInit) {
        resume();
        return;
    }
    FirebaseManager::instance().OnFirebaseInit.connect(*this, resume);
    after(*this, CloudWait, resume);
    FirebaseManager::instance().Init();
}

void AppManager::dropDeletionRequest() {
    prefs().deleteKey(DeletionKey);
    prefs().save();
}

bool AppManager::endDeletion(const std::vector<std::string>& ids) {
    try {
        forgetPlayer(ids);
    } catch (const std::exception& error) {
        // Answered as a failure, which keeps the deletion stored for another try.
        logError("The player's data could not all be deleted from this device: {}", error.what());
        return false;
    }
    // Told after the player has been forgotten, so it names no one.
    platform::analytics().logEvent("Remove Me", {});
    return true;
}

bool AppManager::deletionLeftTheCloud() const {
    return prefs().hasKey(DeletionOnDeviceKey);
}

void AppManager::forgetPlayer(const std::vector<std::string>& ids) {
    constexpr std::size_t ShortestId = 4;
    prefs().setInt(DeletionOnDeviceKey, Status::YES);
    prefs().save();
    std::vector<std::string> names;
    std::ranges::copy_if(ids, std::back_inserter(names), [](const std::string& id) { return id.size() >= ShortestId; });
    DatabaseManager::instance().forgetPlayer();
    platform::Platform::instance().forgetPlayer(names);

    // The logs, the exported data, and the pictures of levels, shares and players. Missing ones are no failure.
    const Path folder = platform::device().dataDir();
    for (const char* name : {"ConsoleLogs.txt", "PreviouseConsoleLogs.txt", "user_data.txt", "Images"}) {
        std::filesystem::remove_all(folder / name);
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".jpg" && entry.is_regular_file()) {
            std::filesystem::remove(entry.path());
        }
    }
    // Last, so that a game that ends before this point takes up the deletion again at its next start. A write that
    // fails leaves the request standing in the settings, which the next save stores, rather than block the game.
    const std::string request = prefs().getString(DeletionKey);
    prefs().deleteAll();
    prefs().setInt(UIGlobals::gameBlockedKey, Status::YES);
    prefs().save();
    if (prefs().lastSaveFailed()) {
        prefs().deleteKey(UIGlobals::gameBlockedKey);
        prefs().setString(DeletionKey, request);
        prefs().setInt(DeletionOnDeviceKey, Status::YES);
        throw std::runtime_error("the settings that end the deletion could not be stored");
    }
    globals().setUserProfile(std::make_shared<UserProfile>());
    logInfo("The player's data has been deleted from this device");
}

}  // namespace pellow
