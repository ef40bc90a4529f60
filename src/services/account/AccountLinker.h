#pragma once

#include <string>

#include "model/Constants.h"
#include "model/Delegates.h"
#include "model/records/Profile.h"

namespace pellow {

namespace platform {
struct Account;
}

class CloudProfile;

/// Runs sign-in and sign-out: learns who the player is, looks for their cloud profile and merges it with the local one.
///
/// The profile is not touched until the cloud has answered. A failure therefore leaves nothing to undo, and the lookup
/// cannot find a document that this very sign-in wrote.
class AccountLinker {
public:
    enum class Provider { Facebook, Apple, Google };

    explicit AccountLinker(CloudProfile& cloud) : cloud_(cloud) {}

    void signInWithFacebook(StatusCallBackDelegate callback);
    void signInWithApple(StatusCallBackDelegate callback);
    void onAppleLogin(const platform::Account& credential);
    void signInWithGoogle(const platform::Account* credential, StatusCallBackDelegate callback);
    void signOut(Provider provider, const StatusCallBackDelegate& callback);
    /// An Apple sign-in with a made-up id, which never rebuilds the local data.
    void tryAppleMerge(const std::string& appleUserId, StatusCallBackDelegate callback);

private:
    struct Identity;

    /// Drops any sign-in that is under way, and keeps the callback of a new one.
    void begin(StatusCallBackDelegate callback);
    void askFacebookName();
    void onFacebookName(const std::string& answer);
    void lookUp(const Identity& identity);
    void merge(const Identity& identity, const UserProfilePtr& cloudProfile);
    void createAccount(const Identity& identity, const UserProfilePtr& local);
    /// The profile to play on with, the database having been brought in line. Null when that failed.
    UserProfilePtr adoptWinner(Provider provider, const UserProfilePtr& local, const UserProfilePtr& cloudProfile);
    void fail(Provider provider, int status = Constants::Failure);
    void answer(int status);
    void startOverAsGuest(Provider provider, const StatusCallBackDelegate& callback);

    CloudProfile& cloud_;
    StatusCallBackDelegate statusCallBack_;
    Owner signIn_;
    Owner signOut_;
};

}  // namespace pellow
