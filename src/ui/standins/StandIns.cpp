/*
 * Shows the local platform's requests as sheets on one layer under the engine's persistent node,
 * so that they do not belong to a scene. An ad, a sign-in, a share or a question gets a new child
 * node, and the actions that end it come from `closing`, which takes the node away and then
 * answers. The back key is given such an action as well, so a sheet can be left without its
 * buttons. Toasts work apart from this: one at a time, each removed by a routine.
 */
#include "ui/standins/StandIns.h"

#include "base/Strings.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Engine.h"
#include "platform/local/LocalPlatform.h"
#include "ui/kit/Inputs.h"
#include "ui/standins/StandInAd.h"

namespace pellow {
namespace {

constexpr Seconds ToastTime = 3s;
constexpr std::size_t LongestAccountName = 40;
constexpr std::size_t AccountsInView = 4;

/// An action that takes the sheet away and then answers, once.
kit::Action closing(Node& sheet, kit::Action answer) {
    // A sheet's buttons and its back key may hold separate actions. The first one to run dooms the
    // sheet, and the others then do nothing, so the caller gets one answer.
    return [&sheet, answer = std::move(answer)] {
        if (!sheet.doomed()) {
            sheet.destroy();
            answer();
        }
    };
}

void smallPrint(Node& parent, std::string text) {
    kit::paragraph(parent, std::move(text), kit::TextSize::Caption, kit::QuietText, Align::MiddleCenter, 160);
}

Routine removeLater(Node* toast) {
    co_await waitRealtime(ToastTime);
    toast->destroy();
}

}  // namespace

// `banner_` is made from `layer_`, so the header has to declare `layer_` first. Registering comes
// last, when both are ready for the platform's calls.
StandIns::StandIns()
    : layer_(engine().persistent().addChild("StandIns").stretch()),
      banner_(layer_.addChild("Banner").dockBottom(kit::BannerHeight)) {
    StandInAd::buildBanner(*banner_);
    platform::LocalPlatform::instance().setPresenter(*this);
}

void StandIns::setBannerVisible(bool visible) {
    if (banner_) {
        banner_->setActive(visible);
    }
}

void StandIns::showAd(const FullScreenAd& ad, Callback<> closed) {
    Node& sheet = layer_.addChild("Ad").stretch();
    const kit::Action close = closing(sheet, closed);
    sheet.add<StandInAd>(ad, close);
    engine().keyboard().interceptBack(sheet, close);
}

void StandIns::chooseAccount(const std::string& provider, const std::vector<std::string>& names,
                             Callback<std::optional<std::string>> chosen) {
    Node& sheet = layer_.addChild("AccountChooser").stretch();
    // Makes an action and does not run it, which is why `create` needs the second pair of
    // brackets. No name stands for a cancelled sign-in.
    const auto choose = [&sheet, chosen](std::optional<std::string> name) {
        return closing(sheet, [chosen, name] { chosen(name); });
    };
    const kit::Dialog dialog = kit::dialog(sheet, provider + " sign-in");
    kit::closeButton(dialog, "cancelSignIn", choose(std::nullopt));
    engine().keyboard().interceptBack(sheet, choose(std::nullopt));

    if (!names.empty()) {
        // The list is as high as its names, up to four rows: two names take two rows, nine take
        // four and scroll.
        const auto rowsInView = static_cast<float>(std::min(names.size(), AccountsInView));
        Node& accounts = kit::scrollColumn(kit::well(dialog.body).node().setHeight(kit::RowHeight * rowsInView), 0, {});
        for (const std::string& name : names) {
            kit::linkRow(accounts, "account", "account_circle", name, choose(name));
        }
    }
    TextInput& field = kit::input(dialog.body, "accountName", "Name a new account").setMaxLength(LongestAccountName);
    // Submitting the field comes here without the button, so a blank name has to be refused here
    // too. The name is answered without its outer spaces.
    const auto create = [&field, choose] {
        if (const std::string name = trim(field.text()); !name.empty()) {
            choose(name)();
        }
    };
    kit::ExButton& confirm = kit::button(dialog.body, "createAccount", "Sign in", kit::Green, create);
    // The field starts empty, and `onChanged` reports only later edits.
    confirm.setInteractable(false);
    field.onChanged.connect(sheet,
                            [&confirm](const std::string& text) { confirm.setInteractable(!trim(text).empty()); });
    field.onSubmit.connect(sheet, [create](const std::string&) { create(); });
    field.focus();
    smallPrint(dialog.body, "This is a stand-in.\nIts accounts exist only on this computer.");
}

void StandIns::showShareSheet(const platform::SharedItem& item) {
    Node& sheet = layer_.addChild("ShareSheet").stretch();
    const kit::Action close = closing(sheet, [] {});
    const kit::Dialog dialog = kit::dialog(sheet, "Share");
    engine().keyboard().interceptBack(sheet, close);

    // An item without a file gets an empty picture, and the preview is left out.
    if (const Picture picture = item.file.empty() ? Picture() : Picture::fromFile(item.file)) {
        dialog.body.spawn<Image>("Preview", picture).setRadius(kit::Gap).node().setHeight(520);
    }
    if (!item.text.empty()) {
        kit::paragraph(dialog.body, item.text, kit::TextSize::Small, kit::TextColor, Align::MiddleCenter, 300);
    }
    smallPrint(dialog.body, "This is a stand-in for a share sheet." +
                                (item.file.empty() ? "" : "\nThe file is saved as\n" + item.file.string()));
    // The action keeps its own copy of the text, since `item` is a reference that may be gone when
    // the button is pressed.
    const auto copy = [this, text = item.text] {
        engine().keyboard().setClipboard(text);
        toast("Copied to the clipboard");
    };
    const auto buttons = kit::buttonRow(
        dialog.body, {{"copyShare", "Copy text", kit::Blue, copy}, {"closeShare", "Done", kit::Green, close}});
    // The copy button is the first of the row, and is hidden when there is no text to copy.
    buttons.front()->node().setActive(!item.text.empty());
}

void StandIns::ask(const Question& question, Callback<bool> answered) {
    Node& sheet = layer_.addChild("Question").stretch();
    const kit::Action yes = closing(sheet, [answered] { answered(true); });
    const kit::Action no = closing(sheet, [answered] { answered(false); });
    const kit::Dialog dialog = kit::dialog(sheet, question.title);
    engine().keyboard().interceptBack(sheet, no);

    kit::paragraph(dialog.body, question.text, kit::TextSize::Body, kit::TextColor, Align::MiddleCenter, 700);
    const auto buttons = kit::buttonRow(
        dialog.body, {{"answerNo", question.no, kit::Red, no}, {"answerYes", question.yes, kit::Green, yes}});
    // A question without a word for "no" shows only the other button, while the back key still
    // answers false.
    buttons.front()->node().setActive(!question.no.empty());
}

void StandIns::toast(const std::string& text) {
    // A new toast replaces the one on show. The weak reference is empty once a toast has removed
    // itself.
    if (toast_) {
        toast_->destroy();
    }
    Node& toast = kit::column(layer_, 0, Insets::all(36)).setName("Toast").setWidth(kit::DialogWidth);
    toast.place(Anchor::Bottom, {0, kit::TabBarHeight + kit::Margin})
        .add<Box>(kit::WellColor, kit::Corner)
        .setOutline(4, kit::CardEdge);
    kit::paragraph(toast, text, kit::TextSize::Small, kit::TextColor, Align::MiddleCenter, 300);
    // Started on the toast's own node, because `removeLater` holds a plain pointer to it and must
    // not outlive it.
    startRoutine(toast, removeLater(&toast));
    toast_ = toast;
}

}  // namespace pellow
