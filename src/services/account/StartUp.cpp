// The start-up sequence, and the work of each user session.

#include <algorithm>

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "model/Utillites.h"
#include "model/records/Rewards.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/account/AppleSigninManager.h"
#include "services/ads/ApplovinManager.h"
#include "services/cloud/FirebaseManager.h"
#include "services/cloud/ImageCacheManager.h"
#include "services/cloud/ServerTime.h"
#include "services/economy/DefaultDailyReward.h"
#include "services/economy/RewardCalendar.h"
#include "services/economy/Wallet.h"
#include "services/race/ColorRaceBootstrap.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

constexpr auto InstallDateKey = "installDt";
constexpr auto InstallVersionKey = "firstInstallVersion";

// The group has to be settled before the install date is written, since a missing date is what
// marks a new player. In the other order every player would look like an old one and get 1 instead
// of -1.
void storeInstallation() {
    if (!prefs().hasKey(Globals::ColorRaceABTestPref)) {
        // A player from before the test keeps the event; a new one gets a group from the configuration.
        globals().setColorRaceABTest(prefs().hasKey(InstallDateKey) ? 1 : -1);
        prefs().save();
    }
    if (!prefs().hasKey(InstallDateKey)) {
        // Written together with the date and only once, so it still names the first version after
        // the game has been updated.
        prefs().setInt(InstallVersionKey, globals().AppVersionNumeric);
        prefs().setDate(InstallDateKey, DateTime::now());
    }
    globals().installDt = prefs().getDate(InstallDateKey).value_or(globals().installDt);
    globals().FirstInstallVersion = prefs().getInt(InstallVersionKey, globals().FirstInstallVersion);
}

// Writes only where the key is absent, so running the start-up again does not reset what the
// player has built up.
void storeDefault(const char* key, const std::string& text) {
    if (!prefs().hasKey(key)) {
        prefs().setString(key, text);
    }
}

void storeDefault(const char* key, DateTime date) {
    storeDefault(key, std::to_string(date.toBinary()));
}

/// The row's one number is the price of all four.
void applyPowerupCosts(const std::optional<FeaturesConfig>& row) {
    // A price below nothing would pay for each use.
    if (const auto cost = row ? parseInt(row->tag1) : std::nullopt;
        cost && isWithinBounds(*cost, "the price of the powerups", RewardDef::MostCoins)) {
        // Reached only with a row whose tag1 is a number within the bounds. Otherwise the four
        // costs keep the values they had.
        globals().lifeCost = globals().hintCost = globals().freezeCost = globals().timeExtendedCost = *cost;
    }
}

}  // namespace

// Runs the steps in order and answers through the callback. An exception that escapes a step skips
// the remaining ones and turns the answer into Failure. The callback stands outside the try block,
// so it is called once in either case and its own exceptions are not taken for a failed start.
void AppManager::appStartUp(const StatusCallBackDelegate& statusCallBack) {
    int status = Constants::Success;
    try {
        Utillites::loadSettings();
        // Must come before setupConfigs, which copies the install date and version stored here
        // into the profile.
        CreateStoredSettings();
        // Left over when the game ended during a daily reward's video; it would misprice every later video.
        prefs().deleteKey("DRVideo");
        // The steps below read or edit the current profile: setupConfigs writes the versions to it
        // and locateIfUnknown looks at its country.
        setupUserProfile();
        ColorRaceBootstrap::CompleteProfileReset();
        FirebaseManager::instance().Init();
        setupConfigs();
        locateIfUnknown();
        // A sign-in or sign-out runs the sequence again, under a completion screen that still owes what it shows.
        const bool gameStarts = globals().firstTimeSession;
        if (gameStarts) {
            userSessionStarts();
            // Cleared at once, while gameStarts keeps the answer for the coin step below, which
            // also belongs to the launch alone.
            globals().firstTimeSession = false;
        }
        setupUIRemoteConfigs();
        if (gameStarts) {
            // The game ended on a screen that had shown coins as earned.
            levelEnd_->settleOwedCoins();
        }
        // Progress brought in by a sign-in or a restore has earned its pieces too.
        guarded("the island standing",
                [this] { DatabaseManager::instance().dbConn().transaction([this] { checkAndSetUnlockIsland(); }); });
        levelEnd_->copyStoredCounts();
        ApplovinManager::instance().initAppLovin();
        isDeveloperUser();
        ImageCacheManager::instance().checkAndUpdateImagesStorage();
        ServerTime::PopulateServerTime();
        Utillites::setDefaultDailyReward();
        AppleSigninManager::instance().init();
    } catch (const std::exception& error) {
        logError("Exception in appStartUp = {}", error.what());
        status = Constants::Failure;
    }
    statusCallBack(status);
}

void AppManager::CreateStoredSettings() {
    storeInstallation();

    // Far enough back that the first prompt or advert is not held up.
    const DateTime now = DateTime::now();
    storeDefault("lastPushPopUpDt", now.addDays(-3));
    storeDefault("lastPopUpDt", now.addDays(-3));
    storeDefault("lastTimeRVShown", now.addSeconds(-1000));
    storeDefault("lastTimeMRECShown", now.addSeconds(-1000));

    storeDefault("lastPopUpType", PopUpType::GIFT_POPUP);
    storeDefault("GameLevelBucketUpdatedAt", Constants::DefaultDateTime);
    for (const char* counter : {"levelSincePopUp", "levelSinceLastAd", "levelSinceLastMrecAd",
                                "levelSinceLastPushPopUp", "levelSinceLastReviewPopUp", "levelSinceLastGiftPopUp",
                                "timeSinceLastMrecAd", "levelSinceLastRV", "todayRvCount", "isReview", "bucketId"}) {
        if (!prefs().hasKey(counter)) {
            prefs().setInt(counter, 0);
        }
    }
    prefs().save();
}

// Makes the stored profile the current one, or hands a guest with default values to the database
// when there is none. Called by the start-up and by userSessionStarts when a session finds no
// profile.
void AppManager::setupUserProfile() {
    DatabaseManager& database = DatabaseManager::instance();
    if (const UserProfilePtr stored = database.GetUserProfile()) {
        globals().setUserProfile(stored);
    } else {
        const auto guest = std::make_shared<UserProfile>();
        guest->populateDefaultValues();
        database.SaveUserProfile(guest);
    }
    ColorRaceBootstrap::Install();
}

void AppManager::setupConfigs() {
    // Caught here rather than in appStartUp, so a configuration that fails costs only the rest of
    // this block and the start-up goes on.
    try {
        const DateTime now = DateTime::now();
        NativeRatePopupDt = prefs().getDate("NativeRatePopupDt").value_or(now.addDays(-30));
        // What is left of the day: at 21:30 the countdown starts with 2 hours 30 minutes.
        RewardCalendar::startCountdown(24h - now.timeOfDay());
        globals().installDt = prefs().getDate(InstallDateKey).value_or(globals().installDt);

        // IsNewUser compares these two versions, so both are refreshed at each start: the running
        // one and the one first installed.
        editProfile([](UserProfile& profile) {
            profile.appVersion = globals().AppVersionNumeric;
            profile.installVersion = prefs().getInt(InstallVersionKey, globals().AppVersionNumeric);
            profile.installDt = globals().installDt.format();
        });

        applyPowerupCosts(GetFeaturesConfig(FeaturesTypes::POWERUP_COST));
        setByDefaultIslandUnlock();
    } catch (const std::exception& error) {
        logError("setupConfigs: {}", error.what());
    }
}

void AppManager::setupUIRemoteConfigs() {
    const auto row = GetFeaturesConfig(FeaturesTypes::ABTest);
    logInfo("ABTest Config : {}", toJsonText(row));
    const UserProfilePtr profile = globals().userProfile;
    // A group is given only by a row that is switched on and has both a name in tag1 and a value
    // in tag2.
    if (!profile || !row || row->status != Status::YES || row->tag1.empty() || row->tag2.empty()) {
        return;
    }
    // A list of "name:value". A player stays in the group they were first put in.
    const bool none = profile->abTest.empty() || profile->abTest == "default";
    // Both an empty text and "default" mean no group yet. Splitting "default" would keep it as an
    // entry of the list.
    auto tests = none ? std::vector<std::string>{} : split(profile->abTest, ",");
    // Only the name before the colon is compared. With "color:A" stored, a row of color and B
    // changes nothing, while a row of speed and 1 gives "color:A,speed:1".
    if (std::ranges::none_of(tests, [&](const std::string& test) { return split(test, ":")[0] == row->tag1; })) {
        tests.push_back(row->tag1 + ":" + row->tag2);
        editProfile([&](UserProfile& edited) { edited.abTest = join(tests, ","); });
    }
    logInfo("ABTest: {}", globals().userProfile->abTest);
}

bool AppManager::isDeveloperUser() {
    const auto isListed = [](const std::string& id) {
        // getFacebookId answers "" for an absent or unreadable id, which must not match an empty
        // entry in the list.
        return !id.empty() && std::ranges::count(globals().developerIds, id) > 0;
    };
    const UserProfilePtr profile = globals().userProfile;
    const bool developer = uiGlobals().isDevSet ||
                           (profile && (isListed(profile->userId) || isListed(getFacebookId(profile->facebookId))));
    // The log is only ever switched on here; for other players it stays as it was.
    if (Log* log = Log::find(); log && developer) {
        log->setEnabled(true);
    }
    globals().isDeveloper = developer;
    return developer;
}

// New means not updated since installing, however long ago that was: 100 and 100 is new, 120 over
// 100 is not. Without a profile the answer is false.
bool AppManager::IsNewUser() const {
    const UserProfilePtr profile = globals().userProfile;
    if (profile && profile->appVersion != profile->installVersion) {
        logInfo("IsNewUser: appVersion: {}, installVersion: {}", profile->appVersion, profile->installVersion);
        return false;
    }
    return profile != nullptr;
}

void AppManager::userSessionStarts() {
    // Sessions also start on a return from the background, so the profile is made sure of before
    // the handlers below run.
    if (!globals().userProfile) {
        setupUserProfile();
    }
    APIScheduler();
    HandleAppOpenEvent();
    HandleAppOpenDay();
}

void AppManager::currentScene(const std::string& sceneName) {
    globals().CurrentScene = sceneName;
    // Splash and home both ask for the network. If it is already initialized by the second call,
    // that call only activates the app.
    if (sceneName == SceneTypes::SPLASH || sceneName == SceneTypes::HOME) {
        startSocialNetwork();
    }
    if (sceneName == SceneTypes::HOME) {
        ServerTime::checkAndSetServerTime();
        APIScheduler();
    }
}

}  // namespace pellow
