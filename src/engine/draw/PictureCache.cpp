#include "engine/draw/PictureCache.h"

namespace pellow {
namespace {

constexpr float MaxSide = 2048;
/// Pictures get up to twice the pixels they cover, within this side, so they stay sharp between pixels and when turned.
constexpr float OversampledSide = 512;
/// The least that is rasterised for a picture that is growing from nothing.
constexpr float SmallestStep = 32;

float longSide(Vec2 size) {
    return std::max(size.x, size.y);
}

std::size_t bytesOf(const Texture& texture) {
    return texture.bitmap.pixels.size() * sizeof(Color);
}

}  // namespace

PictureCache::Key PictureCache::keyFor(const Picture& picture, Vec2 pixels, bool grey) {
    const float oversampling = std::clamp(OversampledSide / longSide(pixels), 1.0F, 2.0F);
    Vec2 size = pixels * std::min(oversampling, MaxSide / longSide(pixels));
    if (!picture.isDrawing()) {
        // Pixels are resampled only where the renderer's own filter would skip some of them.
        const auto side = [](float wanted, float shown, float own) {
            return own <= std::min(2 * shown, 2 * MaxSide) ? own : wanted;
        };
        size = {side(size.x, pixels.x, picture.size().x), side(size.y, pixels.y, picture.size().y)};
    }
    const auto whole = [](float length) { return std::max(static_cast<int>(std::lround(length)), 1); };
    return {picture.source_.get(), grey, whole(size.x), whole(size.y)};
}

std::shared_ptr<const Texture> PictureCache::exact(const Picture& picture, Vec2 pixels, bool grey) {
    const Key key = keyFor(picture, pixels, grey);
    auto entry = entries_.find(key);
    if (entry == entries_.end()) {
        auto texture = std::make_shared<Texture>();
        texture->bitmap = picture.pixels(key.width, key.height);
        if (grey) {
            texture->bitmap.makeGrey();
        }
        texture->bitmap.bleedEdges();
        bytes_ += bytesOf(*texture);
        entry = entries_.emplace(key, Entry{picture.source_, std::move(texture)}).first;
    }
    entry->second.lastFrame = frame_;
    return entry->second.texture;
}

std::shared_ptr<const Texture> PictureCache::near(const Picture& picture, Vec2 pixels, bool grey) {
    const Key wanted = keyFor(picture, pixels, grey);
    const auto isSamePicture = [&](Entries::iterator entry) {
        return entry != entries_.end() && entry->first.source == wanted.source && entry->first.grey == grey;
    };
    if (!isSamePicture(entries_.lower_bound({wanted.source, grey, 0, 0}))) {
        // Most pictures first appear at the size they keep.
        return exact(picture, pixels, grey);
    }
    const auto close = entries_.lower_bound({wanted.source, grey, wanted.width * 3 / 4, 0});
    if (isSamePicture(close) && close->first.width <= wanted.width * 5 / 2) {
        close->second.lastFrame = frame_;
        return close->second.texture;
    }
    const float step = std::max(std::exp2(std::ceil(std::log2(longSide(pixels)))), SmallestStep);
    return exact(picture, pixels * (step / longSide(pixels)), grey);
}

void PictureCache::trim() {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        entry = entry->second.source.expired() ? drop(entry) : std::next(entry);
    }
    while (bytes_ > MaxBytes) {
        const auto oldest = std::ranges::min_element(entries_, {}, [](const auto& e) { return e.second.lastFrame; });
        if (oldest->second.lastFrame == frame_) {
            break;
        }
        drop(oldest);
    }
    ++frame_;
}

PictureCache::Entries::iterator PictureCache::drop(Entries::iterator entry) {
    bytes_ -= bytesOf(*entry->second.texture);
    return entries_.erase(entry);
}

}  // namespace pellow
