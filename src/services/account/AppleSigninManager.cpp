/*
 * Watches the stored Apple credential and runs the interactive Apple sign-in. `init` must come
 * first: it sets `started_`, without which a sign-in is answered with failure, and it begins the
 * watch when the profile already holds an Apple login. A credential from a sign-in goes to
 * AppManager, while a failure goes back through `callBack_`.
 */
#include "services/account/AppleSigninManager.h"

#include "base/Log.h"
#include "model/Globals.h"
#include "platform/SignIn.h"
#include "services/AppManager.h"

namespace pellow {
namespace {

void log(const std::string& text) {
    logInfo("AppleLogin: {}", text);
}

/// Leaves alone a profile that has moved on to another identity meanwhile.
void becomeGuest(const std::string& appleUserId) {
    const UserProfilePtr profile = globals().userProfile;
    // For an Apple login `emailId` holds the Apple user id, which is why it is compared with the
    // id that was revoked or not found.
    if (profile->loginType == LoginTypes::Apple && profile->emailId == appleUserId) {
        AppManager::instance().editProfile([](UserProfile& edited) {
            edited.loginType = LoginTypes::Non;
            edited.emailId.clear();
        });
    }
}

void showReceivedAppleData(const platform::Account& credential) {
    // The ids name the player's account, and the log is kept in the data folder.
    log(fmt::format("received an id, {} e-mail address and the name {}", credential.email.empty() ? "no" : "an",
                    credential.name));
}

}  // namespace

void AppleSigninManager::init() {
    constexpr std::size_t LongestPlaceholderId = 5;

    log("init called");
    // The revocation handler and the state query are both tied to `watch_`, so it is renewed
    // before either is set up.
    watch_.renew();
    started_ = isAppleLoginSupported();
    const UserProfilePtr profile = globals().userProfile;
    if (started_ && profile && profile->loginType == LoginTypes::Apple &&
        profile->emailId.size() > LongestPlaceholderId) {
        watchCredential(profile->emailId);
    }
}

void AppleSigninManager::watchCredential(const std::string& appleUserId) {
    // This handler covers a revocation that is reported while the game runs; the query below
    // covers one that happened earlier.
    platform::apple().onRevoked.connect(watch_, [](const std::string& revokedId) {
        log("Received revoked callback");
        becomeGuest(revokedId);
    });
    const auto answered = [appleUserId](const platform::Result<platform::CredentialState>& state) {
        // An error says nothing about the credential, so the player stays signed in. Only an
        // answer other than Authorized makes a guest.
        if (!state.ok()) {
            log("Error while trying to get credential state " + state.error);
        } else if (state.value == platform::CredentialState::Authorized) {
            log("id is Authorized");
        } else {
            log(state.value == platform::CredentialState::Revoked ? "id is Revoked" : "id is NotFound");
            becomeGuest(appleUserId);
        }
    };
    platform::apple().credentialState(appleUserId, {watch_, answered});
}

bool AppleSigninManager::isAppleLoginSupported() const {
    return platform::apple().isSupported();
}

void AppleSigninManager::SignInWithApple(StatusCallBackDelegate callback) {
    // Stored before the check, because `sendCallback` takes the callback from the member.
    callBack_ = std::move(callback);
    if (!started_) {
        log("_appleAuthManager == null");
        sendCallback(Constants::Failure);
        return;
    }
    log("SignInWithApple calling");
    const auto answered = [this](const platform::SignInResult& result) {
        if (result.ok()) {
            linkUserData(result.account);
        } else {
            log(fmt::format("Sign in with Apple failed {} {}", result.errorCode, result.error));
            sendCallback(Constants::Failure);
        }
    };
    platform::apple().signIn({*this, answered});
}

void AppleSigninManager::linkUserData(const platform::Account& credential) {
    // Emptied before the handover, so a later failure cannot reach this caller. The local copy is
    // called only if something below throws.
    const StatusCallBackDelegate callback = std::exchange(callBack_, {});
    try {
        AppManager::instance().onAppleLogin(credential);
        showReceivedAppleData(credential);
    } catch (const std::exception& error) {
        log(std::string("ex during appleAccout: ") + error.what());
        callback(Constants::Failure);
    }
}

void AppleSigninManager::sendCallback(int status) {
    // The member is cleared before the call, so a callback that starts another sign-in does not
    // lose the new one it stores.
    std::exchange(callBack_, {})(status);
}

}  // namespace pellow
