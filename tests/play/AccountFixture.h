#pragma once

#include <nlohmann/json.hpp>

#include "model/Globals.h"
#include "platform/local/LocalDocumentStore.h"
#include "platform/local/LocalPlatform.h"
#include "play/PlayTest.h"

namespace pellow::test {

/// Plays from the profile tab, with a view of the cloud from the server's side.
class AccountFixture : public PlayTest {
protected:
    struct Provider {
        const char* name;
        const char* signInButton;
        const char* signOutButton;
        const char* welcome;
    };
    static constexpr Provider Facebook{"Facebook", "onBtnFbLoginClick", "onBtnFbLogoutClick", "Welcome"};
    static constexpr Provider Apple{"Apple", "onBtnAppleLoginClick", "onBtnAppleLogoutClick", "signed in with Apple"};
    static constexpr Provider Google{"Google", "onBtnGoogleSignInClick", "onBtnGoogleSignOutClick",
                                     "signed in with Google"};

    void startOnProfile(int levels = 0, const std::string& player = "player", std::vector<std::string> settings = {}) {
        startOnHome(levels, player, std::move(settings));
        openProfile();
    }
    void openProfile() {
        tap("tabProfile");
        game().untilScreen("Profile");
    }
    void reopenProfile() {
        play("back\nwait 0.5");
        openProfile();
    }

    /// Up to the provider's dialog, with the name typed into it.
    void beginSignIn(const Provider& provider, const std::string& name) {
        tap(provider.signInButton);
        game().untilTappable("cancelSignIn");
        game().type(name);
    }
    void signIn(const Provider& provider, const std::string& name) {
        beginSignIn(provider, name);
        game().key("Enter");
        dismiss(provider.welcome);
    }
    void signOutOfFacebook() {
        tap(Facebook.signOutButton);
        game().wait(4.5s);
        expectProfileAtRest();
    }

    /// Waits for the dialog with this text, and leaves it with the back key.
    void dismiss(std::string_view text) {
        game().untilText(text);
        play("wait 0.6\nback");
        expectProfileAtRest();
    }
    void expectProfileAtRest() {
        game().wait(0.5s);
        EXPECT_THAT(game().screens(), ::testing::ElementsAre("Profile"));
        EXPECT_TRUE(game().canTap("tabHome"));
    }

    /// Replaces the text of the focused input.
    void retype(const std::string& text) {
        for (int i = 0; i < 30; ++i) {
            game().key("Backspace");
        }
        game().type(text);
    }

    static UserProfile player() { return *globals().userProfile; }
    static platform::LocalDocumentStore& cloud() { return platform::LocalPlatform::instance().localDocuments(); }
    /// Null when there is none.
    static Json cloudProfile(const std::string& userId) {
        const platform::Document document = cloud().read("UserProfile", userId);
        return document.exists() ? *document.data : Json();
    }
};

}  // namespace pellow::test
