#pragma once

#include <unordered_map>
#include <unordered_set>

#include "engine/draw/DrawList.h"
#include "engine/draw/Fonts.h"

namespace pellow {

/// Where a rasterised glyph lies. One that leaves no mark has no page.
struct AtlasGlyph {
    std::shared_ptr<const Texture> page;
    Rect uv;
    /// In pixels from the pen, with y up.
    Rect box;
};

/// Packs rasterised glyphs into a few large textures, in rows. A page holds pixels only as far down as its rows reach.
class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;
    static constexpr std::size_t MaxPages = 4;

    explicit GlyphAtlas(Fonts& fonts) : fonts_(fonts) {}

    const AtlasGlyph& find(const GlyphKey& key);
    /// Whether the glyph was rasterised at any size before this frame, since the atlas last started afresh. One that
    /// first came in this frame is new wherever else it comes in the frame.
    bool knows(Glyph glyph) const;
    /// Starts afresh once it has outgrown its pages. Call it between frames.
    void trim();
    /// The frames that `trim` has ended.
    std::uint64_t frame() const { return frame_; }
    /// Keeps only the glyphs found since that frame, packed anew, when that takes fewer rows: those of the tweens that
    /// brought a screen in, and of screens gone, are seldom wanted again, and a page keeps every row its glyphs ever
    /// reached. What it keeps looks as it did. False when it changed nothing.
    bool compact(std::uint64_t since);
    std::size_t pageCount() const { return pages_.size(); }
    /// The memory that the pages' pixels take.
    std::size_t bytes() const;

private:
    struct Shelf {
        int x = 0;
        int y = 0;
        int height = 0;
    };
    struct KeyHash {
        std::size_t operator()(const GlyphKey& key) const;
    };
    struct Entry {
        AtlasGlyph glyph;
        /// When it was last found.
        std::uint64_t frame = 0;
    };

    AtlasGlyph add(const GlyphKey& key);
    /// Puts a padded glyph, the rectangle of `source` at x, y, on a shelf of the last page, adding a page if none has
    /// room.
    AtlasGlyph place(const Bitmap& source, int x, int y, int width, int height, Vec2 corner);
    Shelf& shelfFor(int width, int height);
    void addPage();
    /// Makes the page's pixels reach this many rows down, or to its bottom.
    static void cover(Texture& page, int rows);

    Fonts& fonts_;
    std::unordered_map<GlyphKey, Entry, KeyHash> glyphs_;
    std::unordered_set<std::uint32_t> known_;
    std::unordered_set<std::uint32_t> comingIn_;
    std::vector<std::shared_ptr<Texture>> pages_;
    /// The rows of the last page.
    std::vector<Shelf> shelves_;
    std::uint64_t frame_ = 0;
};

}  // namespace pellow
