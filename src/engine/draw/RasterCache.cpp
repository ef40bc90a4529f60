#include "engine/draw/RasterCache.h"

namespace pellow {
namespace {

constexpr float SmallestGlyph = 8;
constexpr float LargestGlyph = 512;

}  // namespace

void RasterCache::beginFrame(bool exact) {
    exact_ = exact;
    if (!exact) {
        rough_ = false;
        previousSizes_.swap(sizes_);
        sizes_.clear();
    }
    atlas_.trim();
    pictures_.trim();
    if (!exact) {
        shownFrame_ = atlas_.frame();
    }
}

bool RasterCache::atRest(float size) {
    if (exact_) {
        return true;
    }
    if (const auto place = std::ranges::lower_bound(sizes_, size); place == sizes_.end() || *place != size) {
        sizes_.insert(place, size);
    }
    const bool resting = std::ranges::binary_search(previousSizes_, size);
    rough_ = rough_ || !resting;
    return resting;
}

float RasterCache::glyphSize(float pixels, Glyph glyph) {
    if (pixels >= LargestGlyph) {
        return LargestGlyph;
    }
    // A glyph seen for the first time is taken to rest at its size, as a picture is: a screen that has just come in
    // would otherwise rasterise it twice, and the first size of a tween serves as well as a step.
    if (atRest(pixels) || !atlas_.knows(glyph)) {
        return pixels;
    }
    // Two steps for each doubling.
    return std::max(std::exp2(std::ceil(2 * std::log2(pixels)) / 2), SmallestGlyph);
}

std::shared_ptr<const Texture> RasterCache::picture(const Picture& picture, Vec2 pixels, bool grey) {
    // A size worked out from a moving rectangle wavers in its last digits.
    const auto steadied = [](float length) { return std::max(std::round(length * 16), 1.0F) / 16; };
    pixels = {steadied(pixels.x), steadied(pixels.y)};
    if (exact_) {
        return pictures_.exact(picture, pixels, grey);
    }
    auto texture =
        atRest(pixels.x + pixels.y) ? pictures_.soon(picture, pixels, grey) : pictures_.near(picture, pixels, grey);
    rough_ = rough_ || pictures_.busy();
    return texture;
}

std::size_t RasterCache::bytes() const {
    return atlas_.bytes() + pictures_.bytes();
}

}  // namespace pellow
