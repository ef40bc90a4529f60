#include "engine/sdl/Codecs.h"

#include <SDL_image.h>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/sdl/Sdl.h"

namespace pellow {
namespace {

using Stream = Handle<SDL_RWops, SDL_RWclose>;

Stream streamOver(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

Bitmap toBitmap(const SurfaceHandle& decoded) {
    const SurfaceHandle surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), BitmapFormat, 0) : nullptr);
    if (!surface) {
        return {};
    }
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, BitmapFormat, surface->pixels, surface->pitch, BitmapFormat,
                      bitmap.pixels.data(), pitchOf(bitmap));
    return bitmap;
}

/// Collects what `save` writes to a stream.
template <class Save>
std::string encode(const Bitmap& bitmap, Save save) {
    std::string bytes;
    const Handle<SDL_RWops, SDL_FreeRW> stream(SDL_AllocRW());
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    const SurfaceHandle surface = viewOf(bitmap);
    if (!surface || save(surface.get(), stream.get()) != 0) {
        throwSdlError("Cannot encode a picture");
    }
    return bytes;
}

/// The value of an attribute of an XML tag; empty when there is none.
std::string_view attribute(std::string_view tag, const std::string& name) {
    for (std::size_t at = tag.find(name + "="); at != std::string_view::npos; at = tag.find(name + "=", at + 1)) {
        const std::string_view quoted = tag.substr(at + name.size() + 1);
        if (at > 0 && tag[at - 1] <= ' ' && !quoted.empty()) {
            return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
        }
    }
    return {};
}

std::optional<Vec2> positiveSize(std::string_view widthText, std::string_view heightText) {
    const auto width = parseFloat(replaceAll(widthText, "px", ""));
    const auto height = parseFloat(replaceAll(heightText, "px", ""));
    return width > 0.0F && height > 0.0F ? std::optional(Vec2{*width, *height}) : std::nullopt;
}

}  // namespace

Bitmap decodePicture(std::string_view bytes) {
    // Left to themselves, the decoders start up at their first use, which two threads could reach together.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // These bytes may come from outside, so only the two decoders that are needed ever see them.
    const Stream stream = streamOver(bytes);
    if (stream && IMG_isPNG(stream.get())) {
        return toBitmap(SurfaceHandle(IMG_LoadPNG_RW(stream.get())));
    }
    if (stream && IMG_isJPG(stream.get())) {
        return toBitmap(SurfaceHandle(IMG_LoadJPG_RW(stream.get())));
    }
    return {};
}

std::optional<Vec2> pngSize(std::string_view bytes) {
    constexpr int SizeOffset = 16;
    constexpr Uint32 MaxSide = 1 << 14;
    const Stream stream = streamOver(bytes);
    if (!stream || !IMG_isPNG(stream.get()) || !bytes.ends_with("IEND\xAE\x42\x60\x82")) {
        return std::nullopt;
    }
    SDL_RWseek(stream.get(), SizeOffset, RW_SEEK_SET);
    const Uint32 width = SDL_ReadBE32(stream.get());
    const Uint32 height = SDL_ReadBE32(stream.get());
    const bool sound = std::min(width, height) > 0 && std::max(width, height) <= MaxSide;
    return sound ? std::optional(Vec2{width, height}) : std::nullopt;
}

std::string pngOf(const Bitmap& bitmap) {
    return encode(bitmap, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string jpegOf(const Bitmap& bitmap, int quality) {
    return encode(bitmap,
                  [&](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

std::optional<Vec2> svgSize(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
    if (const auto size = positiveSize(attribute(tag, "width"), attribute(tag, "height"))) {
        return size;
    }
    auto box = split(replaceAll(attribute(tag, "viewBox"), ",", " "), " ");
    std::erase(box, "");
    return box.size() == 4 ? positiveSize(box[2], box[3]) : std::nullopt;
}

Bitmap rasteriseSvg(std::string_view svg, int width, int height) {
    const auto size = svgSize(svg);
    if (!size || width <= 0 || height <= 0) {
        return {};
    }
    // The rasteriser keeps the drawing's shape, so the side that needs the most pixels leads.
    const bool widthLeads = width * size->y >= height * size->x;
    const Stream stream = streamOver(svg);
    const Bitmap bitmap =
        toBitmap(SurfaceHandle(IMG_LoadSizedSVG_RW(stream.get(), widthLeads ? width : 0, widthLeads ? 0 : height)));
    const bool onlyRoundedUp = !bitmap.empty() && bitmap.width >= width && bitmap.width <= width + 1 &&
                               bitmap.height >= height && bitmap.height <= height + 1;
    return onlyRoundedUp ? bitmap.cropped(0, 0, width, height) : bitmap.resized(width, height);
}

void releaseThreadState() {
    SDL_TLSCleanup();
}

}  // namespace pellow
