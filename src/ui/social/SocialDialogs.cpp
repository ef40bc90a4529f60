/*
 * Opens the shell's shared dialogs and screens by pushing a screen type with its init record. The
 * callback is moved into that record, so the screen holds it from then on. The error and no-data
 * dialogs both end in showInfo and differ in their texts.
 */
#include "ui/social/SocialDialogs.h"

#include "platform/Cloud.h"
#include "platform/Platform.h"
#include "platform/SignIn.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Account.h"

namespace pellow::social {

void showLoader(Callback<bool> onPop) {
    pushScreen(ScreenType::Loader, LoaderData{std::move(onPop)});
}

void showInfo(std::string title, std::string text, Callback<bool> onPop) {
    pushScreen(ScreenType::InfoDialog,
               InfoData{std::move(title), std::move(text), Align::LowerCenter, std::move(onPop)});
}

void showConnectivityError(Callback<bool> onPop) {
    // The network is not always to blame.
    const std::string reason = platform::cloud().unusableReason();
    // The general text on a missing connection is the fallback for when the cloud names no reason.
    showInfo(Texts::errorTitle, reason.empty() ? Texts::noInternetMsg : reason, std::move(onPop));
}

void showNoData(Callback<bool> onPop) {
    showInfo(Texts::noDataTitle, Texts::noData, std::move(onPop));
}

void showEmptyAnswer(int status, Callback<bool> onPop) {
    // Success without rows means that there is nothing to show; every other status is treated as a
    // failed request.
    if (status == Status::YES) {
        showNoData(std::move(onPop));
    } else {
        showConnectivityError(std::move(onPop));
    }
}

bool isFacebookLoggedIn() {
    return platform::facebook().isLoggedIn();
}

// A caller that needs to know the outcome can ask isFacebookLoggedIn in its callback, as TourLB
// does.
void askForFacebookLogin(Callback<bool> onPop, std::string message) {
    pushScreen(ScreenType::FBScreen,
               FBScreenData{Texts::fbLoginTitle, std::move(message), FBAction::LoginDialog, std::move(onPop)});
}

void loadUserProfile(const std::string& userId) {
    pushScreen(ScreenType::Profile, ProfileData{.userId = userId});
}

// Has the signature of a portrait's click handler, so lists and rows take it as it stands.
void clickProfile(const std::string& userId) {
    MusicController::playClickEffects();
    loadUserProfile(userId);
}

}  // namespace pellow::social
