#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/kit/Look.h"

namespace pellow {

class RecyclingList;

/// Fills its node with a scrolling text of any length. Only the rows in view are laid out, so that the log of a whole
/// run scrolls as lightly as a sentence.
class TextPane : public Component {
public:
    enum class Markup { Plain, Colors };

    /// The placeholder stands in the middle while there is no text. A log or a dump reads at the smallest size, so
    /// that a long row fits; a short list of names may take a larger one.
    explicit TextPane(Markup markup, std::string placeholder = {}, float textSize = kit::TextSize::Caption)
        : markup_(markup), placeholder_(std::move(placeholder)), textSize_(textSize) {}

    /// Shows the text from its top.
    void setText(std::string text);
    const std::string& text() const { return text_; }

private:
    void onCreate() override;

    Markup markup_;
    std::string placeholder_;
    float textSize_;
    Node* placeholderNode_ = nullptr;
    std::string text_;
    std::vector<std::string> rows_;
    RecyclingList* list_ = nullptr;
};

}  // namespace pellow
