#include "engine/draw/PictureCache.h"

#include <algorithm>

#include "base/Clock.h"
#include "engine/sdl/Codecs.h"

namespace pellow {
namespace {

constexpr float MaxSide = 2048;
/// Pictures get up to twice the pixels they cover, within this side, so they stay sharp between pixels and when turned.
constexpr float OversampledSide = 512;
/// The least that is rasterised for a picture that is growing from nothing.
constexpr float SmallestStep = 32;
/// What the main thread rasterises in one frame: about 3 ms of work, enough for small pictures to show at once.
constexpr int PixelsAFrame = 256 * 256;
constexpr std::size_t MaxJobs = 3;
/// How long a raster stays that a picture shown at another size has left behind, as in a tween that has ended: five
/// seconds, so that one which comes round again finds its sizes. Frames come at a tenth of the full rate while only
/// ambient loops move, so it is timed on the clock too; without one, the frames of five seconds at the full rate.
constexpr Seconds SupersededTime = 5s;
constexpr std::uint64_t SupersededFrames = 300;

float longSide(Vec2 size) {
    return std::max(size.x, size.y);
}

/// Also once a renderer has taken the pixels over.
std::size_t bytesOf(const Texture& texture) {
    return static_cast<std::size_t>(texture.bitmap.width) * texture.bitmap.height * sizeof(Color);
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

Bitmap PictureCache::rasterise(const Picture& picture, const Key& key) {
    Bitmap bitmap = picture.pixels(key.width, key.height);
    if (key.grey) {
        bitmap.makeGrey();
    }
    bitmap.bleedEdges();
    return bitmap;
}

Bitmap PictureCache::rasteriseApart(const Picture& picture, const Key& key) {
    // A damaged file leaves an error behind in the worker's own storage.
    struct Release {
        ~Release() { releaseThreadState(); }
    } release;
    return rasterise(picture, key);
}

std::shared_ptr<const Texture> PictureCache::exact(const Picture& picture, Vec2 pixels, bool grey) {
    const Key key = keyFor(picture, pixels, grey);
    const auto entry = entries_.find(key);
    return use(entry != entries_.end() ? entry : add(picture, key, rasterise(picture, key)));
}

std::shared_ptr<const Texture> PictureCache::soon(const Picture& picture, Vec2 pixels, bool grey) {
    const Key key = keyFor(picture, pixels, grey);
    if (const auto entry = entries_.find(key); entry != entries_.end()) {
        return use(entry);
    }
    const int work = std::max(key.width * key.height, picture.isDrawing() ? 0 : picture.width() * picture.height());
    if (work <= PixelsAFrame - pixelsThisFrame_) {
        pixelsThisFrame_ += work;
        return exact(picture, pixels, grey);
    }
    startJob(picture, key);
    for (int width = key.width;; width /= 2) {
        if (const auto standIn = atLeast(key, width); standIn != entries_.end()) {
            return use(standIn);
        }
        if (width == 0) {
            return nullptr;
        }
    }
}

std::shared_ptr<const Texture> PictureCache::near(const Picture& picture, Vec2 pixels, bool grey) {
    const Key wanted = keyFor(picture, pixels, grey);
    if (atLeast(wanted, 0) == entries_.end()) {
        // Most pictures first appear at the size they keep.
        return soon(picture, pixels, grey);
    }
    const auto close = atLeast(wanted, wanted.width * 3 / 4);
    if (close != entries_.end() && close->first.width <= wanted.width * 5 / 2) {
        return use(close);
    }
    const float step = std::max(std::exp2(std::ceil(std::log2(longSide(pixels)))), SmallestStep);
    return soon(picture, pixels * (step / longSide(pixels)), grey);
}

/// What cannot be started now is asked for again in the next frame, if it is still wanted.
void PictureCache::startJob(const Picture& picture, const Key& key) {
    const auto isSamePicture = [&](const Job& job) { return job.key.source == key.source && job.key.grey == key.grey; };
    if (jobs_.size() < MaxJobs && std::ranges::none_of(jobs_, isSamePicture)) {
        jobs_.push_back({key, picture, std::async(std::launch::async, rasteriseApart, picture, key)});
    }
}

void PictureCache::finishJobs() {
    for (auto job = jobs_.begin(); job != jobs_.end();) {
        if (job->pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            use(add(job->picture, job->key, job->pixels.get()));
            job = jobs_.erase(job);
        } else {
            ++job;
        }
    }
}

PictureCache::Entries::iterator PictureCache::add(const Picture& picture, const Key& key, Bitmap pixels) {
    auto texture = std::make_shared<Texture>();
    texture->bitmap = std::move(pixels);
    texture->canDropPixels = true;
    const auto [entry, isNew] = entries_.emplace(key, Entry{picture.source_, texture});
    bytes_ += isNew ? bytesOf(*texture) : 0;
    return entry;
}

PictureCache::Entries::iterator PictureCache::atLeast(const Key& key, int width) {
    const auto entry = entries_.lower_bound({key.source, key.grey, width, 0});
    const bool found = entry != entries_.end() && entry->first.source == key.source && entry->first.grey == key.grey;
    return found ? entry : entries_.end();
}

std::shared_ptr<const Texture> PictureCache::use(Entries::iterator entry) {
    entry->second.lastFrame = frame_;
    entry->second.lastShown = now_;
    return entry->second.texture;
}

void PictureCache::trim() {
    if (const Clock* clock = Clock::find()) {
        now_ = clock->monotonic();
    }
    finishJobs();
    pixelsThisFrame_ = 0;
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        entry = entry->second.source.expired() ? drop(entry) : std::next(entry);
    }
    dropSuperseded();
    while (bytes_ > MaxBytes) {
        const auto oldest = std::ranges::min_element(entries_, {}, [](const auto& e) { return e.second.lastFrame; });
        if (oldest->second.lastFrame == frame_) {
            break;
        }
        drop(oldest);
    }
    ++frame_;
}

/// The rasters of one picture lie next to each other.
void PictureCache::dropSuperseded() {
    for (auto first = entries_.begin(); first != entries_.end();) {
        auto end = first;
        bool shown = false;
        for (;
             end != entries_.end() && end->first.source == first->first.source && end->first.grey == first->first.grey;
             ++end) {
            shown = shown || end->second.lastFrame == frame_;
        }
        const auto superseded = [this](const Entry& entry) {
            return frame_ - entry.lastFrame > SupersededFrames || now_ - entry.lastShown > SupersededTime;
        };
        while (first != end) {
            first = shown && superseded(first->second) ? drop(first) : std::next(first);
        }
    }
}

void PictureCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

PictureCache::Entries::iterator PictureCache::drop(Entries::iterator entry) {
    bytes_ -= bytesOf(*entry->second.texture);
    return entries_.erase(entry);
}

}  // namespace pellow
