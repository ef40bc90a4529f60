#include "platform/local/LocalSignIn.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

#include "base/Log.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalContext.h"
#include "platform/local/LocalDocumentStore.h"

namespace pellow::platform {

namespace {

constexpr std::array ProviderNames = {"Facebook", "Apple", "Google"};
constexpr int FailureCode = 1;

/// Sixteen digits that depend on nothing but the text (FNV-1a).
std::string digitsFor(std::string_view text) {
    constexpr std::uint64_t Smallest = 1'000'000'000'000'000;
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 0x100000001b3;
    }
    return std::to_string(Smallest + hash % (9 * Smallest));
}

SignInResult failure(std::string error) {
    return {.errorCode = FailureCode, .errorName = "Error", .error = std::move(error)};
}

}  // namespace

LocalSignIn::LocalSignIn(LocalContext& context, LocalDocumentStore& documents, Provider provider)
    : context_(context),
      documents_(documents),
      provider_(provider),
      providerName_(ProviderNames[static_cast<int>(provider)]),
      collection_("accounts." + providerName_),
      loginKey_("login." + providerName_) {}

bool LocalSignIn::isSupported() const {
    return provider_ != Provider::Apple || !context_.settings.flag("device.android");
}

void LocalSignIn::signIn(Callback<const SignInResult&> done) {
    if (std::string error = obstacle(); !error.empty()) {
        context_.answer(done, failure(std::move(error)));
        return;
    }
    const Callback<std::optional<std::string>> chosen(context_.owner, [this, done](std::optional<std::string> name) {
        context_.post([this, done, name] { done(finishSignIn(name)); });
    });
    if (context_.presenter) {
        context_.presenter->chooseAccount(providerName_, knownNames(), chosen);
    } else {
        chosen(context_.settings.text("signIn.name"));
    }
}

SignInResult LocalSignIn::finishSignIn(const std::optional<std::string>& chosenName) {
    const std::string name = trim(chosenName.value_or(""));
    if (name.empty()) {
        return {.completion = Completion::Cancelled};
    }
    if (std::string error = obstacle(); !error.empty()) {
        return failure(std::move(error));
    }
    const Account chosen = accountNamed(name);
    try {
        documents_.write(collection_, chosen.id, {{"name", name}});
    } catch (const std::exception& error) {
        return failure(error.what());
    }
    context_.state.setString(loginKey_, name);
    return {Completion::Done, chosen};
}

void LocalSignIn::signInSilently(Callback<const SignInResult&> done) {
    const auto present = account();
    const std::string error = present ? obstacle() : "Nobody is signed in";
    context_.answer(done, error.empty() ? SignInResult{Completion::Done, *present} : failure(error));
}

void LocalSignIn::signOut() {
    context_.state.deleteKey(loginKey_);
}

void LocalSignIn::disconnect() {
    if (const auto present = account()) {
        signOut();
        documents_.set(collection_, present->id, {{"name", present->name}, {"revoked", true}});
        context_.raise(onRevoked, present->id);
    }
}

std::optional<Account> LocalSignIn::account() const {
    if (!context_.state.hasKey(loginKey_)) {
        return std::nullopt;
    }
    return accountNamed(context_.state.getString(loginKey_));
}

void LocalSignIn::credentialState(const std::string& accountId, Callback<const Result<CredentialState>&> done) {
    documents_.get(collection_, accountId, {context_.owner, [done](const Result<Document>& found) {
                                                CredentialState state = CredentialState::NotFound;
                                                if (found.value.exists()) {
                                                    state = found.value.data->contains("revoked")
                                                                ? CredentialState::Revoked
                                                                : CredentialState::Authorized;
                                                }
                                                done({state, found.error});
                                            }});
}

void LocalSignIn::initialize(Callback<> done) {
    context_.post([this, done] {
        initialized_ = true;
        done();
    });
}

void LocalSignIn::activateApp() {
    Journal(context_, "attribution").append("activation", {{"network", providerName_}});
}

void LocalSignIn::graph(const std::string& request, Callback<const Result<std::string>&> done) {
    const auto present = account();
    const std::string subject = request.substr(0, request.find('?'));
    Result<std::string> result{.error = present ? context_.networkError() : "An active access token must be used"};
    if (result.ok() && subject != "me" && subject != "/me") {
        result.error = "Unsupported request";
    }
    if (result.ok()) {
        result.value = jsonText({{"name", present->name}, {"id", present->id}});
    }
    context_.answer(done, result);
}

void LocalSignIn::shareLink(const LinkShare& link, Callback<const LinkShareResult&> done) {
    const std::string error =
        context_.settings.flag("share.fail") ? "The link could not be posted" : context_.networkError();
    if (!error.empty()) {
        context_.answer(done, LinkShareResult{.error = error});
        return;
    }
    const Presenter::Question question{"Share a link", link.url + "\nThis is a stand-in: nothing leaves this computer.",
                                       "Post", "Cancel"};
    context_.ask(question, [done](bool posted) {
        done(posted ? LinkShareResult{Completion::Done, newId()} : LinkShareResult{Completion::Cancelled});
    });
}

std::string LocalSignIn::obstacle() const {
    if (!isSupported()) {
        return "This device does not support the provider";
    }
    return context_.settings.flag("signIn.fail") ? "The provider refused the sign-in" : context_.networkError();
}

Account LocalSignIn::accountNamed(const std::string& name) const {
    Account account{digitsFor(providerName_ + toLower(name)), name};
    if (provider_ != Provider::Facebook && configuration_.requestEmail) {
        account.email = fmt::format("player{}@pellow.invalid", account.id);
    }
    if (provider_ == Provider::Google) {
        account.pictureUrl = fmt::format("https://pictures.pellow.invalid/{}/picture", account.id);
    }
    return account;
}

std::vector<std::string> LocalSignIn::knownNames() const {
    std::vector<std::string> names;
    try {
        for (const Document& known : documents_.select(Query{collection_}.orderBy("name"))) {
            names.push_back(known.data->at("name").get<std::string>());
        }
    } catch (const std::exception& error) {
        logError("LocalSignIn: the accounts could not be listed: {}", error.what());
    }
    return names;
}

}  // namespace pellow::platform
