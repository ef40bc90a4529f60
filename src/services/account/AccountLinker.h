#pragma once

#include <optional>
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
    /// Drops the sign-in or sign-out whose wait the player has left, so that its answer changes nothing when it comes
    /// and its callback is never called. One that has already changed the account is left to finish.
    void giveUp();

private:
    struct Identity;

    /// Drops any sign-in that is under way, and keeps the callback of a new one.
    void begin(Provider provider, StatusCallBackDelegate callback);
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
    /// The provider of the sign-in that has not answered yet.
    std::optional<Provider> signingIn_;
    bool signingOut_ = false;
    Owner signIn_;
    /// A provider's own login, whose answer must come even to a sign-in that was given up, to be undone.
    Owner providerAnswers_;
    Owner signOut_;
};

}  // namespace pellow
