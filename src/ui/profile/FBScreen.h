#pragma once

#include "ui/shell/Screen.h"
#include "ui/shell/records/Account.h"

namespace pellow {

class Text;

/// Signs the player in or out with Facebook, at once or after an invitation, and pays the one reward for signing in.
/// No interstitial advert shows while it is open, and an answer that comes after it has closed is dropped.
class FBScreen : public Screen<FBScreenData> {
    void build() override;
    void Init(const FBScreenData& data) override;
    void CleanUp() override { onPop_ = {}; }
    void OnBtnBack() override;

    void showInvitation(bool forDesigner);
    void onBtnLoginClick();
    void doFacebookLogin();
    void linkFacebookUserCallback(int status);
    void welcome();
    void doFacebookLogout();
    void facebookLogoutCallback();
    void pop();
    Callback<bool> popper();
    /// For a loader: giving up on it closes the screen and drops the sign-in or sign-out that it waited for.
    Callback<bool> leaver();

    Node* invitation_ = nullptr;
    Text* titleText_ = nullptr;
    Text* msgText_ = nullptr;
    Node* btnLogin_ = nullptr;

    Callback<bool> onPop_;
};

}  // namespace pellow
