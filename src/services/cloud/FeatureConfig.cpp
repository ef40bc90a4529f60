// The configuration rows: reading them, and replacing them from the remote configuration.

#include "base/Log.h"
#include "model/DataTypeExtension.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/cloud/FirebaseManager.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

/// False, and nothing stored, when the text is not a list of rows.
bool storeRows(const std::string& json) {
    // The rows are gathered here first, so that an unreadable entry anywhere in the list leaves
    // the stored configuration untouched.
    std::vector<FeaturesConfig> rows;
    try {
        // FirebaseManager fills in "{}" for each key before it fetches, and that default is
        // refused here. An empty list "[]" passes and stores nothing.
        if (!trim(json).starts_with('[')) {
            return false;
        }
        for (const auto& entry : fromJsonText<std::vector<FeaturesConfigJson>>(json)) {
            rows.push_back(DataTypeExtension::ToFeatureConfig(entry));
        }
    } catch (const JsonError& error) {
        logError("The feature configuration cannot be read: {}", error.what());
        return false;
    }
    for (const FeaturesConfig& row : rows) {
        DatabaseManager::instance().SaveFeaturesConfig(row);
    }
    return true;
}

}  // namespace

std::optional<FeaturesConfig> AppManager::GetFeaturesConfig(int type) const {
    return DatabaseManager::instance().GetFeaturesConfig(type);
}

// A feature is available when its row exists, has a status above 0 and has an activation time that
// has passed. A missing row means unavailable.
bool AppManager::isFeatureAvailable(int type) {
    const auto row = GetFeaturesConfig(type);
    if (!row || row->status <= 0) {
        return false;
    }
    if (const auto activation = DateTime::fromBinaryText(row->actDt)) {
        return *activation < DateTime::now();
    }
    // The report about a damaged date is made only once Firebase is ready, so the crash line goes
    // out directly and does not pile up in the queue with each check.
    if (globals().isFirebaseInit) {
        logOnCrashlytics(fmt::format("isFeatureAvailable {}", type));
        logExceptionOnCrashlytics(std::invalid_argument("Not a date number: " + row->actDt));
    }
    // Rewarded videos are the player's way to free coins, so a damaged row must not take them away.
    return type == FeaturesTypes::REWARDED_ADS;
}

void AppManager::getFeaturesConfigFromCloud(bool onlyFetchDailyRewards) {
    // With onlyFetchDailyRewards set, the fetch is made only as long as the database gives no
    // latest timestamp for the configuration.
    if (onlyFetchDailyRewards && DatabaseManager::instance().GetFeaturesConfigMaxTs()) {
        return;
    }
    const auto fetched = [this](RemoteConfigStates state, const RemoteConfigData& data, const std::string&) {
        // When the fetch failed or the app is in the background, the stored rows stay as they are,
        // but OnFCUpdated is still emitted.
        if (state == RemoteConfigStates::Successful && globals().IsAppInFG) {
            // The rows must be stored before the calls below, because
            // cacheColorRaceABTestFromConfig reads its row back from the database.
            if (!storeRows(data.at(DataTypeExtension::ToString(RemoteConfigKeys::FeatureConfig_Live)))) {
                return;
            }
            setupUIRemoteConfigs();
            cacheGameLevelsABTestFromConfig();
            cacheColorRaceABTestFromConfig();
        }
        OnFCUpdated.emit();
    };
    FirebaseManager::instance().GetRemoteConfig({*this, fetched}, "features");
}

void AppManager::APIScheduler() {
    constexpr auto Key = "lastFCFetchDt";
    const auto lastFetch = prefs().getDate(Key);
    if (!lastFetch || DateTime::now() - *lastFetch > 12h) {
        // The time of the attempt is stored, not that of a success, so a failed fetch also waits
        // 12 hours before this method tries again.
        prefs().setDate(Key, DateTime::now());
        getFeaturesConfigFromCloud();
    }
    locateIfUnknown();
    prefs().save();
}

void AppManager::APIScheduler_org() {
    // At least 60 seconds must lie between two runs. A call without a profile leaves before the
    // time is noted, so it does not delay the next one.
    if (DateTime::now() - globals().lastAPISchRunDT < 60s || !globals().userProfile) {
        return;
    }
    globals().lastAPISchRunDT = DateTime::now();
    locateIfUnknown();
    getFeaturesConfigFromCloud();
}

void AppManager::updateLastAPICallDate(int fcType) {
    prefs().setDate("FC" + std::to_string(fcType), DateTime::now());
}

// An assignment of 0 or 1, once made, is kept whatever the remote value says. Otherwise only "1",
// with or without blanks around it, gives 1: a saved -1 with " 1 " becomes 1, and with "2" or an
// empty text it becomes 0.
int AppManager::ResolveColorRaceABAssignment(int savedVariant, std::string_view remoteValue) {
    if (savedVariant == 0 || savedVariant == 1) {
        return savedVariant;
    }
    return trim(remoteValue) == "1" ? 1 : 0;
}

void AppManager::cacheColorRaceABTestFromConfig() {
    const auto row = GetFeaturesConfig(FeaturesTypes::GameParameters);
    const int saved = globals().ColorRaceABTest();
    const int resolved = ResolveColorRaceABAssignment(saved, row ? row->tag2 : "");
    // The two differ only when no valid assignment was saved, so the preferences are written just
    // for the first one.
    if (resolved != saved) {
        globals().setColorRaceABTest(resolved);
        prefs().save();
    }
}

void AppManager::cacheGameLevelsABTestFromConfig() const {
    logInfo(" GameLevelsABTest locked at {}, AB test disabled", globals().GameLevelsABTest());
}

// Every line of the result ends with a line break, the last one included. No lines at all give
// null, not an empty text.
NullableText AppManager::RunSql(const std::string& sql) {
    const auto lines = DatabaseManager::instance().RunSql(sql);
    return lines.empty() ? NullableText{} : join(lines, "\n") + "\n";
}

}  // namespace pellow
