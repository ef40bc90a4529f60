/*
 * Keeps the typed text as code points with a caret index and mirrors both in a Text node and a
 * blinking box. Typing, keys, clicks and setText all end in edit(), which stores the text, clamps
 * the caret, refreshes the display through show() and raises onChanged if the text differs.
 * Keyboard signals are connected only between focus() and blur(), so an unfocused field ignores
 * typing. onCreate must have run before a method that touches the display, since it spawns the
 * nodes.
 */
#include "engine/widgets/TextInput.h"

#include "base/Strings.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Text.h"

namespace pellow {
namespace {

constexpr float CaretWidth = 4;

}  // namespace

void TextInput::onCreate() {
    const float vertical = style_.multiline ? style_.padding : 0;
    Node& area =
        node().addChild("Area").stretch({style_.padding, vertical, style_.padding, vertical}).setClipping(true);
    const Align align = style_.multiline ? Align::UpperLeft : Align::MiddleLeft;
    // Leaves room at both sides, as the area clips and would cut a caret at the very start or end.
    const Insets caretRoom{.left = CaretWidth, .right = CaretWidth};
    placeholder_ =
        &area.spawn<Text>("Placeholder", "", style_.textSize, style_.placeholder, align).setWrap(style_.multiline);
    placeholder_->node().stretch(caretRoom);
    shown_ = &area.spawn<Text>("Text", "", style_.textSize, style_.text, align).setWrap(style_.multiline).setOverflow();
    shown_->node().stretch(caretRoom);
    // The caret is a child of the text node, so it slides along when show() shifts the text.
    caretMark_ = &shown_->node().spawn<Box>("Caret", style_.text).node();
    caretMark_->setSize({CaretWidth, style_.textSize * 1.1F}).setActive(false);

    onClick.connect(*this, [this] {
        focus();
        moveCaretNear(engine().pointer().position());
    });
    engine().pointer().onPress.connect(*this, [this](Touchable* target) {
        // A press that hits nothing touchable, with a null target, also ends the editing.
        if (target != this) {
            blur();
        }
    });
}

std::string TextInput::text() const {
    return encodeUtf8(text_);
}

TextInput& TextInput::setText(const std::string& text) {
    const std::u32string characters = decodeUtf8(text);
    // Text set by code is taken whole and puts the caret at its end; the length limit and the
    // character filter belong to insert().
    edit(characters, characters.size());
    return *this;
}

TextInput& TextInput::setPlaceholder(const std::string& text) {
    placeholder_->setText(text);
    return *this;
}

TextInput& TextInput::setMasked(bool masked) {
    masked_ = masked;
    show();
    return *this;
}

TextInput& TextInput::setMaxLength(std::size_t length) {
    maxLength_ = length;
    return *this;
}

void TextInput::focus() {
    // A second call must not connect the signals or start the blinking again.
    if (std::exchange(focused_, true)) {
        return;
    }
    engine().keyboard().onText.connect(*this, [this](const std::string& typed) { insert(typed); });
    engine().keyboard().onKey.connect(*this, [this](Key key) { press(key); });
    start(blink());
    show();
}

void TextInput::blur() {
    // The flag falls before onEndEdit is raised, so a listener that calls blur() again does not
    // raise it twice.
    if (!std::exchange(focused_, false)) {
        return;
    }
    engine().keyboard().onText.disconnect(*this);
    engine().keyboard().onKey.disconnect(*this);
    stopRoutines();
    caretMark_->setActive(false);
    onEndEdit.emit(text());
}

Routine TextInput::blink() {
    // Never ends by itself; blur() stops it with stopRoutines().
    for (bool shown = true;; shown = !shown) {
        caretMark_->setActive(shown);
        co_await wait(0.53s);
    }
}

void TextInput::insert(const std::string& typed) {
    std::u32string added = decodeUtf8(typed);
    // The controls of bidirectional text would let a name read as another.
    std::erase_if(added, [this](char32_t character) {
        return (character < U' ' && !(character == U'\n' && style_.multiline)) || isBidiControl(character);
    });
    // The inner minimum keeps the unsigned subtraction from wrapping when the text is already over
    // the limit. With a limit of 10 and 8 characters present, 2 of 5 typed ones are kept; with 12
    // present, none.
    added.resize(std::min(added.size(), maxLength_ - std::min(maxLength_, text_.size())));
    edit(std::u32string(text_).insert(caret_, added), caret_ + added.size());
}

void TextInput::press(Key key) {
    // At the start this equals caret_, so Backspace erases nothing and Left stays put.
    const std::size_t before = caret_ > 0 ? caret_ - 1 : 0;
    switch (key) {
        case Key::Backspace:
            return edit(std::u32string(text_).erase(before, caret_ - before), before);
        case Key::Delete:
            return edit(std::u32string(text_).erase(caret_, 1), caret_);
        case Key::Left:
            return edit(text_, before);
        case Key::Right:
            // May point one past the end; edit() clamps it.
            return edit(text_, caret_ + 1);
        case Key::Up:
        case Key::Home:
            return edit(text_, 0);
        case Key::Down:
        case Key::End:
            return edit(text_, text_.size());
        case Key::Enter:
            blur();
            return onSubmit.emit(text());
    }
}

void TextInput::edit(std::u32string text, std::size_t caret) {
    // Compared before the move, while text_ still holds the old value. The signal comes last, so
    // listeners see the new text and caret.
    const bool differs = text != text_;
    text_ = std::move(text);
    caret_ = std::min(caret, text_.size());
    show();
    if (differs) {
        onChanged.emit(this->text());
    }
}

void TextInput::moveCaretNear(Vec2 world) {
    const Vec2 point = shown_->node().toLocal(world);
    const auto distance = [&](std::size_t index) { return (shown_->caretPosition(index) - point).length(); };
    // Starting at the end gives an empty text index 0 without a search. Distances count in both
    // directions, so a click also finds the right line.
    std::size_t nearest = text_.size();
    for (std::size_t index = 0; index < text_.size(); ++index) {
        nearest = distance(index) < distance(nearest) ? index : nearest;
    }
    edit(text_, nearest);
}

void TextInput::show() {
    // One dot per code point keeps caret indices valid for the masked text.
    shown_->setText(encodeUtf8(masked_ ? std::u32string(text_.size(), U'•') : text_));
    placeholder_->node().setActive(text_.empty());

    // The text slides so that the caret stays in view.
    const Vec2 caret = shown_->caretPosition(focused_ ? caret_ : 0);
    const Rect area = shown_->node().rect();
    caretMark_->setPosition(caret);
    const float below = style_.multiline ? area.y + style_.textSize * 0.6F - caret.y : 0;
    // A caret at x = 130 in an area ending at 100 shifts the text by -30. In a multiline field,
    // one that sinks too near the lower edge lifts the text instead.
    shown_->node().setOffset({std::min(area.max().x - caret.x, 0.0F), std::max(below, 0.0F)});
}

}  // namespace pellow
