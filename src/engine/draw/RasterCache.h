#pragma once

#include <vector>

#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/PictureCache.h"

namespace pellow {

/// Decides at what size glyphs and pictures are rasterised, and keeps the results.
///
/// A size that was also shown in the frame before is at rest, and is rasterised exactly. Any other may belong to a
/// tween, so something close is stretched instead and the frame counts as rough. So does a frame that goes without
/// a large picture because another thread is still rasterising it.
class RasterCache {
public:
    explicit RasterCache(Fonts& fonts) : atlas_(fonts) {}

    /// An exact frame, such as a screenshot, takes every size to be at rest.
    void beginFrame(bool exact);
    bool frameWasRough() const { return rough_; }

    /// The size to rasterise the glyph at that is shown this many pixels high.
    float glyphSize(float pixels, Glyph glyph);
    const AtlasGlyph& glyph(const GlyphKey& key) { return atlas_.find(key); }
    /// Null while there is nothing to show yet, which is never so in an exact frame.
    std::shared_ptr<const Texture> picture(const Picture& picture, Vec2 pixels, bool grey);

    /// Rasterises every picture again as it is next shown.
    void dropPictures() { pictures_.clear(); }
    /// Lets the glyph pages keep only the glyphs of the last frame that was not exact, and of those after it, where
    /// that takes fewer rows. False when nothing changed.
    bool compactGlyphs() { return atlas_.compact(shownFrame_); }

    /// The memory that the rasterised glyphs and pictures take.
    std::size_t bytes() const;

private:
    bool atRest(float size);

    GlyphAtlas atlas_;
    PictureCache pictures_;
    /// Both are sorted.
    std::vector<float> sizes_;
    std::vector<float> previousSizes_;
    bool exact_ = true;
    bool rough_ = false;
    /// The atlas's number for the last frame that was not exact.
    std::uint64_t shownFrame_ = 0;
};

}  // namespace pellow
