#include "engine/widgets/Icon.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/Graphics.h"
#include "engine/draw/TextLayout.h"
#include "engine/scene/Node.h"

namespace pellow {
namespace {

/// How far the middle of a glyph lies above its baseline, as a share of its size.
constexpr float IconMiddle = 0.5F;
constexpr float CharacterMiddle = 0.345F;

}  // namespace

bool Icon::hasMissingGlyph() const {
    return !name_.empty() && !Graphics::instance().fonts().icon(name_);
}

void Icon::draw(Canvas& canvas) const {
    const auto shaped = Graphics::instance().fonts().icon(name_);
    if (!shaped) {
        return;
    }
    const Rect rect = node().rect();
    const float side = size_ > 0 ? size_ : std::min(rect.width, rect.height);
    // Emoji are wider than their size says.
    const float size = side / std::max(shaped->advance, 1.0F);
    const Vec2 middle{shaped->advance / 2, shaped->glyph.face == Face::Icons ? IconMiddle : CharacterMiddle};
    const PlacedGlyph glyph{shaped->glyph, -middle * size, size};
    canvas.glyphs({&glyph, 1}, rect.center(), color_);
}

}  // namespace pellow
