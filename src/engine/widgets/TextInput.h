#pragma once

#include <string>

#include "base/Color.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touchable.h"

namespace pellow {

class Text;

/// A field to type into. It takes the keyboard when it is tapped, and gives it up at Enter or a tap elsewhere.
class TextInput : public Touchable {
public:
    struct Style {
        float textSize = 50;
        Color text;
        Color placeholder;
        float padding = 0;
        /// Wraps long text from the top rather than scroll it sideways.
        bool multiline = false;
    };

    explicit TextInput(Style style) : style_(style) {}

    std::string text() const;
    /// Raises `onChanged` if the text differs.
    TextInput& setText(const std::string& text);
    TextInput& setPlaceholder(const std::string& text);
    /// Shows dots in place of the text.
    TextInput& setMasked(bool masked);
    /// In characters; what is typed beyond it is dropped.
    TextInput& setMaxLength(std::size_t length);

    void focus();
    void blur();
    bool focused() const { return focused_; }

    Signal<const std::string&> onChanged;
    /// Enter was pressed; follows `onEndEdit`.
    Signal<const std::string&> onSubmit;
    Signal<const std::string&> onEndEdit;

private:
    void onCreate() override;
    void onDisable() override { blur(); }
    void layout() override { show(); }
    void insert(const std::string& typed);
    void press(Key key);
    void edit(std::u32string text, std::size_t caret);
    void moveCaretNear(Vec2 world);
    void show();
    Routine blink();

    Style style_;
    std::u32string text_;
    std::size_t caret_ = 0;
    std::size_t maxLength_ = 2000;
    bool masked_ = false;
    bool focused_ = false;
    Text* shown_ = nullptr;
    Text* placeholder_ = nullptr;
    Node* caretMark_ = nullptr;
};

}  // namespace pellow
