#include "services/account/AccountLinker.h"

#include <functional>

#include "base/Log.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "model/Utillites.h"
#include "model/records/Rewards.h"
#include "platform/Analytics.h"
#include "platform/Prefs.h"
#include "platform/SignIn.h"
#include "services/AppManager.h"
#include "services/account/AppleSigninManager.h"
#include "services/account/CloudProfile.h"
#include "services/account/GoogleSignInManager.h"
#include "services/cloud/FirebaseManager.h"
#include "services/islands/IslandProgress.h"
#include "services/levels/RunningLevel.h"
#include "services/social/Gifts.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

using Provider = AccountLinker::Provider;

/// What the sign-in's loader shows, in percent.
enum Progress { Started = 20, LoggedIn = 40, IdentityKnown = 60, Merging = 90, Done = 100 };

void show(Progress progress) {
    globals().fbLoginProgressPercentage = progress;
}

/// The lines that each provider's merge writes to the log.
struct MergeLines {
    const char* newUser;
    const char* sameIds;
};

MergeLines linesOf(Provider provider) {
    switch (provider) {
        case Provider::Facebook:
            return {"New FB User ", "id equals"};
        case Provider::Apple:
            return {"New Apple User:", "Same user ids"};
        default:
            return {"GoogleSignIn: New Google User:", "GoogleSignIn:Same user ids"};
    }
}

void logLogin(Provider provider) {
    if (provider == Provider::Facebook) {
        AppManager::instance().logAnalyticsEvents("Facebook_Login");
    } else {
        AppManager::instance().LogProfileAnalyticsEvent(provider == Provider::Apple ? "Apple_Login" : "Google_Login");
    }
    const auto name = provider == Provider::Facebook ? "Facebook" : provider == Provider::Apple ? "Apple" : "Google";
    platform::attribution().sendEvent("af_login", {{"af_login", name}});
}

void leaveProvider(Provider provider) {
    if (provider == Provider::Facebook) {
        platform::facebook().signOut();
    } else if (provider == Provider::Google) {
        GoogleSignInManager::instance().signOut();
    }
}

/// Makes the changes of a sign-in to this device's saved game, the profile that it stores last, in one commit. A saved
/// game that refuses any of them throws and leaves the guest as they were, in Globals too.
void storeAccount(const std::function<void()>& changes) {
    const UserProfilePtr previous = globals().userProfile;
    try {
        DatabaseManager::instance().dbConn().transaction(changes);
    } catch (...) {
        globals().setUserProfile(previous);
        throw;
    }
}

constexpr const char* IslandStandingKeys[] = {IslandIndexKey, PieceIndexKey, IslandsEndKey};

/// The island standing goes with the levels that move it: an account that brings other levels than the guest's books
/// the standing that they reach, none before the first piece, rather than keep the guest's. Within the sign-in's
/// commit.
void bookIslandStanding() {
    DatabaseManager& database = DatabaseManager::instance();
    for (const char* key : IslandStandingKeys) {
        database.forgetStoredCount(key);
    }
    AppManager::instance().checkAndSetUnlockIsland();
}

/// Into the settings that the island screens read, once the commit has held.
void showIslandStanding() {
    DatabaseManager& database = DatabaseManager::instance();
    for (const char* key : IslandStandingKeys) {
        if (const auto count = database.storedCount(key)) {
            prefs().setInt(key, *count);
        } else {
            prefs().deleteKey(key);
        }
    }
    prefs().save();
}

/// The player is now told that their progress is synced, and another device must find this account rather than make a
/// second one, so the cloud does not wait for the daily write. It gets the profile once it is stored.
void sendAccount(const UserProfilePtr& profile) {
    prefs().deleteKey(CloudProfile::LastWriteKey);
    if (globals().IsAppInFG) {
        AppManager::instance().saveUserProfile(profile, UserUpdateEndPoint::Daily);
    }
}

struct NameAnswer {
    std::string name;

    void fields(Fields& field) { field("name", name); }
};

}  // namespace

/// Who a provider says the player is.
struct AccountLinker::Identity {
    Provider provider;
    /// The social id, the Apple user id or the Google address.
    std::string id;
    std::string name;
    std::string pictureUrl;
    bool keepLocalData = false;

    const char* loginType() const {
        return provider == Provider::Facebook ? LoginTypes::Facebook
               : provider == Provider::Apple  ? LoginTypes::Apple
                                              : LoginTypes::Google;
    }

    platform::Query query() const {
        const bool social = provider == Provider::Facebook;
        return FirebaseManager::CreateQuery(
            UIGlobals::FirebaseCollectionTag,
            {{social ? "facebookId" : "emailId", social ? AppManager::instance().Encrypt(id) : id},
             {"loginType", loginType()}});
    }

    void applyTo(UserProfile& profile) const {
        const bool social = provider == Provider::Facebook;
        profile.loginType = loginType();
        profile.facebookId = social ? id : "";
        profile.emailId = social ? "" : id;
        if (!name.empty()) {
            profile.firstName = name;
        }
        if (provider == Provider::Google) {
            profile.userImgUrl = pictureUrl.empty() ? NullableText{} : pictureUrl;
        }
    }
};

void AccountLinker::begin(Provider provider, StatusCallBackDelegate callback) {
    signIn_.renew();
    signingIn_ = provider;
    statusCallBack_ = std::move(callback);
}

void AccountLinker::answer(int status) {
    signingIn_.reset();
    // An error in the screen's handler must not undo a sign-in that has succeeded.
    guarded("a sign-in's answer", [&] { std::exchange(statusCallBack_, {})(status); });
}

void AccountLinker::giveUp() {
    if (signingIn_) {
        logInfo("The player stopped waiting for the sign-in");
        signIn_.renew();
        statusCallBack_ = {};
        leaveProvider(*std::exchange(signingIn_, std::nullopt));
    }
    if (std::exchange(signingOut_, false)) {
        logInfo("The player stopped waiting for the sign-out");
        signOut_.renew();
    }
}

void AccountLinker::fail(Provider provider, int status) {
    leaveProvider(provider);
    answer(status);
}

void AccountLinker::signInWithFacebook(StatusCallBackDelegate callback) {
    begin(Provider::Facebook, std::move(callback));
    if (!Utillites::isInternetAvailable()) {
        answer(Constants::Failure);
    } else if (platform::facebook().isLoggedIn()) {
        askFacebookName();
    } else {
        show(Started);
        const auto loggedIn = [this, awaited = signIn_.lifetime()](const platform::SignInResult&) {
            if (!awaited.alive()) {
                // The player stopped waiting, so the login that they gave meanwhile is not kept either.
                leaveProvider(Provider::Facebook);
            } else if (platform::facebook().isLoggedIn()) {
                askFacebookName();
            } else {
                answer(Constants::Failure);
            }
        };
        platform::facebook().signIn({providerAnswers_, loggedIn});
    }
}

void AccountLinker::askFacebookName() {
    platform::facebook().graph(
        "me?fields=name", {signIn_, [this](const platform::Result<std::string>& me) { onFacebookName(me.value); }});
    show(LoggedIn);
}

void AccountLinker::onFacebookName(const std::string& answer) {
    std::string name;
    try {
        name = fromJsonText<NameAnswer>(answer).name;
    } catch (const JsonError& error) {
        logInfo("The social network gave no name: {}", error.what());
    }
    globals().FBUserName = name.empty() ? globals().userProfile->firstName : name;
    if (const auto account = platform::facebook().account()) {
        lookUp({Provider::Facebook, account->id, globals().FBUserName});
    } else {
        fail(Provider::Facebook);
    }
}

void AccountLinker::signInWithApple(StatusCallBackDelegate callback) {
    begin(Provider::Apple, std::move(callback));
    if (!Utillites::isInternetAvailable()) {
        answer(Constants::Failure);
        return;
    }
    show(Started);
    AppleSigninManager::instance().SignInWithApple({signIn_, [this](int status) { answer(status); }});
}

void AccountLinker::onAppleLogin(const platform::Account& credential) {
    // Apple answers to its own manager, which does not know that the player has stopped waiting.
    if (signingIn_ != Provider::Apple) {
        logInfo("Apple answered a sign-in that is no longer awaited");
        return;
    }
    lookUp({Provider::Apple, credential.id, credential.name});
}

void AccountLinker::tryAppleMerge(const std::string& appleUserId, StatusCallBackDelegate callback) {
    begin(Provider::Apple, std::move(callback));
    lookUp({.provider = Provider::Apple, .id = appleUserId, .keepLocalData = true});
}

void AccountLinker::signInWithGoogle(const platform::Account* credential, StatusCallBackDelegate callback) {
    begin(Provider::Google, std::move(callback));
    const platform::Account account = credential ? *credential : platform::Account{};
    lookUp({Provider::Google, account.email, account.name, account.pictureUrl});
}

void AccountLinker::lookUp(const Identity& identity) {
    show(IdentityKnown);
    if (identity.id.empty() || !FirebaseManager::firestore()) {
        fail(identity.provider);
        return;
    }
    const auto found = [this, identity](int status, const UserProfilePtr& cloudProfile) {
        bool merged = false;
        int failure = status == Constants::Unreadable ? status : Constants::Failure;
        if (status == Constants::Unreadable) {
            logInfo("The account's cloud profile cannot be read");
        } else if (status != Constants::Success) {
            logInfo("{}", identity.provider == Provider::Google ? "GoogleSignIn: Server not Resp:" : "Lookup failed");
        } else {
            try {
                merge(identity, cloudProfile);
                merged = true;
            } catch (const std::exception& error) {
                // The cloud answered; it is this device's saved game that did not take the account.
                logError("The sign-in could not be stored: {}", error.what());
                failure = Constants::NotStored;
            }
        }
        if (!merged) {
            fail(identity.provider, failure);
        }
        // Google's login is counted at both ends of the lookup, whatever its answer; Apple's once it has succeeded.
        if (identity.provider == Provider::Google || (merged && identity.provider == Provider::Apple)) {
            logLogin(identity.provider);
        }
    };
    cloud_.find(identity.query(), {signIn_, found});
    if (identity.provider != Provider::Apple) {
        logLogin(identity.provider);
    }
}

void AccountLinker::merge(const Identity& identity, const UserProfilePtr& cloudProfile) {
    show(Merging);
    // From here the account changes, and giving up would leave it half changed.
    signingIn_.reset();
    if (identity.provider == Provider::Apple) {
        logInfo("checkIfUserAlreadyAppleUser : {}", cloudProfile ? "Existing Apple User :" + cloudProfile->userId : "");
    }
    DatabaseManager& database = DatabaseManager::instance();
    const UserProfilePtr local = database.GetUserProfile();
    if (!local) {
        throw std::runtime_error("There is no profile to sign in with");
    }
    if (!cloudProfile) {
        createAccount(identity, local);
        return;
    }
    const int guestLevels = local->normalGameLevelsCompleted;
    UserProfilePtr winner;
    bool levelsChanged = false;
    storeAccount([&] {
        winner = identity.keepLocalData ? local : adoptWinner(identity.provider, local, cloudProfile);
        if (winner) {
            database.CleanLocalDataBaseOnFBLogin();
            identity.applyTo(*winner);
            AppManager::instance().updateUserProfile(winner);
            levelsChanged = globals().userProfile->normalGameLevelsCompleted != guestLevels;
            if (levelsChanged) {
                bookIslandStanding();
            }
        }
    });
    if (!winner) {
        fail(identity.provider);
        return;
    }
    if (levelsChanged) {
        showIslandStanding();
    }
    if (identity.provider == Provider::Facebook) {
        prefs().setInt("FBRewardReceived", Constants::FBRewardReceived);
    }
    sendAccount(winner);
    answer(Constants::Success);
    show(Done);
    FirebaseManager::instance().setUserId();
    EventBusManager::publishEvent(EvtType::UserLoggedIn);
}

void AccountLinker::createAccount(const Identity& identity, const UserProfilePtr& local) {
    AppManager& app = AppManager::instance();
    logInfo("{}{}", linesOf(identity.provider).newUser, local->userId);
    storeAccount([&] {
        DatabaseManager::instance().CleanLocalDataBaseOnFBLogin();
        identity.applyTo(*local);
        app.updateUserProfile(local);
    });
    sendAccount(local);
    show(Done);
    if (identity.provider == Provider::Facebook) {
        app.checkAndSetAppScopeId();
    }
    app.appStartUp({signIn_, [this](int status) { answer(status); }});
    EventBusManager::publishEvent(EvtType::UserLoggedIn);
}

UserProfilePtr AccountLinker::adoptWinner(Provider provider, const UserProfilePtr& local,
                                          const UserProfilePtr& cloudProfile) {
    const bool cloudIsAhead = cloudProfile->normalGameLevelsCompleted > local->normalGameLevelsCompleted;
    // The same account can be ahead too, having been played on another device.
    if (cloudProfile->userId == local->userId && !cloudIsAhead) {
        logInfo("{}", linesOf(provider).sameIds);
        return local;
    }
    cloudProfile->pushDeviceToken = provider == Provider::Apple ? globals().PushDeviceToken : local->pushDeviceToken;
    local->userId = cloudProfile->userId;
    const UserProfilePtr winner = cloudIsAhead || provider == Provider::Google ? cloudProfile : local;

    logWarning("Calling Sync user details");
    return DatabaseManager::instance().SyncUserDetailAsPerCloudProfile(winner) ? winner : nullptr;
}

void AccountLinker::signOut(Provider provider, const StatusCallBackDelegate& callback) {
    signOut_.renew();
    if (!Utillites::isInternetAvailable()) {
        callback(Constants::Failure);
        return;
    }
    signingOut_ = true;
    // The wipe would lose the player's progress for good unless the cloud has it.
    const auto saved = [this, provider, callback](int status) {
        signingOut_ = false;
        if (status == Constants::Success) {
            startOverAsGuest(provider, callback);
        } else {
            callback(Constants::Failure);
        }
    };
    AppManager::instance().saveUserProfile(globals().userProfile, UserUpdateEndPoint::Logout, {signOut_, saved});
    AppManager::instance().syncUserProgressWithServer();
}

void AccountLinker::startOverAsGuest(Provider provider, const StatusCallBackDelegate& callback) {
    if (!guarded("signing out", [] { DatabaseManager::instance().CleanLocalDataBaseOnFBLogout(); })) {
        callback(Constants::Failure);
        return;
    }
    // Whatever was being played belonged to the account that has gone, and so did the gifts waiting for it.
    RunningLevel::forget();
    signedOutOfGifts();
    leaveProvider(provider);

    AppManager& app = AppManager::instance();
    const auto started = [provider, callback](int status) {
        if (provider == Provider::Facebook) {
            logError("FacebookLogout_AppStartUpDoneDelegate");
        }
        if (const UserProfilePtr guest = DatabaseManager::instance().GetUserProfile()) {
            globals().setUserProfile(guest);
        }
        guarded("a sign-out's answer", [&] { callback(status); });
        guarded("the daily rewards after a sign-out", [] { AppManager::instance().GetDailyRewardsListLocal(); });
        AppManager::instance().getDailyChallengesFromCloud_Firestore({});
    };
    app.appStartUp({app, started});

    if (provider == Provider::Facebook) {
        globals().GameLevelVersioning = false;
        app.logAnalyticsEvents("FB_Logout", true);
        EventBusManager::publishEvent(EvtType::UserLoggedOut);
    } else {
        platform::analytics().logEngineEvent("Google_Logout");
        app.logAnalyticsEvents("Google_Logout", AnalyticsParameters{{"Google_Logout", 1}});
    }
}

}  // namespace pellow
