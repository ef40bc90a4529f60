/*
 * Takes the player through a Facebook sign-in or sign-out, from the loader to the closing message.
 * Init either starts the action at once with the card hidden or shows the card and waits for its
 * button. Requests and delays are tied to whileOpen(), so they lapse with the screen. Every way
 * out leads through pop(), which balances the screenUp() made in Init and tells whoever opened the
 * screen.
 */
#include "ui/profile/FBScreen.h"

#include "model/Globals.h"
#include "model/Texts.h"
#include "model/records/Rewards.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "ui/kit/Kit.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

constexpr auto RewardKey = "FBRewardReceived";
constexpr Seconds LogoutDelay = 1s;
constexpr Seconds LogoutLinger = 3s;
constexpr float MaxMessageHeight = 690;

}  // namespace

void FBScreen::build() {
    const kit::Dialog card = kit::dialog(node(), "");
    invitation_ = &card.panel;
    titleText_ = &card.title;
    kit::icon(card.body, "cloud_done", 190, kit::Blue.face);
    msgText_ =
        &kit::paragraph(card.body, "", kit::TextSize::Body, kit::TextColor, Align::LowerCenter, MaxMessageHeight);
    btnLogin_ = &kit::button(card.body, "onBtnLoginClick", Texts::loginWithFB, kit::Blue, [this] { onBtnLoginClick(); })
                     .setIcon("login")
                     .node();
    kit::closeButton(card, "OnBtnBack", [this] { OnBtnBack(); });
}

void FBScreen::Init(const FBScreenData& data) {
    onPop_ = data.onPop;
    AdsManager::screenUp();
    titleText_->setText(data.title);
    msgText_->setText(data.message);
    // Login and Logout leave the card hidden, so the player sees just the loader and dialogs
    // pushed on top. Only the two invitation actions turn it on again.
    invitation_->setActive(false);
    switch (data.fbAction) {
        case FBAction::Login:
            return doFacebookLogin();
        case FBAction::Logout:
            return doFacebookLogout();
        case FBAction::LoginDialog:
        case FBAction::LoginDialogLD:
            return showInvitation(data.fbAction == FBAction::LoginDialogLD);
    }
}

// The designer's message is a list, which goes beneath the button.
void FBScreen::showInvitation(bool forDesigner) {
    // Alignment, spacing and order are set for both kinds of invitation, so nothing depends on how
    // an earlier one left them. The node brought to the front becomes the last in the column and
    // so the lowest.
    invitation_->setActive(true);
    msgText_->setAlign(forDesigner ? Align::UpperLeft : Align::LowerCenter).setLineSpacing(forDesigner ? 1.4F : 1.1F);
    (forDesigner ? msgText_->node() : *btnLogin_).bringToFront();
}

void FBScreen::onBtnLoginClick() {
    MusicController::playClickEffects();
    doFacebookLogin();
}

void FBScreen::doFacebookLogin() {
    // The loader is pushed before the request is made, so that an answer that comes at once finds
    // it there to pop.
    pushScreen(ScreenType::FbLoader, FbLoaderData{leaver(), "FB Login"});
    AppManager::instance().linkFacebookUser({whileOpen(), [this](int status) { linkFacebookUserCallback(status); }});
}

void FBScreen::linkFacebookUserCallback(int status) {
    popScreen(ScreenType::FbLoader);
    if (status == Constants::Success) {
        welcome();
        return;
    }
    // The dialog closes after its callback, and would take along the report of a retry that fails at once.
    const auto retry = [this](bool) { pellow::after(whileOpen(), 0s, [this] { doFacebookLogin(); }); };
    pushScreen(ScreenType::ChoiceDialog,
               ChoiceDialogData{.title = Texts::fbLoginFailTitle,
                                .message = status == Constants::Unreadable  ? Texts::unreadableProfileMsg
                                           : status == Constants::NotStored ? Texts::signInNotStoredMsg
                                                                            : Texts::fbLoginFailMsg,
                                .buttonTexts = {Texts::retry},
                                .buttonColors = {ButtonColor::Green},
                                .buttonCallbacks = {{whileOpen(), retry}},
                                .onPop = popper()});
}

void FBScreen::welcome() {
    AppManager& app = AppManager::instance();
    app.isDeveloperUser();
    const std::string nameLine = "\n" + globals().userProfile->firstName + "\n";
    std::string text = Texts::welcomeBack + nameLine;
    if (prefs().getInt(RewardKey) != Constants::FBRewardReceived) {
        // The mark is stored before the reward is asked for, so a later sign-in does not ask
        // again, even if giveReward returned nothing. In that case, as on later sign-ins, the text
        // stays the "welcome back" one.
        prefs().setInt(RewardKey, Constants::FBRewardReceived);
        if (const std::optional<RewardDef> reward = app.giveReward(RewardTypes::FBLOGIN)) {
            text = Texts::welcome + nameLine + reward->msg;
        }
    }
    pushScreen(ScreenType::InfoDialog, InfoData{Texts::welcomeTitle, text, Align::LowerCenter, popper()});
}

void FBScreen::doFacebookLogout() {
    pushScreen(ScreenType::Loader, LoaderData{leaver()});
    pellow::after(whileOpen(), LogoutDelay, [this] {
        AppManager::instance().FacebookLogout({whileOpen(), [this](int) { facebookLogoutCallback(); }});
    });
}

void FBScreen::facebookLogoutCallback() {
    // The outcome of the sign-out is ignored. The loader stays for another 3 s, so with the delay
    // before the request the player waits at least 4 s.
    pellow::after(whileOpen(), LogoutLinger, [this] {
        popScreen(ScreenType::Loader);
        pop();
    });
}

void FBScreen::OnBtnBack() {
    MusicController::playClickEffects();
    pop();
}

void FBScreen::pop() {
    AdsManager::playerBack();
    AppManager::instance().isDeveloperUser();
    // The callback has to run before close(), because CleanUp empties onPop_. Popping the loader
    // afterwards matters when the player gave up on it; after an answer it has already been
    // popped.
    guarded("the sign-in screen's callback", [this] { onPop_(false); });
    popScreen(ScreenType::FbLoader);
    close();
}

Callback<bool> FBScreen::popper() {
    return {whileOpen(), [this](bool) { pop(); }};
}

Callback<bool> FBScreen::leaver() {
    return {whileOpen(), [this](bool) {
                AppManager::instance().giveUpSignIn();
                pop();
            }};
}

}  // namespace pellow
