#pragma once

#include "base/Instance.h"
#include "model/Delegates.h"

namespace pellow {

namespace platform {
struct Account;
}

/// Runs Sign in with Apple, and turns the profile back into a guest's when its Apple credential is taken back.
class AppleSigninManager : public Owner, public Instance<AppleSigninManager> {
public:
    /// Every sign-in fails until this has run on a platform that supports it.
    void init();
    bool isAppleLoginSupported() const;
    /// `callback` hears only of a failure: a credential goes on to AppManager::onAppleLogin.
    void SignInWithApple(StatusCallBackDelegate callback);

private:
    void watchCredential(const std::string& appleUserId);
    void linkUserData(const platform::Account& credential);
    void sendCallback(int status);

    bool started_ = false;
    StatusCallBackDelegate callBack_;
    Owner watch_;
};

}  // namespace pellow
