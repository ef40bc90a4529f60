/*
 * Wraps a text field with an error line beneath it and checks the text against the rules given to
 * open. Typing clears the error, and accept runs the check, showing the message and shaking the
 * box on failure.
 */
#include "ui/shell/dialogs/CheckedInput.h"

#include <algorithm>

#include "base/Strings.h"
#include "model/Texts.h"
#include "ui/kit/Inputs.h"

namespace pellow {

void CheckedInput::onCreate() {
    inputField_ = &kit::input(node(), "InputField", "");
    inputField_->onChanged.connect(*this, [this](const std::string&) { onInputFieldValueChange(); });
    errorText_ = &kit::label(node(), "", kit::TextSize::Small, kit::Red.face);
}

void CheckedInput::open(Rules rules, const std::string& text) {
    rules_ = std::move(rules);
    inputField_->setText(text).focus();
    dialogBox_.setX(0);
}

void CheckedInput::clear() {
    inputField_->setText("").blur();
    errorText_->setText("");
}

void CheckedInput::onInputFieldValueChange() {
    errorText_->setText("");
}

bool CheckedInput::accept() {
    const std::string error = errorIn(inputField_->text());
    if (error.empty()) {
        return true;
    }
    errorText_->setText(error);
    shake_.cancel();
    // The box returns to x 0 first, so that repeated failures do not add up to a lasting shift.
    shake_ = tween(dialogBox_.setX(0)).punchPosition({-30, 0}, 0.5s);
    inputField_->focus();
    return false;
}

std::string CheckedInput::errorIn(const std::string& text) const {
    // Spaces do not count towards the limits: "a b c" has length 3.
    const int length = utf16Length(replaceAll(text, " ", ""));
    if (length < rules_.minCharLimit) {
        return replaceAll(Texts::inputDlgMinSizeErrorMsg, "xxx", std::to_string(rules_.minCharLimit));
    }
    if (length > rules_.maxCharLimit) {
        return replaceAll(Texts::inputDlgMaxSizeErrorMsg, "xxx", std::to_string(rules_.maxCharLimit));
    }
    // Forbidden values are compared with the text as typed, spaces and case included.
    return std::ranges::count(rules_.invalidValues, text) > 0 ? Texts::inputDlgInvalidErrorMsg : "";
}

}  // namespace pellow
