#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"

// The init records of the profile, sign-in and privacy screens.
namespace pellow {

/// Opens Profile.
struct ProfileData {
    bool isfromHome = false;  ///< As a tab of Home, with no back button.
    std::string userId;
    Callback<> onPop;
};

/// Opens NameAndAvatarSelectionScreen.
struct NameAndAvatarSelectionScreenData {
    std::string placeHolder;
    int minCharLimit = 0;
    int maxCharLimit = 0;
    std::vector<std::string> invalidVals;
    Callback<> onPop;
    std::string inputFieldText;  ///< The current name.
};

/// Opens PublicPolicy.
struct PublicPolicyData {
    Callback<> onPop;
    std::string title;
};

enum class FBAction {
    Login,          ///< Signs in at once.
    Logout,         ///< Signs out at once.
    LoginDialog,    ///< Invites the player to sign in.
    LoginDialogLD,  ///< The same, in the level designer.
};

/// Opens FBScreen.
struct FBScreenData {
    std::string title;
    std::string message;
    FBAction fbAction = FBAction::Login;
    Callback<bool> onPop;
};

/// Opens FbLoader.
struct FbLoaderData {
    Callback<bool> onPop;
    std::string title;
};

}  // namespace pellow
