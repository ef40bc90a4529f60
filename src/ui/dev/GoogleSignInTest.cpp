/*
 * Runs the Google sign-in with the client id of the pressed button and writes each step to the
 * page and the log. The answer arrives through the callback given to signIn(), where statusOf()
 * turns it into one message. AddStatusText() is the single way to the page, so messages_ and the
 * shown text agree; it needs statusText_, which build() sets first.
 */
#include "ui/dev/GoogleSignInTest.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "platform/Settings.h"
#include "platform/SignIn.h"
#include "ui/dev/Parts.h"

namespace pellow {
namespace {

constexpr std::size_t MessagesKept = 5;

std::string statusOf(const platform::SignInResult& result) {
    if (result.ok()) {
        const platform::Account& user = result.account;
        return fmt::format("Welcome: {}, email: {}, ImageUrl: {}", user.name, user.email, user.pictureUrl);
    }
    // Tested before the errors, so that a user who backs out is not reported as a failure.
    if (result.completion == platform::Completion::Cancelled) {
        return "Canceled";
    }
    if (result.errorName.empty()) {
        return "Got Unexpected Exception?!?" + result.error;
    }
    return fmt::format("Got Error: {} {}", result.errorName, result.error);
}

}  // namespace

void GoogleSignInTest::build() {
    const auto [controls, output] =
        dev::console(dev::page(node(), "Sign-in Test", [this] { OnBtnBack(); }), TextPane::Markup::Plain);
    statusText_ = &output;
    dev::buttonGrid(controls, 2,
                    {{"key1", "Client id 1", kit::Blue, [this] { signInWithGoogle(setting("webClientId")); }},
                     {"key2", "Client id 2", kit::Blue, [this] { signInWithGoogle(setting("webClientId2")); }},
                     {"key3", "Client id 3", kit::Blue, [this] { signInWithGoogle(setting("webClientId3")); }},
                     {"SignOut", "Sign out", kit::Red, [this] { SignOut(); }}});
}

void GoogleSignInTest::signInWithGoogle(const std::string& webClientId) {
    // Set anew before each sign-in, because the three buttons use different client ids.
    platform::google().configure(
        {.webClientId = webClientId, .requestEmail = true, .requestIdToken = true, .useGameSignIn = false});
    AddStatusText("Calling SignIn : " + webClientId);
    platform::google().signIn(
        {*this, [this](const platform::SignInResult& result) { AddStatusText(statusOf(result)); }});
}

void GoogleSignInTest::SignOut() {
    AddStatusText("Calling SignOut");
    platform::google().signOut();
    for (int time = 0; time < 2; ++time) {
        AddStatusText("Calling Disconnect");
        platform::google().disconnect();
    }
}

void GoogleSignInTest::AddStatusText(const std::string& text) {
    logError("GoogleSignIn: {}", text);
    // Drops the oldest message first, so that at most five are kept. SignOut() adds three, which
    // leaves room for two earlier ones.
    if (messages_.size() == MessagesKept) {
        messages_.erase(messages_.begin());
    }
    messages_.push_back(text);
    statusText_->setText("\n" + join(messages_, "\n"));
}

}  // namespace pellow
