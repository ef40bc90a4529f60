// The application's entries to sign-in and sign-out, the stored Facebook id, and the start of the social network.

#include "platform/SignIn.h"

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "platform/Cipher.h"
#include "platform/Prefs.h"
#include "platform/Sharing.h"
#include "services/AppManager.h"
#include "services/account/AccountLinker.h"

namespace pellow {
namespace {

/// Ends every encrypted id, after whatever padding its Base64 has.
constexpr std::string_view CipherMarker = "==";
constexpr auto AppScopedIdKey = "App_Scoped_id";
// Shared by the two test entries at the end, so the merge is tried with the same id that
// testAppleLogin writes to the profile.
constexpr auto TestAppleId = "000000.test.apple";

struct IdAnswer {
    std::string id;

    void fields(Fields& field) { field("id", id); }
};

}  // namespace

void AppManager::linkFacebookUser(StatusCallBackDelegate statusCallBackMethod) {
    accounts_->signInWithFacebook(std::move(statusCallBackMethod));
}

void AppManager::linkAppleAccount(StatusCallBackDelegate statusCallBackMethod) {
    accounts_->signInWithApple(std::move(statusCallBackMethod));
}

void AppManager::onAppleLogin(const platform::Account& credential) {
    accounts_->onAppleLogin(credential);
}

void AppManager::onGoogleLogin(const platform::Account* credential, StatusCallBackDelegate statusCallBackMethod) {
    accounts_->signInWithGoogle(credential, std::move(statusCallBackMethod));
}

void AppManager::FacebookLogout(StatusCallBackDelegate statusCallBackMethod) {
    accounts_->signOut(AccountLinker::Provider::Facebook, statusCallBackMethod);
}

void AppManager::googleLogout(StatusCallBackDelegate statusCallBackMethod) {
    accounts_->signOut(AccountLinker::Provider::Google, statusCallBackMethod);
}

void AppManager::giveUpSignIn() {
    accounts_->giveUp();
}

// The cipher is built at the first call and reused while cipher_ holds it.
const platform::Cipher& AppManager::cipher() const {
    if (!cipher_) {
        cipher_ = std::make_unique<platform::Cipher>(Constants::EncryptionKey(), cipherSalt_);
    }
    return *cipher_;
}

// The marker follows the cipher's own text, padding included: "abc=" is stored as "abc===", and
// Decrypt removes just the last two characters to get "abc=" back.
std::string AppManager::Encrypt(std::string_view clearText) const {
    return cipher().encrypt(clearText).append(CipherMarker);
}

// A text no longer than the marker comes back unchanged. From a longer one the last two characters
// are cut without a look at what they are, so the caller must first check for the marker, as
// getFacebookId does.
std::string AppManager::Decrypt(std::string_view cipherText) const {
    if (cipherText.size() <= CipherMarker.size()) {
        return std::string(cipherText);
    }
    cipherText.remove_suffix(CipherMarker.size());
    if (auto clearText = cipher().decrypt(cipherText)) {
        return std::move(*clearText);
    }
    throw std::invalid_argument("The text is not an encrypted id");
}

// Accepts an id in either form: null gives "", a text without the marker, such as "12345", comes
// back as it is, and one that ends with the marker is decrypted. A failed decryption also gives
// "", so callers must take an empty result as no id.
std::string AppManager::getFacebookId(const NullableText& fbId) const {
    if (!fbId || fbId->size() <= 3 || !fbId->ends_with(CipherMarker)) {
        return fbId.value_or("");
    }
    try {
        return Decrypt(*fbId);
    } catch (const std::invalid_argument&) {
        return "";  // Ids also come from other players' documents.
    } catch (const std::runtime_error&) {
        return "";  // Without the encryption library, the game goes on without what the id leads to.
    }
}

void AppManager::startSocialNetwork() {
    platform::SocialNetwork& network = platform::facebook();
    if (network.isInitialized()) {
        network.activateApp();
        return;
    }
    // currentScene calls this on both the splash and the home scene, possibly before the network
    // is initialized. Dropping the earlier connection first keeps the handler from being connected
    // twice.
    network.onGameShown.disconnect(*this);
    // Time stands still in the game while the network reports it as hidden, and runs again at
    // normal speed once it is shown.
    network.onGameShown.connect(*this, [](bool shown) { engine().setTimeScale(shown ? 1 : 0); });
    network.initialize({*this, [this] { InitCallback(); }});
}

void AppManager::InitCallback() {
    // The callback carries no result, so success is read from the network itself.
    if (!platform::facebook().isInitialized()) {
        logInfo("Failed to Initialize the Facebook SDK");
        return;
    }
    platform::facebook().activateApp();
    checkAndSetAppScopeId();
}

// The app-scoped id names the player's social account as well as their Facebook id does, so it is stored as that one
// is: encrypted, and never written to the log. Older versions stored it in the clear.
void AppManager::checkAndSetAppScopeId() {
    // A stored id is not asked for again, only brought into encrypted form if it lacks the marker.
    // An encrypted one is left alone, so repeated starts do not encrypt it twice.
    if (prefs().hasKey(AppScopedIdKey)) {
        if (const std::string stored = prefs().getString(AppScopedIdKey); !stored.ends_with(CipherMarker)) {
            prefs().setString(AppScopedIdKey, Encrypt(stored));
        }
        return;
    }
    // Nothing is stored without a login, so the key stays absent and a later call can still ask
    // for the id.
    if (!platform::facebook().isLoggedIn()) {
        return;
    }
    const auto answered = [this](const platform::Result<std::string>& answer) {
        if (!answer.ok()) {
            logError("Error fetching App-Scoped ID: {}", answer.error);
            return;
        }
        try {
            // An empty id must not be stored, because the key's mere presence ends the later
            // requests above.
            if (const std::string id = fromJsonText<IdAnswer>(answer.value).id; !id.empty()) {
                prefs().setString(AppScopedIdKey, Encrypt(id));
                logInfo("App_Scoped_id stored");
            }
        } catch (const JsonError& error) {
            logOnCrashlytics("Exp getting App-Scoped ID");
            logExceptionOnCrashlytics(error);
        }
    };
    platform::facebook().graph("/me?fields=id", {*this, answered});
}

void AppManager::likeOnFacebook() {
    const auto openPage = [](int status) {
        if (status == Constants::Success) {
            platform::sharing().openUrl(Constants::url_facebook());
        }
    };
    if (platform::facebook().isLoggedIn()) {
        openPage(Constants::Success);
    } else {
        linkFacebookUser({*this, openPage});
    }
}

void AppManager::syncUserProgressWithServer() {
    SyncDailyChallengesToCloud_Firestore();
}

// The last stretch of a sign-in: the start-up sequence runs again over the loaded data, and its
// Success or Failure is what the callback receives.
void AppManager::userLevelsLoadedFromCloud(const StatusCallBackDelegate& statusCallBack) {
    globals().fbLoginProgressPercentage = 90;
    appStartUp(statusCallBack);
}

void AppManager::testAppleLogin() {
    editProfile([](UserProfile& profile) {
        profile.loginType = LoginTypes::Apple;
        profile.emailId = TestAppleId;
    });
}

void AppManager::test_checkIfUserAlreadyAppleUser(StatusCallBackDelegate statusCallBackMethod) {
    accounts_->tryAppleMerge(TestAppleId, std::move(statusCallBackMethod));
}

}  // namespace pellow
