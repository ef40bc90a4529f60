#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace pellow {

class RecyclingList;

/// Fills its node with a scrolling text of any length. Only the rows in view are laid out, so that the log of a whole
/// run scrolls as lightly as a sentence.
class TextPane : public Component {
public:
    enum class Markup { Plain, Colors };

    /// The placeholder stands in the middle while there is no text.
    explicit TextPane(Markup markup, std::string placeholder = {})
        : markup_(markup), placeholder_(std::move(placeholder)) {}

    /// Shows the text from its top.
    void setText(std::string text);
    const std::string& text() const { return text_; }

private:
    void onCreate() override;

    Markup markup_;
    std::string placeholder_;
    Node* placeholderNode_ = nullptr;
    std::string text_;
    std::vector<std::string> rows_;
    RecyclingList* list_ = nullptr;
};

}  // namespace pellow
