/*
 * Starts Google sign-ins of three kinds and logs how each one ended. The configuration is shared,
 * so each kind sets it again before its call; otherwise a games sign-in would leave its settings
 * to the next ordinary one. Results pass through `logged`, which writes the log line and then
 * calls the caller's handler.
 */
#include "services/account/GoogleSignInManager.h"

#include "base/Log.h"
#include "platform/Settings.h"

namespace pellow {
namespace {

void log(const std::string& text) {
    logError("GoogleSignIn: {}", text);
}

void OnAuthenticationFinished(const platform::SignInResult& result) {
    if (result.ok()) {
        const platform::Account& user = result.account;
        // Tested from the most specific outcome down: a cancellation is not reported as an error,
        // and a failure with code 0 is logged by its text alone.
        log(fmt::format("Welcome: {}, email: {}, ImageUrl: {}", user.name, user.email, user.pictureUrl));
    } else if (result.completion == platform::Completion::Cancelled) {
        log("Canceled");
    } else if (result.errorCode == 0) {
        log("Got Unexpected Exception?!?" + result.error);
    } else {
        log(fmt::format("Got Error: {} {}", result.errorName, result.error));
    }
}

}  // namespace

void GoogleSignInManager::signInWithGoogle(LoginCallback onLoginCallback) {
    googleSigninConfig(false);
    log("Calling SignIn");
    platform::google().signIn(logged(std::move(onLoginCallback)));
}

void GoogleSignInManager::OnSignInSilently() {
    googleSigninConfig(false);
    log("Calling SignIn Silently");
    // No handler is passed, so the outcome is only logged.
    platform::google().signInSilently(logged());
}

void GoogleSignInManager::OnGamesSignIn() {
    googleSigninConfig(true);
    log("Calling Games SignIn");
    platform::google().signIn(logged());
}

void GoogleSignInManager::signOut() {
    log("Calling SignOut");
    platform::google().signOut();
    log("Calling Disconnect");
    platform::google().disconnect();
}

void GoogleSignInManager::googleSigninConfig(bool useGameSignIn) {
    // The id token is requested only for an ordinary sign-in: `false` gives a token request
    // without games, `true` the reverse.
    platform::google().configure(
        {.webClientId = setting("webClientId"), .requestIdToken = !useGameSignIn, .useGameSignIn = useGameSignIn});
}

GoogleSignInManager::LoginCallback GoogleSignInManager::logged(LoginCallback then) {
    // `then` is captured by value because the answer may come after this method has returned.
    return {*this, [then](const platform::SignInResult& result) {
                OnAuthenticationFinished(result);
                then(result);
            }};
}

}  // namespace pellow
