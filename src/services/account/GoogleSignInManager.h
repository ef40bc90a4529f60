#pragma once

#include "base/Instance.h"
#include "platform/SignIn.h"

namespace pellow {

/// Holds the Google sign-in's configuration, and signs the player in and out of Google.
class GoogleSignInManager : public Owner, public Instance<GoogleSignInManager> {
public:
    using LoginCallback = Callback<const platform::SignInResult&>;

    /// Asks for an id token and the address, with the web client id of the settings.
    void signInWithGoogle(LoginCallback onLoginCallback = {});
    void OnSignInSilently();
    void OnGamesSignIn();
    /// Also takes back the game's access to the account.
    void signOut();

private:
    void googleSigninConfig(bool useGameSignIn);
    LoginCallback logged(LoginCallback then = {});
};

}  // namespace pellow
