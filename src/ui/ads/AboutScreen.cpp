/*
 * Shows the version and a list of links, with a row of social buttons below. build() lays out the
 * rows and keeps pointers to the labels whose wording depends on the platform or the country;
 * Init() fills those in, so it has to run after build(). Clicks go through withClick() for the
 * sound and then to OutsideLinks, PrivacyActions or one of the handlers at the end. The Facebook
 * button may take a detour through the sign-in screen first.
 */
#include "ui/ads/AboutScreen.h"

#include "model/Globals.h"
#include "model/Texts.h"
#include "platform/Device.h"
#include "platform/Sharing.h"
#include "platform/SignIn.h"
#include "services/AppManager.h"
#include "ui/kit/Kit.h"
#include "ui/shell/OutsideLinks.h"
#include "ui/shell/PrivacyActions.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Account.h"

namespace pellow {
namespace {

constexpr float SocialButtonSize = 150;
constexpr float SocialSpacing = 110;
/// The height of a caption beneath its button.
constexpr float SocialCaptionRoom = 56;

// Moves the action into the returned closure, so the result does not depend on the caller's copy.
// The sound starts before the action, which may open another screen or leave the game.
kit::Action withClick(kit::Action action) {
    return [action = std::move(action)] {
        MusicController::playClickEffects();
        action();
    };
}

}  // namespace

void AboutScreen::build() {
    links_ = &node().add<OutsideLinks>();
    privacy_ = &node().add<PrivacyActions>();
    const kit::Page page = kit::page(node(), "About");
    // Not wrapped in withClick(), because OnBtnBack() plays the sound itself and a wrapped button
    // would play it twice.
    kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); });

    Node& column = kit::pageColumn(page.body, kit::Margin);
    Node& brand = column.addChild("Brand").setHeight(260);
    kit::grows(brand, &kit::logo(brand));
    versionText_ = &kit::label(column, "", kit::TextSize::Small, kit::QuietText);
    buildLinks(kit::cardColumn(column, 0));
    buildSocialButtons(kit::cardColumn(column, 0));
}

void AboutScreen::buildLinks(Node& card) {
    const auto link = [&card](std::string name, std::string icon, std::string text, kit::Action action) {
        Text& label =
            kit::linkRow(card, std::move(name), std::move(icon), std::move(text), withClick(std::move(action)));
        kit::roomy(*label.node().parent());
        // Handed back for the rows whose text Init() chooses; the rows with a fixed text ignore
        // it.
        return &label;
    };
    btnReviewText_ = link("onBtnReviewClick", "star", "", [this] { onBtnReviewClick(); });
    link("onBtnEmailClick", "mail", "Contact us", [this] { links_->openSoon(OutsideLinks::supportMailUrl()); });
    btnPrivacyPolicyText_ = link("onBtnPrivatePolicyClick", "policy", "", [this] { onBtnPrivatePolicyClick(); });
    link("onBtnTerms", "description", "Terms of Service", [this] { links_->openSoon(Constants::termsUrl()); });
    link("onBtnDeleteData", "delete", "Delete my data", [this] { privacy_->askToDeleteData(); });
    // Found by the name given to the row just above, so the two strings must stay equal. Init()
    // uses the pointer without testing it.
    btnDeleteData_ = card.find("onBtnDeleteData");
}

void AboutScreen::buildSocialButtons(Node& card) {
    kit::roomy(kit::label(card, "Follow us", kit::TextSize::Body, kit::QuietText).node().setHeight(kit::Target));
    // The captions hang beneath the buttons, so the buttons stand in the middle of what is left above them.
    Node& row = kit::roomy(kit::row(card, SocialButtonSize + SocialCaptionRoom + kit::Gap, SocialSpacing));
    // This is a copy of the row's style, so the new padding counts only once setStyle() has handed
    // it back. The row is 150 + 56 + kit::Gap high, and a bottom padding of 56 leaves 150 +
    // kit::Gap for the buttons.
    StackStyle style = row.get<Stack>()->style();
    style.padding.bottom = SocialCaptionRoom;
    row.get<Stack>()->setStyle(style);
    const auto add = [&row](std::string name, std::string icon, std::string caption, kit::Tone tone, kit::Action open) {
        kit::caption(
            kit::iconButton(row, std::move(name), std::move(icon), tone, withClick(std::move(open)), SocialButtonSize),
            std::move(caption));
    };
    add("onBtnFbLikeClick", "thumb_up", "Facebook", kit::Blue, [this] { onBtnFbLikeClick(); });
    add("onBtnInstagramClick", "photo_camera", "Instagram", kit::Red, [this] { links_->OpenInstagramPage(); });
    add("onBtnTwitterClick", "tag", "Twitter", kit::Violet, [this] { links_->OpenTwitterPage(); });
}

void AboutScreen::Init(const AboutData& data) {
    onPop_ = data.onPop;
    // Read once and kept, so that the label set below and the click in onBtnPrivatePolicyClick()
    // follow the same answer.
    offersPrivacySettings_ = AppManager::instance().isEUCountry();
    btnPrivacyPolicyText_->setText(offersPrivacySettings_ ? "Privacy Settings" : "Privacy Policy");
    btnDeleteData_->setActive(false);
    AppManager::instance().currentScene("ABOUT");
    versionText_->setText("Version " + globals().AppVersion);
    btnReviewText_->setText(platform::device().isAndroid() ? "Review on Play Store" : "Review on App Store");
}

void AboutScreen::OnBtnBack() {
    MusicController::playClickEffects();
    // The exchange empties onPop_ before the callback runs, so a callback that leads back here
    // cannot be started a second time.
    guarded("the about screen's callback", [this] { std::exchange(onPop_, {})(true); });
    close();
}

void AboutScreen::onBtnPrivatePolicyClick() {
    if (offersPrivacySettings_) {
        pushScreen(ScreenType::PublicPolicy, PublicPolicyData{.title = "PRIVACY SETTINGS"});
    } else {
        platform::sharing().openUrl(Constants::privacyUrl());
    }
}

void AboutScreen::onBtnReviewClick() {
    links_->openSoon(Constants::playStoreAppUrl());
    // Called right after the page is asked for. Nothing here learns whether a review was written.
    AppManager::instance().setUserReview();
}

void AboutScreen::onBtnFbLikeClick() {
    // Ignores the flag the sign-in screen passes and asks the platform again, so the page opens
    // only if the player is signed in at that moment.
    const auto openIfSignedIn = [this](bool) {
        if (platform::facebook().isLoggedIn()) {
            links_->OpenFacebookPage();
        }
    };
    if (platform::facebook().isLoggedIn()) {
        links_->OpenFacebookPage();
    } else {
        pushScreen(
            ScreenType::FBScreen,
            FBScreenData{Texts::fbLoginTitle, "Login with Facebook. ", FBAction::Login, {*this, openIfSignedIn}});
    }
}

}  // namespace pellow
