// The parts of Canvas that paint with textures: pictures and glyphs.
#include "engine/draw/Canvas.h"
#include "engine/draw/Mesher.h"
#include "engine/draw/RasterCache.h"
#include "engine/draw/TextLayout.h"

namespace pellow {
namespace {

/// How much heavier <b> makes a glyph, as a share of its size.
constexpr float BoldSpread = 0.018F;

/// Paints a picture in one or two layers: its colours fade in over a grey copy.
template <class PaintLayer>
void forEachLayer(RasterCache& cache, const Picture& picture, Vec2 pixels, PictureStyle style, PaintLayer paint) {
    // A layer for which the cache returns no texture is skipped.
    const auto paintLayer = [&](bool grey) {
        if (const auto texture = cache.picture(picture, pixels, grey)) {
            paint(texture, style.tint);
        }
    };
    // With a saturation of 0.25 and a tint alpha of 200, the grey copy is painted at 200 and the
    // coloured one over it at 50. At 0 only the grey layer is left, and at 1 only the coloured
    // one.
    if (style.saturation < 1) {
        paintLayer(true);
        style.tint.a = static_cast<std::uint8_t>(style.tint.a * std::max(style.saturation, 0.0F));
    }
    if (style.tint.a != 0) {
        paintLayer(false);
    }
}

/// Where the ray from a rectangle's middle leaves it. Angles are those of a square that was stretched to fit.
Vec2 rimPoint(const Rect& rect, float degrees) {
    // Dividing by the larger component puts the ray's end on the rim of a square reaching from -1
    // to 1, which is then stretched. At 45 degrees it meets the upper right corner whatever the
    // proportions: for a 20 by 10 rectangle, that is (10, 5) from the middle.
    const Vec2 ray = direction(degrees);
    return rect.center() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * rect.size() / 2;
}

}  // namespace

void Canvas::picture(const Picture& picture, const Rect& rect, PictureStyle style) {
    maskedPicture(picture, rect, rect, {}, style);
}

void Canvas::maskedPicture(const Picture& picture, const Rect& rect, const Rect& mask, Corners corners,
                           PictureStyle style) {
    // Only the outline is cut down to the mask. The texture is still laid out over the whole of
    // `rect`, so a mask neither moves nor scales the picture.
    const Rect shown = mask.intersection(rect);
    if (picture && shows(shown)) {
        fillPicture(picture, rect, Shapes(pixelsPerUnit()).roundedRect(shown, corners), shown.center(), style);
    }
}

void Canvas::pictureSector(const Picture& picture, const Rect& rect, float start, float sweep, PictureStyle style) {
    if (std::abs(sweep) >= 360) {
        this->picture(picture, rect, style);
    } else if (picture && sweep != 0 && shows(rect)) {
        // Puts the two angles in ascending order, so that a clockwise sweep can use the same loop.
        const float from = std::min(start, start + sweep);
        const float to = std::max(start, start + sweep);
        std::vector<Vec2> points{rect.center(), rimPoint(rect, from)};
        // Corners lie at 45 degrees and every 90 from there, and the loop starts at the first one
        // past `from`. A sector from 30 to 200 takes in 45 and 135. Without these points the
        // outline would cut straight across the corners.
        for (float corner = std::floor((from + 45) / 90) * 90 + 45; corner < to; corner += 90) {
            points.push_back(rimPoint(rect, corner));
        }
        points.push_back(rimPoint(rect, to));
        fillPicture(picture, rect, Shapes::polygon(points), rect.center(), style);
    }
}

void Canvas::fillPicture(const Picture& picture, const Rect& rect, const std::vector<EdgePoint>& outline, Vec2 hub,
                         PictureStyle style) {
    // Both layers get the same outline and hub, so the coloured copy covers the grey one exactly.
    forEachLayer(cache_, picture, rect.size() * pixelsPerUnit(), style, [&](const auto& texture, Color tint) {
        mesher().fill(outline, hub, {tint, rect, texture});
    });
}

void Canvas::slicedPicture(const Picture& picture, const Rect& rect, float border, PictureStyle style) {
    if (!picture || !shows(rect)) {
        return;
    }
    border = std::min({border, picture.size().x / 2, picture.size().y / 2});
    // The border on screen may shrink further than the one in the picture. For a 40 by 40 picture
    // with a border of 10, a rectangle 12 wide gets edges of 6, which still show a quarter of the
    // picture each.
    const float edge = std::min({border, rect.width / 2, rect.height / 2});
    const Vec2 share{border / picture.size().x, border / picture.size().y};
    const Vec2 cuts[] = {rect.min(), rect.inset(edge).min(), rect.inset(edge).max(), rect.max()};
    const Vec2 samples[] = {{0, 0}, share, Vec2{1, 1} - share, {1, 1}};
    // The texture is asked for at the picture's own size, not that of `rect`, because the border
    // is shown at that scale.
    forEachLayer(cache_, picture, picture.size() * pixelsPerUnit(), style, [&](const auto& texture, Color tint) {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const Rect part = Rect::between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
                // Rows count upwards from the bottom of `rect`, but texture coordinates run down
                // from the top, so row 0 takes the last pair of samples.
                const Rect uv =
                    Rect::between({samples[column].x, samples[2 - row].y}, {samples[column + 1].x, samples[3 - row].y});
                mesher().quad(part, tint, texture, uv);
            }
        }
    });
}

void Canvas::glyphs(std::span<const PlacedGlyph> glyphs, Vec2 origin, Color color) {
    for (const PlacedGlyph& placed : glyphs) {
        Color own = placed.glyph.face == Face::Emoji ? Color::White : placed.color.value_or(color);
        // The opacity of `color` applies to emoji and to glyphs with a colour of their own as
        // well, so that a text fades as a whole.
        own.a = static_cast<std::uint8_t>(color.a * placed.alpha / 255);
        glyph(placed, origin, 0, own);
    }
}

void Canvas::glyphOutlines(std::span<const PlacedGlyph> glyphs, Vec2 origin, float width, Color color) {
    for (const PlacedGlyph& placed : glyphs) {
        if (placed.glyph.face != Face::Emoji) {
            const auto alpha = static_cast<std::uint8_t>(color.a * placed.alpha / 255);
            glyph(placed, origin, width, {color.r, color.g, color.b, alpha});
        }
    }
}

void Canvas::glyph(const PlacedGlyph& placed, Vec2 origin, float spread, Color color) {
    Vec2 pen = origin + placed.position;
    // Tests a box reaching half a size beyond the glyph's square on each side, as parts of a glyph
    // may lie left of or below the pen.
    if (color.a == 0 || !shows(Rect{pen.x, pen.y, placed.size, placed.size}.inset(-placed.size / 2 - spread))) {
        return;
    }
    const Transform& toPixels = state_.toPixels;
    const float shownSize = placed.size * pixelsPerUnit();
    const float rasterSize = cache_.glyphSize(shownSize, placed.glyph);
    // The spread is turned from units into raster pixels. At size 20 with a raster size of 40, a
    // spread of 1 becomes 2 pixels, and bold adds 0.72.
    GlyphKey key{placed.glyph, rasterSize, rasterSize * (spread / placed.size + (placed.bold ? BoldSpread : 0))};

    // At rest, a glyph is copied pixel for pixel: its baseline lies on a row, and it is rasterised for the fraction of
    // a pixel at which it starts. An emoji is a picture, which no fraction moves, so it is rasterised once for all.
    if (rasterSize == shownSize && upright() && toPixels.xAxis.x > 0 && toPixels.xAxis.x == -toPixels.yAxis.y) {
        const Vec2 exact = toPixels.apply(pen);
        // Rounding to a fixed number of steps per pixel limits how many variants of a glyph the
        // cache is asked for. If it rounds up to the next whole pixel, the shift is 0 and the
        // glyph starts there.
        const float x = std::round(exact.x * GlyphKey::Phases) / GlyphKey::Phases;
        key.shift = placed.glyph.face == Face::Emoji ? 0 : x - std::floor(x);
        // The fraction is already in the raster, so the pen moves to the whole pixel. The y
        // difference is reversed because pixels count downwards: at scale 2, a baseline at 20.6
        // goes to 21, which is 0.2 units down.
        pen += Vec2{std::floor(x) - exact.x, exact.y - std::round(exact.y)} / toPixels.xAxis.x;
    }
    const AtlasGlyph& image = cache_.glyph(key);
    if (image.page) {
        // The image's box is in raster pixels. If the cache chose another size than the one shown,
        // this factor stretches the quad to fit.
        const float unitsPerPixel = placed.size / rasterSize;
        mesher().quad(Rect::between(pen + image.box.min() * unitsPerPixel, pen + image.box.max() * unitsPerPixel),
                      color, image.page, image.uv);
    }
}

}  // namespace pellow
