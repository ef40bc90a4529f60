#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace pellow {

class Text;
class TextInput;

/// A dialog's line of text with the reason beneath it why it was refused. Add it to a column.
class CheckedInput : public Component {
public:
    struct Rules {
        /// Spaces do not count towards either limit.
        int minCharLimit = 0;
        int maxCharLimit = 0;
        std::vector<std::string> invalidValues;
    };

    /// `dialogBox` shakes at a refusal.
    explicit CheckedInput(Node& dialogBox) : dialogBox_(dialogBox) {}

    void open(Rules rules, const std::string& text);
    void clear();
    /// Whether the text keeps the rules. If not, the player is shown why and may type on.
    bool accept();

    TextInput& field() const { return *inputField_; }

private:
    void onCreate() override;
    void onInputFieldValueChange();
    std::string errorIn(const std::string& text) const;

    Node& dialogBox_;
    TextInput* inputField_ = nullptr;
    Text* errorText_ = nullptr;
    Rules rules_;
    Tween shake_;
};

}  // namespace pellow
