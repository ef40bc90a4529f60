/*
 * Shapes and lays out text only when someone asks for the result, then keeps it for later queries
 * and for drawing. Setters that affect the layout mark the cache stale, and cache() rebuilds it as
 * a whole at the next use, dropping the old layout and measurement with it. textLayout() also lays
 * out again when the node's size has changed. Colours and the outline are read while drawing, so
 * changing them leaves the cache valid.
 */
#include "engine/widgets/Text.h"

#include "base/Strings.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Graphics.h"
#include "engine/draw/TextLayout.h"
#include "engine/scene/Node.h"

namespace pellow {
namespace {

constexpr float DefaultMinShare = 0.6F;

StyledText styled(const std::string& text, bool rich, float size) {
    return rich ? StyledText::rich(text, size) : StyledText::plain(text);
}

}  // namespace

/// What has been worked out since the text or its settings last changed.
struct Text::Cache {
    ShapedText shaped;
    TextOptions options;
    /// Laid out in `options.box`.
    std::optional<TextLayout> layout;
    /// The room needed at `measuredWidth`. Rows and columns ask for it again and again.
    std::optional<Vec2> measured;
    float measuredWidth = 0;

    Vec2 measure(float width) {
        if (!measured || measuredWidth != width) {
            // Works on a copy, so that the options for the real layout stay as they are. Height 0
            // and overflow keep the text at full size. Only the last width is remembered.
            TextOptions unbounded = options;
            unbounded.box = {width, 0};
            unbounded.overflow = true;
            measured = layOutText(shaped, unbounded).bounds.size();
            measuredWidth = width;
        }
        return *measured;
    }
};

Text::Text(std::string text, float size, Color color, Align align)
    : Graphic(color), text_(std::move(text)), size_(size), align_(align) {}

Text::~Text() = default;

Text::Cache& Text::cache() const {
    if (stale_) {
        cache_ = std::make_unique<Cache>();
        cache_->shaped = ShapedText(Graphics::instance().fonts(), styled(text_, rich_, size_));
        cache_->options = {.size = size_,
                           .minSize = minSize_.value_or(size_ * DefaultMinShare),
                           .align = align_,
                           .lineSpacing = lineSpacing_,
                           .wrap = wrap_,
                           .overflow = overflow_};
        stale_ = false;
    }
    return *cache_;
}

const TextLayout& Text::textLayout() const {
    Cache& known = cache();
    // The test for a missing layout is needed beside the size: in a fresh cache, options.box could
    // already equal the node's size.
    if (const Vec2 box = node().size(); !known.layout || known.options.box != box) {
        known.options.box = box;
        known.layout = layOutText(known.shaped, known.options);
    }
    return *known.layout;
}

std::string Text::plainText() const {
    return rich_ ? encodeUtf8(StyledText::rich(text_, size_).characters) : text_;
}

Vec2 Text::preferredSize() const {
    return cache().measure(0);
}

float Text::preferredHeight(float width) const {
    // Without wrapping the width makes no difference, so 0 shares the measurement that
    // preferredSize() uses.
    return cache().measure(wrap_ ? width : 0).y;
}

float Text::shownSize() const {
    return textLayout().size;
}

int Text::lineCount() const {
    return textLayout().lineCount;
}

Rect Text::textBounds() const {
    const Rect& bounds = textLayout().bounds;
    return Rect::around(bounds.center() + node().rect().min(), bounds.size());
}

Vec2 Text::caretPosition(std::size_t index) const {
    const auto& carets = textLayout().carets;
    // An index past the end takes the last caret. This needs at least one caret, even for empty
    // text, as size() - 1 would wrap around at 0.
    return carets[std::min(index, carets.size() - 1)] + node().rect().min();
}

bool Text::isTruncated() const {
    return textLayout().truncated;
}

bool Text::isClipped() const {
    return !text_.empty() && textLayout().sticksOut;
}

bool Text::hasMissingGlyph() const {
    return std::ranges::any_of(cache().shaped.glyphs, &ShapedGlyph::missing);
}

void Text::draw(Canvas& canvas) const {
    // The bounds are widened by one text size, so that strokes reaching beyond them still count as
    // visible.
    if (text_.empty() || !canvas.shows(textBounds().inset(-size_))) {
        return;
    }
    const auto& glyphs = textLayout().glyphs;
    const Vec2 origin = node().rect().min();
    if (outlineWidth_ > 0) {
        Color outline = outlineColor_;
        // The outline fades with the text: alpha 200 under a text alpha of 128 becomes 100. It is
        // drawn first, so that the letters lie on top.
        outline.a = static_cast<std::uint8_t>(outline.a * color_.a / 255);
        canvas.glyphOutlines(glyphs, origin, outlineWidth_, outline);
    }
    canvas.glyphs(glyphs, origin, color_);
}

}  // namespace pellow
