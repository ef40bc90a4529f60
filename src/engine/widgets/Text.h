#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/draw/Align.h"
#include "engine/widgets/Graphic.h"

namespace pellow {

struct TextLayout;

/// Shows text in its node, emoji and flags included.
///
/// Text that does not fit the node shrinks down to a minimum size, and then ends in an ellipsis. A node with no width
/// or no height sets no limit in that direction.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, float size = 40, Color color = Color::White,
                  Align align = Align::MiddleCenter);
    ~Text() override;

    Text& setText(std::string text) { return setAndLayOut(text_, std::move(text)); }
    Text& setSize(float size) { return setAndLayOut(size_, size); }
    Text& setColor(Color color) { return set(*this, color_, color); }
    Text& setAlign(Align align) { return setAndLayOut(align_, align); }
    /// Breaks lines at the node's width. Without it, only "\n" breaks a line.
    Text& setWrap(bool wrap = true) { return setAndLayOut(wrap_, wrap); }
    /// The smallest size it may shrink to; 60% of its size unless set.
    Text& setMinSize(float size) { return setAndLayOut(minSize_, size); }
    /// Lets the text stick out of the node rather than shrink or be cut.
    Text& setOverflow(bool overflow = true) { return setAndLayOut(overflow_, overflow); }
    /// Multiplies the distance between lines.
    Text& setLineSpacing(float factor) { return setAndLayOut(lineSpacing_, factor); }
    /// Obeys the tags <b>, <color=#RRGGBB>, <alpha=#AA>, <size=N>, <indent=N> and <nobr>. Never turn it on for text
    /// that players supply.
    Text& setRich(bool rich = true) { return setAndLayOut(rich_, rich); }
    Text& setOutline(float width, Color color) { return set(set(*this, outlineWidth_, width), outlineColor_, color); }

    const std::string& text() const { return text_; }
    /// The text without the tags that it obeys.
    std::string plainText() const;
    float size() const { return size_; }
    Align align() const { return align_; }

    /// The room it needs at its full size, with no line broken but at "\n".
    Vec2 preferredSize() const;
    /// The height it needs at its full size in a node this wide.
    float preferredHeight(float width) const;
    /// The size it is shown at, after shrinking.
    float shownSize() const;
    int lineCount() const;
    /// The rectangle that the lines take up, in the node's space.
    Rect textBounds() const;
    /// The middle of a caret before the code point `index`, in the node's space. Past the end, it follows the text.
    Vec2 caretPosition(std::size_t index) const;

    /// Whether some of the text was dropped for an ellipsis.
    bool isTruncated() const;
    /// Whether the text sticks out of its node.
    bool isClipped() const;
    /// Whether no font has one of its characters, which then shows as a question mark.
    bool hasMissingGlyph() const;

    void draw(Canvas& canvas) const override;

private:
    struct Cache;

    template <class T>
    Text& setAndLayOut(T& field, std::type_identity_t<T> value) {
        if (field != value) {
            stale_ = true;
            layoutChanged();
        }
        return set(*this, field, std::move(value));
    }
    Cache& cache() const;
    const TextLayout& textLayout() const;

    std::string text_;
    float size_;
    Align align_;
    std::optional<float> minSize_;
    float lineSpacing_ = 1;
    bool wrap_ = false;
    bool overflow_ = false;
    bool rich_ = false;
    float outlineWidth_ = 0;
    Color outlineColor_;
    mutable bool stale_ = true;
    mutable std::unique_ptr<Cache> cache_;
};

}  // namespace pellow
