/*
 * Breaks shaped text into lines, shrinks it until it fits its box, and gives the places of its
 * glyphs and carets. The text is shaped once, and layOutText() sets it anew at each smaller size,
 * since advances are stored as shares of the size. If even the smallest size fails, the lines are
 * cut and end in an ellipsis before they are placed. Lines run downward from the top, with y
 * pointing up.
 */
#include "engine/draw/TextLayout.h"

#include <limits>

namespace pellow {
namespace {

// The proportions of a line, as shares of the size. They put the middle of a capital in the middle of the line.
constexpr float LineHeight = 1.25F;
// The middle of a line is 0.625 below its top, so the baseline lies 0.35 below the middle.
constexpr float Ascent = 0.975F;
/// The part of a line's height that is empty, and so may stick out of the box.
constexpr float Leading = 0.25F;

// The product is rounded down, so sizes fall by at least a whole step: 20, 19, 18.
constexpr float ShrinkStep = 0.96F;
/// Forgives rounding errors when a box was sized to its text.
constexpr float Slack = 0.05F;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

// Points into the ShapedText, which must outlive the layout pass. `x` is counted from the start of
// the line.
struct Item {
    const ShapedGlyph* glyph;
    float x;
};

struct Line {
    std::vector<Item> items;
    /// Without the spaces at its end.
    float width = 0;
    // The largest character scale in the line, which sets its height and baseline.
    float scale = 1;
    /// The index of its first character.
    std::size_t source = 0;
};

/// Sets a text at one size.
class Typesetter {
public:
    Typesetter(const ShapedText& shaped, const TextOptions& options, float size)
        : shaped_(shaped),
          options_(options),
          size_(size),
          maxWidth_(options.box.x > 0 ? options.box.x + Slack : Unlimited),
          maxHeight_(options.box.y > 0 ? options.box.y + Slack : Unlimited) {
        // The bound is inclusive, so that empty text still gets one line and text that ends in a
        // line break gets an empty last one. The functions below count on there being a line.
        for (std::size_t next = 0; next <= shaped.glyphs.size();) {
            next = addLine(next);
        }
    }

    bool fits() const { return !tooHigh() && width() <= maxWidth_; }
    bool brokeWord() const { return brokeWord_; }

    /// Drops what does not fit, and ends the lines that lost something in an ellipsis.
    void truncate() {
        const std::size_t lineCount = lines_.size();
        while (lines_.size() > 1 && tooHigh()) {
            lines_.pop_back();
        }
        for (Line& line : lines_) {
            // A line can be too wide when wrapping is off or when a single glyph exceeds the box.
            // The last line also gets an ellipsis when lines below it were dropped.
            if (line.width > maxWidth_ || (&line == &lines_.back() && lines_.size() < lineCount)) {
                addEllipsis(line);
            }
        }
    }

    TextLayout place() const {
        const Vec2 align = alignFraction(options_.align);
        const Vec2 extent{width(), height()};
        // Without a box size the extent is spread around the origin: a width of 100 with an
        // align.x of 0.5 starts at -50.
        const Vec2 corner = (options_.box - extent) * align;
        TextLayout layout{.bounds = Rect::between(corner, corner + extent),
                          .size = size_,
                          .lineCount = static_cast<int>(lines_.size()),
                          .truncated = truncated_,
                          .sticksOut = !fits()};
        // One more than there are characters, for the caret behind the last.
        layout.carets.resize(shaped_.text.characters.size() + 1);
        float top = corner.y + extent.y;
        for (const Line& line : lines_) {
            placeLine(line, {(options_.box.x - line.width) * align.x, top}, layout);
            top -= heightOf(line) * options_.lineSpacing;
        }
        return layout;
    }

private:
    // Compared by address, so glyphs must be passed by reference and never copied. The ellipsis
    // was shaped from a string of its own, and its source is no index into the text.
    bool isEllipsis(const ShapedGlyph& glyph) const { return &glyph == shaped_.ellipsis.data(); }
    char32_t characterOf(const ShapedGlyph& glyph) const {
        return isEllipsis(glyph) ? U'…' : shaped_.text.characters[glyph.source];
    }
    CharStyle styleOf(const ShapedGlyph& glyph) const {
        return isEllipsis(glyph) ? CharStyle{} : shaped_.text.styles[glyph.source];
    }
    bool isBlank(const ShapedGlyph& glyph) const { return characterOf(glyph) <= U' '; }
    // A carriage return takes no room, so one before a line break does not shift anything.
    float advanceOf(const ShapedGlyph& glyph) const {
        return characterOf(glyph) == U'\r' ? 0 : glyph.advance * size_ * styleOf(glyph).scale;
    }
    float endOf(const Item& item) const { return item.x + advanceOf(*item.glyph); }
    float heightOf(const Line& line) const { return LineHeight * size_ * line.scale; }

    float width() const { return std::ranges::max_element(lines_, {}, &Line::width)->width; }
    // Line spacing applies to every line but the last. Three lines at size 20 with a spacing of
    // 1.2 take 2 * 30 + 25 = 85.
    float height() const {
        float total = heightOf(lines_.back());
        for (std::size_t i = 0; i + 1 < lines_.size(); ++i) {
            total += heightOf(lines_[i]) * options_.lineSpacing;
        }
        return total;
    }
    // At size 20 a single line is 25 high, yet fits a box of 20.
    bool tooHigh() const { return height() - Leading * size_ > maxHeight_; }

    /// Sets one line from the glyph `first`, and gives the glyph that starts the next.
    std::size_t addLine(std::size_t first) {
        const auto& glyphs = shaped_.glyphs;
        Line& line = lines_.emplace_back();
        line.source = first < glyphs.size() ? glyphs[first].source : shaped_.text.characters.size();
        std::size_t breakAt = first;
        std::size_t next = first;
        float x = 0;
        for (; next < glyphs.size() && characterOf(glyphs[next]) != U'\n'; ++next) {
            const ShapedGlyph& glyph = glyphs[next];
            const CharStyle style = styleOf(glyph);
            // The indent is given for the full size and shrinks with the text. As a minimum for x
            // it also indents the lines that a paragraph wraps onto.
            const Item item{&glyph, std::max(x, style.indent * size_ / options_.size)};
            x = endOf(item);
            // Blanks may run past the edge, as they do not count in the width. The first glyph is
            // accepted at any width, or the line would stay empty and the constructor's loop would
            // never advance.
            if (options_.wrap && x > maxWidth_ && !isBlank(glyph) && next > first) {
                brokeWord_ = brokeWord_ || breakAt == first;
                // Goes back to the last break, or cuts the word here if there was none. With
                // glyphs 10 wide in a box of 40, "ab cd" overflows at the d, keeps "ab " and
                // starts the next line at the c.
                line.items.resize((breakAt > first ? breakAt : next) - first);
                measure(line);
                return first + line.items.size();
            }
            line.items.push_back(item);
            if (!style.noBreak && (isBlank(glyph) || characterOf(glyph) == U'-')) {
                breakAt = next + 1;
            }
        }
        measure(line);
        // Steps over the line break, which belongs to no line's items.
        return next + 1;
    }

    void measure(Line& line) const {
        float scale = 0;
        line.width = 0;
        for (const Item& item : line.items) {
            scale = std::max(scale, styleOf(*item.glyph).scale);
            if (!isBlank(*item.glyph)) {
                line.width = endOf(item);
            }
        }
        line.scale = line.items.empty() ? 1 : scale;
    }

    void addEllipsis(Line& line) {
        const ShapedGlyph& ellipsis = shaped_.ellipsis.front();
        auto& items = line.items;
        // Removes blanks too, so that the ellipsis follows a visible glyph. If nothing is left it
        // stands alone at 0, even where it is too wide itself.
        while (!items.empty() &&
               (isBlank(*items.back().glyph) || endOf(items.back()) + advanceOf(ellipsis) > maxWidth_)) {
            items.pop_back();
        }
        items.push_back({&ellipsis, items.empty() ? 0 : endOf(items.back())});
        line.width = endOf(items.back());
        truncated_ = true;
    }

    void placeLine(const Line& line, Vec2 topLeft, TextLayout& layout) const {
        const float baseline = topLeft.y - Ascent * size_ * line.scale;
        const float middle = topLeft.y - heightOf(line) / 2;
        std::size_t caret = line.source;
        float end = 0;
        for (const Item& item : line.items) {
            const ShapedGlyph& glyph = *item.glyph;
            const CharStyle style = styleOf(glyph);
            const float size = size_ * style.scale;
            if (!isBlank(glyph)) {
                layout.glyphs.push_back({glyph.glyph, Vec2{topLeft.x + item.x, baseline} + glyph.offset * size, size,
                                         style.color, style.alpha, style.bold});
            }
            // Characters without a glyph of their own share the place of the next glyph: after
            // sources 0 and 2, carets 1 and 2 coincide.
            for (; caret <= glyph.source; ++caret) {
                layout.carets[caret] = {topLeft.x + item.x, middle};
            }
            end = endOf(item);
        }
        // Later lines overwrite their own carets.
        std::fill(layout.carets.begin() + static_cast<std::ptrdiff_t>(caret), layout.carets.end(),
                  Vec2{topLeft.x + end, middle});
    }

    const ShapedText& shaped_;
    const TextOptions& options_;
    float size_;
    float maxWidth_;
    float maxHeight_;
    std::vector<Line> lines_;
    bool brokeWord_ = false;
    bool truncated_ = false;
};

}  // namespace

// `styled` has been moved from by the time the glyphs are shaped, so they read the member `text`,
// which the class must declare before them.
ShapedText::ShapedText(Fonts& fonts, StyledText styled)
    : text(std::move(styled)), glyphs(fonts.shape(text.characters)), ellipsis(fonts.shape(U"…")) {}

TextLayout layOutText(const ShapedText& shaped, const TextOptions& options) {
    const float minSize = std::max(options.minSize, 1.0F);
    for (float size = options.size;; size = std::max(std::floor(size * ShrinkStep), minSize)) {
        Typesetter typesetter(shaped, options, size);
        // A broken word counts as a failure although the text fits, so a smaller size is tried
        // first.
        if (options.overflow || (typesetter.fits() && !typesetter.brokeWord())) {
            return typesetter.place();
        }
        // Also reached when the starting size is already below the minimum. If only a word was
        // broken, truncate() finds nothing to cut.
        if (!(size > minSize)) {
            typesetter.truncate();
            return typesetter.place();
        }
    }
}

}  // namespace pellow
