/*
 * Asks the player for one line of text and hands it to the caller once it passes the record's
 * limits. Save and the field's own submit take the same path through CheckedInput's accept, and a
 * refusal leaves the dialog open. Cancel answers with onPop instead. The record stays in data_
 * while the dialog is up, because masking and both callbacks read it.
 */
#include "engine/widgets/TextInput.h"
#include "model/Texts.h"
#include "ui/shell/dialogs/CheckedInput.h"
#include "ui/shell/dialogs/StandardDialog.h"

namespace pellow {
namespace {

/// Reads one line of text, and stays open until it is acceptable or the player cancels.
class InputDialogSmall : public StandardDialog<InputDialogData> {
    void build() override {
        Node& body = buildCard();
        input_ = &kit::column(body, kit::Gap / 2).add<CheckedInput>(card().panel);
        input_->field().onChanged.connect(*this, [this](const std::string& text) { maskIfSecret(text); });
        input_->field().onSubmit.connect(*this, [this](const std::string&) { onBtnOkClick(); });
        kit::buttonRow(body, {{"onBtnCancelClick", Texts::cancel, kit::Red, [this] { OnBtnBack(); }},
                              {"onBtnOkClick", Texts::save, kit::Green, [this] { onBtnOkClick(); }}});
    }

    void Init(const InputDialogData& data) override {
        // Stored before the field is filled, since maskIfSecret judges any change of text by this
        // record.
        data_ = data;
        setTitle(data.title);
        input_->field().setPlaceholder(data.placeHolder);
        input_->open({data.minCharLimit, data.maxCharLimit, data.invalidVals}, data.inputFieldText);
        popIn();
    }

    void CleanUp() override {
        data_ = {};
        input_->clear();
    }

    void OnBtnBack() override { answer(data_.onPop); }

    /// What is left of the prompt stays readable.
    void maskIfSecret(const std::string& text) {
        // With a secret prompt of "Enter code", cutting it back to "Enter" leaves it readable, and
        // so does an empty field, while typing "1234" is masked.
        input_->field().setMasked(data_.isSecret && !data_.inputFieldText.starts_with(text));
    }

    void onBtnOkClick() {
        if (input_->accept()) {
            // The text is read inside the callback, before answer closes the dialog.
            answer([this] { data_.onSave(input_->field().text()); });
        } else {
            MusicController::playClickEffects();
        }
    }

    InputDialogData data_;
    CheckedInput* input_ = nullptr;
};

}  // namespace

void addInputDialog(ScreenRegistry& registry) {
    registry.add<InputDialogSmall>(ScreenType::InputDialogSmall, [] {
        return InputDialogData{"New pack", "Pack name", 3, 12};
    });
}

}  // namespace pellow
