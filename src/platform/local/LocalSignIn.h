#pragma once

#include "platform/SignIn.h"

namespace pellow::platform {

class LocalContext;
class LocalDocumentStore;

enum class Provider { Facebook, Apple, Google };

/// A provider whose accounts are names that players make up. A name gives the same account wherever it is typed, and
/// games that share the services' folder offer each other's. There are no passwords.
class LocalSignIn final : public SocialNetwork {
public:
    LocalSignIn(LocalContext& context, LocalDocumentStore& documents, Provider provider);

    bool isSupported() const override;
    void configure(const SignInConfiguration& configuration) override { configuration_ = configuration; }
    void signIn(Callback<const SignInResult&> done) override;
    void signInSilently(Callback<const SignInResult&> done) override;
    void signOut() override;
    void disconnect() override;
    std::optional<Account> account() const override;
    void credentialState(const std::string& accountId, Callback<const Result<CredentialState>&> done) override;

    bool isInitialized() const override { return initialized_; }
    void initialize(Callback<> done) override;
    void activateApp() override;
    void graph(const std::string& request, Callback<const Result<std::string>&> done) override;
    void shareLink(const LinkShare& link, Callback<const LinkShareResult&> done) override;

private:
    /// Why signing in cannot work now; empty when it can.
    std::string obstacle() const;
    Account accountNamed(const std::string& name) const;
    std::vector<std::string> knownNames() const;
    SignInResult finishSignIn(const std::optional<std::string>& chosenName);

    LocalContext& context_;
    LocalDocumentStore& documents_;
    Provider provider_;
    std::string providerName_;
    /// The documents that list the provider's accounts, and the key under which this installation keeps its login.
    std::string collection_;
    std::string loginKey_;
    SignInConfiguration configuration_;
    bool initialized_ = false;
};

}  // namespace pellow::platform
