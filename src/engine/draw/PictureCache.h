#pragma once

#include <cstdint>
#include <future>
#include <map>

#include "base/Time.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Picture.h"

namespace pellow {

/// Keeps pictures rasterised at the sizes they were last shown, within a budget of memory.
class PictureCache {
public:
    /// What the last frame showed is kept whatever it takes. The renderer holds a copy of everything as well.
    static constexpr std::size_t MaxBytes = 6 << 20;

    /// The picture made for showing at this many pixels, rasterised now if need be.
    std::shared_ptr<const Texture> exact(const Picture& picture, Vec2 pixels, bool grey);
    /// The same, without holding up the frame: what would take long is rasterised on another thread. Until then the
    /// answer is the picture at another size, or null.
    std::shared_ptr<const Texture> soon(const Picture& picture, Vec2 pixels, bool grey);
    /// As `soon`, while the size keeps changing. It rasterises only when none at hand comes close.
    std::shared_ptr<const Texture> near(const Picture& picture, Vec2 pixels, bool grey);
    /// Takes in what other threads have finished. Drops what belongs to pictures that are gone, the other sizes of a
    /// picture that has been shown at one size for a while, and then what was shown longest ago. Call it between
    /// frames.
    void trim();
    /// Forgets every raster, for a renderer that has lost its copies.
    void clear();
    /// Whether a later frame will have a picture that this one had to do without.
    bool busy() const { return !jobs_.empty(); }
    std::size_t bytes() const { return bytes_; }

private:
    struct Key {
        const void* source;
        bool grey;
        int width;
        int height;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        /// Also keeps the source's address from being used again while it is a key.
        std::weak_ptr<const void> source;
        std::shared_ptr<const Texture> texture;
        std::uint64_t lastFrame = 0;
        /// On the clock, where there is one.
        Seconds lastShown{};
    };
    using Entries = std::map<Key, Entry>;
    struct Job {
        Key key;
        Picture picture;
        std::future<Bitmap> pixels;
    };

    static Key keyFor(const Picture& picture, Vec2 pixels, bool grey);
    static Bitmap rasterise(const Picture& picture, const Key& key);
    /// The same, on a thread of its own.
    static Bitmap rasteriseApart(const Picture& picture, const Key& key);
    void startJob(const Picture& picture, const Key& key);
    void finishJobs();
    Entries::iterator add(const Picture& picture, const Key& key, Bitmap pixels);
    /// The smallest raster of the key's picture that is at least this wide; the end when there is none.
    Entries::iterator atLeast(const Key& key, int width);
    std::shared_ptr<const Texture> use(Entries::iterator entry);
    Entries::iterator drop(Entries::iterator entry);
    void dropSuperseded();

    Entries entries_;
    std::vector<Job> jobs_;
    int pixelsThisFrame_ = 0;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    Seconds now_{};
};

}  // namespace pellow
