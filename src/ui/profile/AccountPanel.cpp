/*
 * Signs the player in and out with Facebook, Apple or Google from one row of buttons. A tap hides
 * the tab bar before its handler runs, so each path has to end in a callback that calls
 * ToogleFooter(true). Facebook is handed over to its own screen; signing in with Apple or Google,
 * or out of Google, pushes a loader, waits briefly, makes the request and reports the outcome in a
 * dialog. Two members guard that wait: request_ can stop a request that has not started, and wait_
 * can drop an answer that is still to come.
 */
#include "ui/profile/AccountPanel.h"

#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "model/Utillites.h"
#include "platform/Device.h"
#include "services/AppManager.h"
#include "services/account/AppleSigninManager.h"
#include "services/account/GoogleSignInManager.h"
#include "services/account/Login.h"
#include "ui/kit/Kit.h"
#include "ui/profile/GiftManager.h"
#include "ui/shell/HomeLink.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Account.h"

namespace pellow {
namespace {

// Long enough for the loader to appear before the provider's own dialog does.
constexpr Seconds AppleDelay = 0.3s;
constexpr Seconds GoogleDelay = 0.4s;

constexpr float ButtonHeight = 124;

constexpr auto AppleSignOutSteps =
    "=> Open the Settings\n=> Tap your Apple ID (your name at the top of the screen)\n=> Tap Sign in with Apple.\n"
    "=> Select game and Tap Delete.\n=> Tap Stop Using";

// Callers deal with Success before they ask for a text. A status without a case of its own, such
// as the Failure that OnAuthenticationFinished passes on, reads as a missing connection.
const char* failureText(int status) {
    switch (status) {
        case Constants::Unreadable:
            return Texts::unreadableProfileMsg;
        case Constants::NotStored:
            return Texts::signInNotStoredMsg;
        default:
            return Texts::noInternetMsg;
    }
}

}  // namespace

// Builds all six buttons once and leaves it to refresh to pick the ones to show. Until refresh has
// run, the line of text above them is empty.
void AccountPanel::onCreate() {
    loginTxt_ = &kit::label(node(), "", kit::TextSize::Small);
    Node& row = kit::row(node(), ButtonHeight);
    const auto add = [&](std::string name, std::string icon, std::string text, kit::Tone tone,
                         void (AccountPanel::*handler)()) {
        auto& button = kit::button(row, std::move(name), std::move(text), tone, [this, handler] {
            MusicController::playClickEffects();
            ToogleFooter(false);
            (this->*handler)();
        });
        button.setIcon(std::move(icon), 48).setTextSize(kit::TextSize::Small);
        return &kit::grow(button.node().setHeight(ButtonHeight));
    };
    using Self = AccountPanel;
    btnFbLogIn_ = add("onBtnFbLoginClick", "login", "Facebook", kit::Blue, &Self::onBtnFbLoginClick);
    btnAppleLogIn_ = add("onBtnAppleLoginClick", "login", "Apple", kit::Violet, &Self::onBtnAppleLoginClick);
    btnGoogleSignIn_ = add("onBtnGoogleSignInClick", "login", "Google", kit::Green, &Self::onBtnGoogleSignInClick);
    btnFbLogOut_ = add("onBtnFbLogoutClick", "logout", "Sign out of Facebook", kit::Slate, &Self::onBtnFbLogoutClick);
    btnAppleLogOut_ =
        add("onBtnAppleLogoutClick", "logout", "Sign out of Apple", kit::Slate, &Self::onBtnAppleLogoutClick);
    btnGoogleSignOut_ =
        add("onBtnGoogleSignOutClick", "logout", "Sign out of Google", kit::Slate, &Self::onBtnGoogleSignOutClick);
}

// A guest gets the sign-in buttons, a signed-in player just the sign-out button of the provider in
// use. With a Google login, for example, btnGoogleSignOut_ is the one active button.
void AccountPanel::refresh() {
    const Login login = activeLogin();
    const bool hasApple = !platform::device().isAndroid();
    btnFbLogIn_->setActive(login == Login::Guest);
    btnAppleLogIn_->setActive(login == Login::Guest && hasApple);
    btnGoogleSignIn_->setActive(login == Login::Guest);
    btnFbLogOut_->setActive(login == Login::Facebook);
    btnAppleLogOut_->setActive(login == Login::Apple && hasApple);
    btnGoogleSignOut_->setActive(login == Login::Google);
    // An Apple login on Android leaves none of the six buttons active, so the row that holds them
    // is hidden too. The Facebook button merely serves to reach that row.
    btnFbLogIn_->parent()->setActive(login != Login::Apple || hasApple);
    UpdateLoginTxt();
}

void AccountPanel::UpdateLoginTxt() {
    const bool guest = isGuest(*globals().userProfile);
    loginTxt_->setText(guest ? "Save your Progress" : "Progress is Synced");
    loginTxt_->setColor(guest ? kit::TextColor : kit::Green.face);
}

// ---- Facebook

void AccountPanel::onBtnFbLoginClick() {
    if (Utillites::isInternetAvailable()) {
        pushScreen(ScreenType::FBScreen, FBScreenData{.fbAction = FBAction::Login, .onPop = onFbScreenPop()});
    } else {
        showOffline("NO INTERNET", Texts::noInternetMsg, Texts::retry);
    }
}

void AccountPanel::onBtnFbLogoutClick() {
    pushScreen(ScreenType::FBScreen, FBScreenData{.fbAction = FBAction::Logout, .onPop = onFbScreenPop()});
}

// Both Facebook actions end here, whether they worked or not, since the flag is ignored. The
// Facebook screen shows its own messages, so no report dialog comes in between.
Callback<bool> AccountPanel::onFbScreenPop() {
    return {*this, [this](bool) {
                onSignInChanged();
                giftManager_.DeactivateGiftBtn();
            }};
}

// ---- Apple

void AccountPanel::onBtnAppleLoginClick() {
    constexpr auto Title = "Apple Sign In";
    if (!Utillites::isInternetAvailable()) {
        showOffline("LOGIN FAILED", Texts::fbLoginFailMsg, "Okay");
    } else if (!AppleSigninManager::instance().isAppleLoginSupported()) {
        pushScreen(ScreenType::InfoDialog,
                   InfoData{Title, "Apple sign In is supported for iOS 13 or later versions only.", Align::LowerCenter,
                            footerRestorer()});
    } else {
        pushScreen(ScreenType::FbLoader, FbLoaderData{waitLeaver(), Title});
        // The handle is kept so that waitLeaver can stop the request while the delay still runs.
        // Once the request has been made, its callback's owner, wait_, takes over that part.
        request_ = after(AppleDelay, [this] {
            AppManager::instance().linkAppleAccount({wait_, [this](int status) { onAppleLoginCallback(status); }});
        });
    }
}

void AccountPanel::onAppleLoginCallback(int status) {
    popScreen(ScreenType::FbLoader);
    if (status == Constants::Success) {
        report("Apple Signin", "You have successfully signed in with Apple.", onAppleLoginInfoMsgPop());
    } else {
        report("Apple Sign in", failureText(status), onAppleLoginInfoMsgPop());
    }
}

// Only the device's own settings can take an Apple credential back.
void AccountPanel::onBtnAppleLogoutClick() {
    // The dialog only lists the steps and signs nobody out, so closing it does not go through
    // onSignInChanged and announces no change of account.
    const auto closed = [this](bool) {
        ToogleFooter(true);
        giftManager_.DeactivateGiftBtn();
    };
    pushScreen(ScreenType::InfoDialog,
               InfoData{"Apple Sign Out", AppleSignOutSteps, Align::LowerLeft, {*this, closed}});
}

// ---- Google

void AccountPanel::onBtnGoogleSignInClick() {
    if (!Utillites::isInternetAvailable()) {
        showOffline("LOGIN FAILED", Texts::fbLoginFailMsg, "Okay");
        return;
    }
    pushScreen(ScreenType::Loader, LoaderData{waitLeaver()});
    request_ = after(GoogleDelay, [this] {
        GoogleSignInManager& google = GoogleSignInManager::instance();
        // The callback belongs to google and not to wait_, so that it still runs after the player
        // has left the loader. With wait_ as its owner the answer would be dropped, and the
        // account just chosen would stay signed in. The captured lifetime tells the two cases
        // apart. It has to be checked before the panel is touched, because wait_ is a member and
        // does not outlive the panel.
        google.signInWithGoogle({google, [this, awaited = wait_.lifetime()](const platform::SignInResult& result) {
                                     if (awaited.alive()) {
                                         OnAuthenticationFinished(result);
                                     } else if (result.ok()) {
                                         // The player stopped waiting, so the account that they chose is not kept.
                                         GoogleSignInManager::instance().signOut();
                                     }
                                 }});
    });
}

void AccountPanel::OnAuthenticationFinished(const platform::SignInResult& result) {
    if (result.ok()) {
        AppManager::instance().onGoogleLogin(&result.account,
                                             {wait_, [this](int status) { onGoogleLoginCallback(status); }});
    } else {
        // A failed authentication takes the same way out as a failed login, so the loader is
        // popped and the outcome reported in one place.
        onGoogleLoginCallback(Constants::Failure);
    }
}

void AccountPanel::onGoogleLoginCallback(int status) {
    popScreen(ScreenType::Loader);
    const bool signedIn = status == Constants::Success;
    if (signedIn && platform::facebook().isLoggedIn()) {
        platform::facebook().signOut();
    }
    report("Google Sign in", signedIn ? "You have successfully signed in with Google." : failureText(status),
           onGoogleLoginInStatusfoMsgPop());
}

void AccountPanel::onBtnGoogleSignOutClick() {
    giftManager_.DeactivateGiftBtn();
    pushScreen(ScreenType::Loader, LoaderData{waitLeaver()});
    request_ = after(GoogleDelay, [this] {
        AppManager::instance().googleLogout({wait_, [this](int status) { onGoogleLogoutCallback(status); }});
    });
}

void AccountPanel::onGoogleLogoutCallback(int status) {
    popScreen(ScreenType::Loader);
    const bool signedOut = status == Constants::Success;
    report("Google Sign out", signedOut ? "You have successfully signed out from Google." : Texts::noInternetMsg,
           onGoogleLoginInStatusfoMsgPop());
    // The event goes out as soon as the answer is in, while the report is still open;
    // accountChanged_ waits until the report is closed.
    if (signedOut) {
        EventBusManager::publishEvent(EvtType::UserLoggedOut);
    }
}

// ---- What they share

void AccountPanel::showOffline(std::string title, std::string message, std::string button) {
    // The button and onPop carry the same callback, so the tab bar returns whichever of the two
    // closes the dialog.
    pushScreen(ScreenType::ChoiceDialog, ChoiceDialogData{.title = std::move(title),
                                                          .message = std::move(message),
                                                          .buttonTexts = {std::move(button)},
                                                          .buttonColors = {ButtonColor::Green},
                                                          .buttonCallbacks = {footerRestorer()},
                                                          .onPop = footerRestorer()});
}

void AccountPanel::report(std::string title, std::string text, Callback<bool> closed) {
    pushScreen(ScreenType::InfoDialog,
               InfoData{std::move(title), std::move(text), Align::LowerCenter, std::move(closed)});
}

void AccountPanel::onSignInChanged() {
    ToogleFooter(true);
    // Signing out has reset the player's switches.
    EventBusManager::publishEvent(EvtType::MusicSettingChange);
    // This runs after failed attempts as well and carries no outcome, so the receiver has to look
    // up the current login for itself.
    accountChanged_();
}

Callback<bool> AccountPanel::onAppleLoginInfoMsgPop() {
    return {*this, [this](bool) { onSignInChanged(); }};
}

Callback<bool> AccountPanel::onGoogleLoginInStatusfoMsgPop() {
    return {*this, [this](bool) { onSignInChanged(); }};
}

Callback<bool> AccountPanel::footerRestorer() {
    return {*this, [this](bool) { ToogleFooter(true); }};
}

Callback<bool> AccountPanel::waitLeaver() {
    return {*this, [this](bool) {
                // Stopping covers a request still in its delay, renewing one that has been made.
                // With AppleDelay at 0.3 s, a player who leaves after 0.2 s prevents the call to
                // linkAppleAccount, while one who leaves after 2 s has its answer dropped.
                request_.stop();
                wait_.renew();
                AppManager::instance().giveUpSignIn();
                ToogleFooter(true);
            }};
}

}  // namespace pellow
