#pragma once

#include <string>

#include "base/Callback.h"
#include "engine/scene/Node.h"

namespace pellow {

namespace platform {
struct SignInResult;
}

class GiftManager;
class Text;

/// The profile's sign-in and sign-out buttons, with the loaders and dialogs around each. Home's tab bar is out of the
/// way from the tap until the last dialog has closed. Add it to a card that is a column.
class AccountPanel : public Component {
public:
    /// `accountChanged` runs after every attempt, well or not.
    AccountPanel(GiftManager& giftManager, Callback<> accountChanged)
        : giftManager_(giftManager), accountChanged_(std::move(accountChanged)) {}

    /// Shows the buttons and the line that fit the player's login.
    void refresh();

private:
    void onCreate() override;
    void UpdateLoginTxt();

    void onBtnFbLoginClick();
    void onBtnFbLogoutClick();
    void onBtnAppleLoginClick();
    void onAppleLoginCallback(int status);
    void onBtnAppleLogoutClick();
    void onBtnGoogleSignInClick();
    void OnAuthenticationFinished(const platform::SignInResult& result);
    void onGoogleLoginCallback(int status);
    void onBtnGoogleSignOutClick();
    void onGoogleLogoutCallback(int status);

    void showOffline(std::string title, std::string message, std::string button);
    void report(std::string title, std::string text, Callback<bool> closed);
    /// What closing the report of each sign-in, or of its sign-out, does.
    void onSignInChanged();
    Callback<bool> onFbScreenPop();
    Callback<bool> onAppleLoginInfoMsgPop();
    Callback<bool> onGoogleLoginInStatusfoMsgPop();
    Callback<bool> footerRestorer();
    /// For a loader: giving up on it calls off the request and drops every answer that the wait was for.
    Callback<bool> waitLeaver();

    GiftManager& giftManager_;
    Callback<> accountChanged_;
    /// The request that is about to be made, which giving up on its loader calls off.
    RoutineHandle request_;
    /// The answers that a loader waits for, dropped when the player leaves it.
    Owner wait_;

    Text* loginTxt_ = nullptr;
    Node* btnFbLogIn_ = nullptr;
    Node* btnFbLogOut_ = nullptr;
    Node* btnAppleLogIn_ = nullptr;
    Node* btnAppleLogOut_ = nullptr;
    Node* btnGoogleSignIn_ = nullptr;
    Node* btnGoogleSignOut_ = nullptr;
};

}  // namespace pellow
