/*
 * Starts the attribution service once and writes what it reports about the install's source into
 * the player's profile. The service answers through four signals: the two with data end in
 * storeAttribution, which parses the text and edits the profile, and the two failures are only
 * logged. A report that arrives while there is no profile is logged but not stored.
 */
#include "services/cloud/AppsFlyerInit.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "model/Globals.h"
#include "platform/Analytics.h"
#include "platform/Settings.h"
#include "services/AppManager.h"
#include "services/cloud/PushNotificationsManager.h"

namespace pellow {

namespace {

constexpr auto Organic = "Organic";

/// An absent key leaves the field as it was.
void copyIfPresent(const Json& data, const char* key, std::string& field) {
    if (const auto found = data.find(key); found != data.end() && !found->is_null()) {
        // A value that is not a string is kept as its JSON text, so the number 42 is stored as
        // "42". A null counts as absent.
        field = found->is_string() ? found->get<std::string>() : jsonText(*found);
    }
}

// Throws when "af_status" is missing, before any field has changed; storeAttribution catches this.
void copySource(const Json& data, UserProfile& profile) {
    if (data.at("af_status") == Organic) {
        profile.network = Organic;
        // An organic install has no campaign or site, so values from an earlier report must not
        // remain beside it.
        profile.campaign.clear();
        profile.siteId.clear();
    } else {
        copyIfPresent(data, "media_source", profile.network);
        copyIfPresent(data, "campaign", profile.campaign);
        copyIfPresent(data, "af_siteid", profile.siteId);
    }
}

}  // namespace

void AppsFlyerInit::init() {
    if (std::exchange(isInitialized_, true)) {
        return;
    }
    auto& service = platform::attribution();
    service.initialize(setting("attributionDevKey"), "");
    // The handlers are connected before start(), so that no report the service makes once started
    // is missed.
    service.onConversionData.connect(*this, [this](const std::string& text) { onConversionDataSuccess(text); });
    service.onConversionDataFail.connect(*this, [this](const std::string& text) { onConversionDataFail(text); });
    service.onAppOpenAttribution.connect(*this, [this](const std::string& text) { onAppOpenAttribution(text); });
    service.onAppOpenAttributionFailure.connect(*this,
                                                [this](const std::string& text) { onAppOpenAttributionFailure(text); });

    const UserProfilePtr profile = globals().userProfile;
    service.setCustomerUserId(profile ? profile->userId : "");
    service.setDebug(profile && AppManager::instance().isDeveloperUser());
    service.start();
    // Set before the push manager is called, so that IsSdkStarted() already answers true during
    // that call.
    isSdkStarted_ = true;
    if (auto* push = PushNotificationsManager::find()) {
        push->TryRegisterUninstallToken();
    }
}

void AppsFlyerInit::onConversionDataSuccess(const std::string& conversionData) {
    storeAttribution("onConversionDataSuccess", "User App Conversion Attribution Details, Network: ", conversionData);
}

void AppsFlyerInit::onAppOpenAttribution(const std::string& attributionData) {
    storeAttribution("onAppOpenAttribution", "User App Open Attribution Details, Network: ", attributionData);
}

void AppsFlyerInit::onConversionDataFail(const std::string& error) {
    platform::attribution().log("onConversionDataFail", error);
}

void AppsFlyerInit::onAppOpenAttributionFailure(const std::string& error) {
    platform::attribution().log("onAppOpenAttributionFailure", error);
}

void AppsFlyerInit::storeAttribution(const std::string& source, std::string_view logPrefix, const std::string& text) {
    logInfo("{}: {}", source, text);
    platform::attribution().log(source, text);
    if (!globals().userProfile) {
        return;
    }
    try {
        const Json source = parseJson(text, RecordTextLimits);
        // The edit also records the installation id, but only after copySource has succeeded. If
        // the report names a campaign and no media source, the campaign changes and the network
        // keeps its old value.
        const UserProfilePtr profile = AppManager::instance().editProfile([&](UserProfile& edited) {
            copySource(source, edited);
            edited.afId = platform::attribution().installationId();
        });
        logInfo("{}{}, Campaign: {}, Site Id: {}", logPrefix, profile->network, profile->campaign, profile->siteId);
    } catch (const std::exception& error) {
        // Inside the try block, source is the parsed Json and hides the parameter; here it is
        // again the name of the signal.
        logError("{}: {}", source, error.what());
    }
}

}  // namespace pellow
