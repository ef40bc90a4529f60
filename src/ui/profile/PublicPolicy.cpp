/*
 * Lays out the privacy page as cards of rows and passes their taps on to the policy links or to
 * the dialogs of PrivacyActions. Two rows, for advert consent and for hiding the player's data,
 * change their wording with the profile: showChoices writes it on opening and again when a dialog
 * reports that it is done. Their handlers read the wording back to decide which question to ask,
 * so text and profile must be kept in step.
 */
#include "ui/profile/PublicPolicy.h"

#include "model/Globals.h"
#include "model/Texts.h"
#include "platform/Sharing.h"
#include "ui/kit/Kit.h"
#include "ui/shell/OutsideLinks.h"
#include "ui/shell/PrivacyActions.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

namespace Policy = Texts::PolicyContents;

// These are more than labels: onBtnTargetAds compares the row's text with the first to tell which
// way to switch. Text written to that row from elsewhere would change what a tap asks.
constexpr auto TurnConsentOn = "Turn ON Consent";
constexpr auto TurnConsentOff = "Turn OFF Consent";

/// A card for rows, under a quiet heading.
/// The most that the picture at the head of the page takes of a tall window.
constexpr float StageHeight = 560;

// Answers the inner card and not the column around it, so that rows added by the caller land on
// the card, beneath the heading.
Node& section(Node& list, std::string heading) {
    Node& column = kit::column(list, kit::Gap / 2);
    kit::label(column, std::move(heading), kit::TextSize::Small, kit::QuietText, Align::MiddleLeft);
    return kit::cardColumn(column, 0, {kit::Gap, 10, kit::Gap, 10});
}

// The request leaves as a mail to support, opened by its URL with the subject and text already
// filled in.
void onRequestConfirmation() {
    platform::sharing().openUrl(OutsideLinks::supportMailUrl(
        Policy::requestMailSubject, std::string("Pellow team,\n\t ") + Policy::requestMailText));
}

}  // namespace

void PublicPolicy::build() {
    links_ = &node().add<OutsideLinks>();
    actions_ = &node().add<PrivacyActions>();

    const kit::Page page = kit::page(node(), "Privacy Settings");
    kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); });
    Node& list = kit::pageColumn(page.body, kit::Margin);
    kit::stage(list, "admin_panel_settings", StageHeight);
    const auto addRow = [this](Node& card, std::string name, std::string icon, std::string text,
                               void (PublicPolicy::*handler)()) {
        // The handler is captured by value, because the row outlives this call. Click sound and
        // dispatch sit here, so the handlers of the rows needn't play it themselves.
        Text& label = kit::linkRow(card, std::move(name), std::move(icon), std::move(text), [this, handler] {
            MusicController::playClickEffects();
            (this->*handler)();
        });
        kit::roomy(*label.node().parent());
        return &label;
    };

    Node& pages = section(list, "How we treat your data");
    addRow(pages, "onBtnPrivatePolicy", "policy", "Privacy Policy", &PublicPolicy::onBtnPrivatePolicy);
    addRow(pages, "onBtnTerms", "description", "Terms of Service", &PublicPolicy::onBtnTerms);

    Node& choices = section(list, "Adverts and leaderboards");
    // Both rows start without text, since it depends on the profile and is written by showChoices
    // at each opening.
    btnConsentText_ = addRow(choices, "onBtnTargetAds", "verified_user", "", &PublicPolicy::onBtnTargetAds);
    btnHideText_ = addRow(choices, "onBtnHideAndShowData", "visibility_off", "", &PublicPolicy::onBtnHideAndShowData);

    Node& data = section(list, "Your data");
    addRow(data, "onBtnRequestData", "download", Policy::requestTitle, &PublicPolicy::onBtnRequestData);
    // Red sets the one row that deletes apart from those that can be undone or only read.
    addRow(data, "onBtnDeleteData", "delete", Policy::deleteTitle, &PublicPolicy::onBtnDeleteData)
        ->setColor(kit::Red.face);
}

void PublicPolicy::Init(const PublicPolicyData& data) {
    onPop_ = data.onPop;
    showChoices();
}

void PublicPolicy::OnBtnBack() {
    MusicController::playClickEffects();
    onPop_();
    close();
}

void PublicPolicy::showChoices() {
    const UserProfile& profile = *globals().userProfile;
    // Each row offers the opposite of the present state. With hideMe at 1 it offers to show the
    // player again; with 0, or less, it offers to hide them.
    btnHideText_->setText(profile.hideMe > 0 ? Policy::mainShowBtn : Policy::mainHideBtn);
    btnConsentText_->setText(profile.adConsent > 0 ? TurnConsentOff : TurnConsentOn);
}

void PublicPolicy::onBtnPrivatePolicy() {
    links_->openSoon(Constants::privacyUrl());
}

void PublicPolicy::onBtnTerms() {
    links_->openSoon(Constants::termsUrl());
}

void PublicPolicy::onBtnTargetAds() {
    // Rewrites both rows from the profile once the dialog reports back, so that the next tap asks
    // the opposite question.
    const Callback<> done(*this, [this] { showChoices(); });
    if (btnConsentText_->text() == TurnConsentOn) {
        actions_->askToTurnConsentOn(Policy::consentStatusTitle, done);
    } else {
        actions_->askToTurnConsentOff(Policy::consentStatusTitle, done);
    }
}

void PublicPolicy::onBtnHideAndShowData() {
    const Callback<> done(*this, [this] { showChoices(); });
    // Decided by the wording on show, so the player is asked about just what the row said when
    // they tapped it.
    if (btnHideText_->text() == Policy::mainHideBtn) {
        actions_->askToHideData(done);
    } else {
        actions_->askToShowData(done);
    }
}

void PublicPolicy::onBtnRequestData() {
    actions_->askToRequestData({*this, onRequestConfirmation});
}

void PublicPolicy::onBtnDeleteData() {
    // Takes no callback, unlike the choices above, as no wording on this page depends on the
    // outcome.
    actions_->askToDeleteData();
}

}  // namespace pellow
