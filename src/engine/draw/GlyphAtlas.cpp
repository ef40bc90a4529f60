#include "engine/draw/GlyphAtlas.h"

#include <algorithm>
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
        known->second.frame = frame_;
        return known->second.glyph;
    }
    comingIn_.insert(idOf(key.glyph));
    return glyphs_.emplace(key, Entry{add(key), frame_}).first->second.glyph;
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
    ++frame_;
}

bool GlyphAtlas::compact(std::uint64_t since) {
    struct Kept {
        Entry* entry;
        /// In pixels of its page, padding included.
        int x, y, width, height;
    };
    std::vector<Kept> kept;
    bool stale = false;
    for (auto& [key, entry] : glyphs_) {
        stale = stale || entry.frame < since;
        if (entry.frame >= since && entry.glyph.page) {
            // A glyph's place and size on its page are whole pixels, and its coordinates those over a power of two.
            const Rect& uv = entry.glyph.uv;
            const auto pixels = [](float share) { return static_cast<int>(std::lround(share * PageSize)); };
            kept.push_back({&entry, pixels(uv.x), pixels(uv.y), pixels(uv.width), pixels(uv.height)});
        }
    }
    if (!stale) {
        return false;
    }
    // The tallest first, so that each shelf is filled by glyphs of about its height.
    std::ranges::stable_sort(kept, std::greater{}, &Kept::height);

    const std::size_t before = bytes();
    std::vector<std::shared_ptr<Texture>> pages = std::move(pages_);
    std::vector<Shelf> shelves = std::move(shelves_);
    pages_.clear();
    shelves_.clear();
    std::vector<AtlasGlyph> placed;
    placed.reserve(kept.size());
    for (const Kept& glyph : kept) {
        const AtlasGlyph& was = glyph.entry->glyph;
        placed.push_back(place(was.page->bitmap, glyph.x, glyph.y, glyph.width, glyph.height, was.box.min()));
    }
    // Anew only for a page's worth of rows or more, which its pixels grow by.
    if (bytes() + static_cast<std::size_t>(RowsAtATime) * PageSize * sizeof(Color) > before) {
        pages_ = std::move(pages);
        shelves_ = std::move(shelves);
        return false;
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        kept[i].entry->glyph = placed[i];
    }
    std::erase_if(glyphs_, [since](const auto& entry) { return entry.second.frame < since; });
    return true;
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
    return place(padded, 0, 0, padded.width, padded.height, image.corner - Vec2{Padding, Padding});
}

AtlasGlyph GlyphAtlas::place(const Bitmap& source, int x, int y, int width, int height, Vec2 corner) {
    Shelf& shelf = shelfFor(width, height);
    const Vec2 size{width, height};
    const Vec2 at{shelf.x, shelf.y};
    Texture& page = *pages_.back();
    for (int row = 0; row < height; ++row) {
        std::copy_n(&source.pixels[static_cast<std::size_t>(y + row) * source.width + x], width,
                    &page.bitmap.at(shelf.x, shelf.y + row));
    }
    page.updates.push_back(Rect::between(at, at + size));
    shelf.x += width;
    return {pages_.back(), Rect::between(at / PageSize, (at + size) / PageSize), Rect::between(corner, corner + size)};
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
