/*
 * Runs a small dialog that asks for a pack name. onCreate builds the widgets and fills in stand-by
 * texts and callbacks that merely log; a later init replaces them for the real use. OK checks the
 * length, reports the name and slides the panel away, while Cancel reports and slides at once.
 */
#include "ui/designer/InputFieldPanelManager.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "model/Texts.h"
#include "ui/kit/Kit.h"

namespace pellow {

void InputFieldPanelManager::onCreate() {
    const kit::Dialog card = kit::dialog(node(), "");
    card.backdrop.node().setActive(false);
    dialogPanel_ = &card.panel;
    titleText_ = &card.title;
    inputFieldPackName_ = &kit::input(card.body, "inputFieldPackName", "");
    inputFieldPackName_->onChanged.connect(*this, [this](const std::string&) { infoText_->setText(""); });
    infoText_ = &kit::label(card.body, "", kit::TextSize::Small, kit::QuietText);
    kit::buttonRow(card.body, {{"onBtnCancelClick", Texts::cancel, kit::Red, [this] { onBtnCancelClick(); }},
                               {"onBtnOkClick", Texts::ok, kit::Green, [this] { onBtnOkClick(); }}});

    // Has to come after the widgets are built, since init writes to the title and the input field.
    init("Pack Name", "New Pack saved.", "Pack Name", 25, 6, {*this, [] { logInfo("Cancell click"); }},
         {*this, [](const std::string& text) { logInfo("OK click: {}", text); }});
}

void InputFieldPanelManager::init(std::string title, std::string infoMsg, const std::string& placeHolderMsg,
                                  int maxCharLimit, int minCharLimit, Callback<> onCancel,
                                  Callback<const std::string&> onOk) {
    minChLimit_ = minCharLimit;
    infoMsgString_ = std::move(infoMsg);
    cancel_ = std::move(onCancel);
    ok_ = std::move(onOk);
    titleText_->setText(std::move(title));
    inputFieldPackName_->setText("").setMaxLength(maxCharLimit).setPlaceholder(placeHolderMsg);
}

void InputFieldPanelManager::onBtnOkClick() {
    const std::string name = inputFieldPackName_->text();
    // Spaces do not count towards the minimum: with a limit of 6, "ab cd ef" passes and "a b c d"
    // is refused. The callback still gets the name with its spaces.
    if (utf16Length(replaceAll(name, " ", "")) < minChLimit_) {
        infoText_->setText(fmt::format("Pack name should have at least {} characters", minChLimit_));
        // Tilts the panel and lets it spring back, as a sign of refusal.
        tween(dialogPanel_->setRotation(3)).rotateTo(0, 0.3s).ease(Ease::OutElastic);
        return;
    }
    infoText_->setText(infoMsgString_);
    ok_(name);
    // The longer delay leaves time to read the message set above.
    slideOut(0.8s);
}

void InputFieldPanelManager::onBtnCancelClick() {
    cancel_();
    slideOut(0.2s);
}

void InputFieldPanelManager::slideOut(Seconds delay) {
    tween(*dialogPanel_).moveXTo(1600, 0.4s).delay(delay);
}

}  // namespace pellow
