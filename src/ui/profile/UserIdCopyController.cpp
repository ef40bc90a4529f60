/*
 * Builds the row once, with the id on a button, a transparent toast stretched over it and an about
 * button beside it. A tap on the id copies it and fades the toast in and out. The label is filled
 * at the end of onCreate and again only by UpdateUserID, so a changed id needs another call to
 * show.
 */
#include "ui/profile/UserIdCopyController.h"

#include "model/Globals.h"
#include "platform/Sharing.h"
#include "ui/kit/Kit.h"
#include "ui/shell/HomeLink.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

// How long the toast stays fully shown: with its fades, 0.5 + 1 + 0.8 = 2.3 seconds in all.
constexpr Seconds remainingTime = 1s;

constexpr auto AboutText =
    "Please keep this User ID for future use. It may be required for data requests or initiating account and data "
    "deletion, even if you uninstall the application.";

}  // namespace

void UserIdCopyController::onCreate() {
    Node& field = kit::grow(kit::well(node(), 32).node().setName("onBtnUserIdClick").setHeight(kit::Target));
    field.add<Button>([this] { onBtnUserIdClick(); });
    const Insets margins{.left = kit::Gap, .right = kit::Gap};
    kit::label(field, "YOUR USER ID", kit::TextSize::Caption, kit::QuietText, Align::MiddleLeft)
        .node()
        .dockTop(40, 10, kit::Gap);
    kit::icon(field, "content_copy", 32, kit::QuietText).node().place(Anchor::TopRight, {-kit::Gap, -14});
    userIdText_ = &kit::label(field, "", kit::TextSize::Caption, kit::TextColor, Align::MiddleLeft);
    userIdText_->node().dockBottom(44, 16, kit::Gap);

    toast_ = &field.spawn<Box>("Toast", kit::Green.edge, 32.0F).node().stretch().setAlpha(0);
    kit::label(*toast_, "Copied to clipboard", kit::TextSize::Small).node().stretch(margins);

    kit::flatButton(
        node(), "onBtnAboutClick", "info_outline", [this] { onBtnAboutClick(); }, kit::QuietText)
        .setSize(60);
    UpdateUserID();
}

// The profile has to be set before this component is created, for onCreate already calls this.
void UserIdCopyController::UpdateUserID() {
    userIdText_->setText(globals().userProfile->userId);
}

void UserIdCopyController::onBtnUserIdClick() {
    MusicController::playClickEffects();
    platform::sharing().copyToClipboard(globals().userProfile->userId);
    // A second tap may come while the toast still fades, and the old tweens would pull against the
    // new ones.
    cancelTweens(*toast_);
    tween(toast_->setAlpha(0)).fadeTo(1, 0.5s).onComplete([this] {
        tween(*toast_).fadeTo(0, 0.8s).delay(remainingTime);
    });
}

void UserIdCopyController::onBtnAboutClick() {
    MusicController::playClickEffects();
    // Hidden until the dialog answers; the callback ignores its bool, so either answer brings the
    // footer back.
    ToogleFooter(false);
    pushScreen(ScreenType::InfoDialogSmall,
               InfoData{"Info", AboutText, Align::MiddleCenter, {*this, [](bool) { ToogleFooter(true); }}});
}

}  // namespace pellow
