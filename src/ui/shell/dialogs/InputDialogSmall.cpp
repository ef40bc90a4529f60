#include <algorithm>

#include "base/Strings.h"
#include "model/Texts.h"
#include "ui/kit/Inputs.h"
#include "ui/shell/dialogs/StandardDialog.h"

namespace pellow {
namespace {

/// Reads one line of text, and stays open until it is acceptable or the player cancels.
class InputDialogSmall : public StandardDialog<InputDialogData> {
    void build() override {
        Node& body = buildCard();
        Node& field = kit::column(body, kit::Gap / 2);
        input_ = &kit::input(field, "InputField", "");
        input_->onChanged.connect(*this, [this](const std::string&) { onInputFieldValueChange(); });
        input_->onSubmit.connect(*this, [this](const std::string&) { onBtnOkClick(); });
        error_ = &kit::label(field, "", kit::TextSize::Small, kit::Red.face);
        kit::buttonRow(body, {{"onBtnCancelClick", Texts::cancel, kit::Red, [this] { OnBtnBack(); }},
                              {"onBtnOkClick", Texts::save, kit::Green, [this] { onBtnOkClick(); }}});
    }

    void Init(const InputDialogData& data) override {
        data_ = data;
        setTitle(data.title);
        input_->setText(data.inputFieldText).setPlaceholder(data.placeHolder).focus();
        card().panel.setX(0);
        popIn();
    }

    void CleanUp() override {
        data_ = {};
        input_->setText("").blur();
        error_->setText("");
    }

    void OnBtnBack() override { answer(data_.onPop); }
    void onInputFieldValueChange() { error_->setText(""); }

    void onBtnOkClick() {
        const std::string text = input_->text();
        if (const std::string error = errorIn(text); !error.empty()) {
            MusicController::playClickEffects();
            error_->setText(error);
            wiggle();
            input_->focus();
        } else {
            answer([&] { data_.onSave(text); });
        }
    }

    std::string errorIn(const std::string& text) const {
        const int length = utf16Length(replaceAll(text, " ", ""));
        if (length < data_.minCharLimit) {
            return replaceAll(Texts::inputDlgMinSizeErrorMsg, "xxx", std::to_string(data_.minCharLimit));
        }
        if (length > data_.maxCharLimit) {
            return replaceAll(Texts::inputDlgMaxSizeErrorMsg, "xxx", std::to_string(data_.maxCharLimit));
        }
        return std::ranges::count(data_.invalidVals, text) > 0 ? Texts::inputDlgInvalidErrorMsg : "";
    }

    void wiggle() {
        shake_.cancel();
        shake_ = tween(card().panel.setX(0)).punchPosition({-30, 0}, 0.5s);
    }

    InputDialogData data_;
    TextInput* input_ = nullptr;
    Text* error_ = nullptr;
    Tween shake_;
};

}  // namespace

void addInputDialog(ScreenRegistry& registry) {
    registry.add<InputDialogSmall>(ScreenType::InputDialogSmall, [] {
        return InputDialogData{"New pack", "Pack name", 3, 12};
    });
}

}  // namespace pellow
