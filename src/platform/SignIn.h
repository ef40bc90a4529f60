#pragma once

#include <optional>
#include <string>

#include "base/Signal.h"
#include "platform/Platform.h"
#include "platform/Result.h"

namespace pellow::platform {

/// A player's identity with one provider. What the provider does not tell is empty.
struct Account {
    std::string id;
    std::string name;
    std::string email;
    std::string pictureUrl;
};

/// How something that the player may back out of ended.
enum class Completion { Done, Cancelled, Failed };

struct SignInResult {
    Completion completion = Completion::Failed;
    Account account;
    int errorCode = 0;
    /// What the provider calls that code; empty for a failure that did not come from the provider.
    std::string errorName;
    std::string error;

    bool ok() const { return completion == Completion::Done; }
};

struct SignInConfiguration {
    std::string webClientId;
    bool requestEmail = true;
    bool requestIdToken = true;
    bool useGameSignIn = false;
};

enum class CredentialState { Authorized, Revoked, NotFound };

/// One provider of identities. A login outlasts a restart.
class SignIn {
public:
    virtual ~SignIn() = default;

    virtual bool isSupported() const = 0;
    virtual void configure(const SignInConfiguration& configuration) = 0;

    /// Lets the player choose an account.
    virtual void signIn(Callback<const SignInResult&> done) = 0;
    /// Succeeds only with the account that is signed in already.
    virtual void signInSilently(Callback<const SignInResult&> done) = 0;
    virtual void signOut() = 0;
    /// Also takes back the game's access to the account.
    virtual void disconnect() = 0;

    /// Who is signed in.
    virtual std::optional<Account> account() const = 0;
    bool isLoggedIn() const { return account().has_value(); }
    virtual void credentialState(const std::string& accountId, Callback<const Result<CredentialState>&> done) = 0;

    /// The player took back the game's access from outside the game. Carries the account's id.
    Signal<const std::string&> onRevoked;
};

struct LinkShare {
    std::string url;
    std::string title;
    std::string description;
    std::string pictureUrl;
};

struct LinkShareResult {
    Completion completion = Completion::Failed;
    std::string postId;
    std::string error;
};

/// A provider that also knows about its members and lets them post links.
class SocialNetwork : public SignIn {
public:
    virtual bool isInitialized() const = 0;
    virtual void initialize(Callback<> done) = 0;
    virtual void activateApp() = 0;

    /// Asks about the signed-in player, as in "me?fields=name". The value is JSON text.
    virtual void graph(const std::string& request, Callback<const Result<std::string>&> done) = 0;
    virtual void shareLink(const LinkShare& link, Callback<const LinkShareResult&> done = {}) = 0;

    /// False while a dialog of the network hides the game, true when the game shows again.
    Signal<bool> onGameShown;
};

}  // namespace pellow::platform
