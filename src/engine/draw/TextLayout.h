#pragma once

#include "engine/draw/Align.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Markup.h"

namespace pellow {

/// A glyph where it is to be drawn: `position` is the start of its baseline.
struct PlacedGlyph {
    Glyph glyph;
    Vec2 position;
    float size = 0;
    /// Replaces the colour of the text.
    std::optional<Color> color;
    std::uint8_t alpha = 255;
    bool bold = false;
};

/// A text turned into glyphs. That is the costly step, and holds for every size and box.
struct ShapedText {
    StyledText text;
    std::vector<ShapedGlyph> glyphs;
    std::vector<ShapedGlyph> ellipsis;

    ShapedText() = default;
    ShapedText(Fonts& fonts, StyledText styled);
};

struct TextOptions {
    /// A side that is zero sets no limit.
    Vec2 box;
    float size = 40;
    float minSize = 40;
    Align align = Align::UpperLeft;
    float lineSpacing = 1;
    bool wrap = false;
    /// Neither shrinks nor cuts what does not fit.
    bool overflow = false;
};

/// A text set in a box, in canvas units from the box's lower left corner. It does not depend on the window.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// The middle of the caret before each character, and after the last.
    std::vector<Vec2> carets;
    Rect bounds;
    /// The size after shrinking.
    float size = 0;
    int lineCount = 0;
    bool truncated = false;
    bool sticksOut = false;
};

TextLayout layOutText(const ShapedText& shaped, const TextOptions& options);

}  // namespace pellow
