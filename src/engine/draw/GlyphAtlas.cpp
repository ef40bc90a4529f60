#include "engine/draw/GlyphAtlas.h"

#include <array>
#include <bit>

namespace pellow {
namespace {

constexpr Color ClearWhite{255, 255, 255, 0};
/// The side of the white square in a page's corner.
constexpr int WhiteCorner = 4;
/// The clear border around each glyph, which keeps its neighbours out of the filter.
constexpr int Padding = 1;
/// Glyphs that leave no mark fill no page, so their number needs a limit of its own.
constexpr std::size_t MaxGlyphs = 30'000;
/// A page's pixels are kept only down to its last row, and grow by at least this many rows at a time.
constexpr int RowsAtATime = 64;
/// Copying a clear row is many times quicker than clearing each pixel of it.
constexpr auto ClearRow = [] {
    std::array<Color, GlyphAtlas::PageSize> row{};
    row.fill(ClearWhite);
    return row;
}();

std::uint32_t idOf(Glyph glyph) {
    return glyph.index * 8U + static_cast<unsigned>(glyph.face);
}

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& key) const {
    std::size_t hash = key.glyph.index * 4U + static_cast<unsigned>(key.glyph.face);
    for (const float part : {key.size, key.spread, key.shift}) {
        hash = hash * 1'000'003 + std::bit_cast<std::uint32_t>(part);
    }
    return hash;
}

const AtlasGlyph& GlyphAtlas::find(const GlyphKey& key) {
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) {
        return known->second;
    }
    comingIn_.insert(idOf(key.glyph));
    return glyphs_.emplace(key, add(key)).first->second;
}

bool GlyphAtlas::knows(Glyph glyph) const {
    return known_.contains(idOf(glyph));
}

void GlyphAtlas::trim() {
    if (pages_.size() > MaxPages || glyphs_.size() > MaxGlyphs) {
        glyphs_.clear();
        known_.clear();
        pages_.clear();
        shelves_.clear();
    } else {
        known_.merge(comingIn_);
    }
    comingIn_.clear();
}

AtlasGlyph GlyphAtlas::add(const GlyphKey& key) {
    const GlyphImage image = fonts_.rasterise(key);
    Bitmap padded(image.bitmap.width + 2 * Padding, image.bitmap.height + 2 * Padding, ClearWhite);
    if (image.bitmap.empty() || padded.width > PageSize || padded.height > PageSize - WhiteCorner) {
        return {};
    }
    padded.paste(image.bitmap, Padding, Padding);
    if (key.glyph.face == Face::Emoji) {
        padded.bleedEdges();
    }

    Shelf& shelf = shelfFor(padded.width, padded.height);
    const Vec2 size{padded.width, padded.height};
    const Vec2 place{shelf.x, shelf.y};
    Texture& page = *pages_.back();
    page.bitmap.paste(padded, shelf.x, shelf.y);
    page.updates.push_back(Rect::between(place, place + size));
    shelf.x += padded.width;

    const Vec2 corner = image.corner - Vec2{Padding, Padding};
    return {pages_.back(), Rect::between(place / PageSize, (place + size) / PageSize),
            Rect::between(corner, corner + size)};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    for (Shelf& shelf : shelves_) {
        if (shelf.x + width <= PageSize && height <= shelf.height && 3 * height >= 2 * shelf.height) {
            return shelf;
        }
    }
    const auto bottom = [&] { return shelves_.back().y + shelves_.back().height; };
    if (shelves_.empty() || bottom() + height > PageSize) {
        addPage();
    }
    // A little room to spare lets slightly taller glyphs share the row.
    Shelf& shelf = shelves_.emplace_back(Shelf{0, bottom(), std::min(height + height / 8, PageSize - bottom())});
    // The row below the shelf is kept too, so that filtering at a glyph's edge only ever meets clear pixels.
    cover(*pages_.back(), shelf.y + shelf.height + 1);
    return shelf;
}

void GlyphAtlas::addPage() {
    auto page = std::make_shared<Texture>();
    page->fullHeight = PageSize;
    // The whole page is reserved at once, so that it never moves as it grows. Only the rows written take memory.
    page->bitmap.pixels.reserve(static_cast<std::size_t>(PageSize) * PageSize);
    cover(*page, WhiteCorner);
    page->bitmap.paste(Bitmap(WhiteCorner, WhiteCorner, Color::White), 0, 0);
    page->hasWhiteCorner = true;
    pages_.push_back(std::move(page));
    shelves_ = {{WhiteCorner, 0, WhiteCorner}};
}

void GlyphAtlas::cover(Texture& page, int rows) {
    Bitmap& bitmap = page.bitmap;
    // The last shelf of a page asks for a row below the page, which is not there to add.
    const int grown = std::min((rows + RowsAtATime - 1) / RowsAtATime * RowsAtATime, PageSize);
    if (grown <= bitmap.height) {
        return;
    }
    for (int row = bitmap.height; row < grown; ++row) {
        bitmap.pixels.insert(bitmap.pixels.end(), ClearRow.begin(), ClearRow.end());
    }
    // A renderer's copy holds nothing below the old rows until it is told of the new ones.
    page.updates.push_back(Rect{0.0F, static_cast<float>(bitmap.height), static_cast<float>(PageSize),
                                static_cast<float>(grown - bitmap.height)});
    bitmap.width = PageSize;
    bitmap.height = grown;
}

std::size_t GlyphAtlas::bytes() const {
    std::size_t bytes = 0;
    for (const auto& page : pages_) {
        bytes += page->bitmap.pixels.size() * sizeof(Color);
    }
    return bytes;
}

}  // namespace pellow
