/*
 * Turns picture files into bitmaps and back through SDL_image. Reading first takes the declared
 * size from the header by hand; a PNG or JPEG of acceptable size then goes to its decoder, and
 * `toBitmap` copies the decoded surface. Writing goes through `encode`, which gives SDL a stream
 * that appends to a string. An SVG takes its size from the text of its first tag before it is
 * rasterised to the size asked for. Unreadable input is answered with an empty bitmap or no size,
 * while a failed save ends in `throwSdlError`.
 */
#include "engine/sdl/Codecs.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/Library.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/sdl/Sdl.h"

namespace pellow {
namespace {

using Stream = Handle<SDL_RWops, SDL_RWclose>;

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";

/// SDL_image's functions. The library, and the dozen or so libraries of codecs behind it, are opened when a picture is
/// first read or written, not before the game starts.
struct ImageLibrary {
    // `decltype` takes the type of each function without using its symbol. The pointers stay null
    // until the constructor has them filled in.
    decltype(&IMG_isPNG) isPng = nullptr;
    decltype(&IMG_isJPG) isJpg = nullptr;
    decltype(&IMG_LoadPNG_RW) loadPng = nullptr;
    decltype(&IMG_LoadJPG_RW) loadJpg = nullptr;
    decltype(&IMG_LoadSizedSVG_RW) loadSizedSvg = nullptr;
    decltype(&IMG_SavePNG_RW) savePng = nullptr;
    decltype(&IMG_SaveJPG_RW) saveJpg = nullptr;
    /// Why the library or one of its functions is missing; empty when all are there.
    std::string error;

    /// It stays loaded.
    ImageLibrary() {
        decltype(&IMG_Init) init = nullptr;
        error = openLibrary("libSDL2_image-2.0.so.0", {{"IMG_Init", init},
                                                       {"IMG_isPNG", isPng},
                                                       {"IMG_isJPG", isJpg},
                                                       {"IMG_LoadPNG_RW", loadPng},
                                                       {"IMG_LoadJPG_RW", loadJpg},
                                                       {"IMG_LoadSizedSVG_RW", loadSizedSvg},
                                                       {"IMG_SavePNG_RW", savePng},
                                                       {"IMG_SaveJPG_RW", saveJpg}});
        if (!usable()) {
            logWarning("No picture can be read or written: {}", error);
            return;
        }
        // Left to themselves, the decoders start up at their first use, which two threads could reach together.
        init(IMG_INIT_PNG | IMG_INIT_JPG);
    }

    // Holds for the whole table: with one function missing, none of the pointers may be called.
    bool usable() const { return error.empty(); }
};

// The stream reads the caller's bytes in place, so they must outlive it. SDL makes no stream over
// zero bytes and answers null.
Stream streamOver(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

// A null surface, which is how a failed decoding arrives here, gives an empty bitmap.
Bitmap toBitmap(const SurfaceHandle& decoded) {
    const SurfaceHandle surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), BitmapFormat, 0) : nullptr);
    if (!surface) {
        return {};
    }
    Bitmap bitmap(surface->w, surface->h);
    // The format is the same on both sides; the call is there to copy row by row, since the
    // surface may pad its rows and so have another pitch than the bitmap.
    SDL_ConvertPixels(surface->w, surface->h, BitmapFormat, surface->pixels, surface->pitch, BitmapFormat,
                      bitmap.pixels.data(), pitchOf(bitmap));
    return bitmap;
}

/// Collects what `save` writes to a stream.
template <class Save>
std::string encode(const Bitmap& bitmap, Save save) {
    const ImageLibrary& img = usableLibraryTable<ImageLibrary>("Cannot encode a picture without the picture library: ");
    std::string bytes;
    // Freed with SDL_FreeRW rather than SDL_RWclose, because this hand-made stream is given no
    // close function to call.
    const Handle<SDL_RWops, SDL_FreeRW> stream(SDL_AllocRW());
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not bytes; anything less than `count` would
        // count as a failed write.
        return count;
    };
    // Whatever position is asked for, the answer is the end of the string. That is right for a
    // writer that asks where it is, as data is only ever appended.
    stream->seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    const SurfaceHandle surface = viewOf(bitmap);
    if (!surface || save(img, surface.get(), stream.get()) != 0) {
        throwSdlError("Cannot encode a picture");
    }
    return bytes;
}

/// The value of an attribute of an XML tag; empty when there is none.
std::string_view attribute(std::string_view tag, const std::string& name) {
    // A match counts only after a space or control character. In `<svg stroke-width="2"
    // width="10"`, the first `width=` follows a hyphen and is passed over.
    for (std::size_t at = tag.find(name + "="); at != std::string_view::npos; at = tag.find(name + "=", at + 1)) {
        const std::string_view quoted = tag.substr(at + name.size() + 1);
        if (at > 0 && tag[at - 1] <= ' ' && !quoted.empty()) {
            // The value runs to the next quote of the kind that opened it: in `"100px"` that is at
            // 6, so 5 characters are taken. With no closing quote it runs to the end of the tag.
            return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
        }
    }
    return {};
}

// Accepts plain numbers and pixels, so "24px" counts as 24. A text that gives no number compares
// as not greater than 0 and is refused along with zero and negative sizes.
std::optional<Vec2> positiveSize(std::string_view widthText, std::string_view heightText) {
    const auto width = parseFloat(replaceAll(widthText, "px", ""));
    const auto height = parseFloat(replaceAll(heightText, "px", ""));
    return width > 0.0F && height > 0.0F ? std::optional(Vec2{*width, *height}) : std::nullopt;
}

}  // namespace

bool isReadableSize(Vec2 size) {
    return std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= MaxPictureSide;
}

std::optional<Vec2> declaredSize(std::string_view bytes) {
    // Reads a big-endian number: the bytes 04 38 give 1080. Past the end there are fewer bytes or
    // none to read, and none gives 0.
    const auto number = [&](std::size_t at, std::size_t length) {
        std::uint32_t value = 0;
        for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), length)) {
            value = value << 8 | byte;
        }
        return value;
    };
    if (bytes.starts_with(PngSignature) && bytes.substr(12, 4) == "IHDR") {
        // The signature takes 8 bytes, and the chunk's length and type 4 each, which puts the
        // width at 16 and the height at 20.
        return Vec2{number(16, 4), number(20, 4)};
    }
    // A JPEG is a chain of segments, each with a marker and a length, and the size is in the first start of a frame.
    // The markers of the Huffman and arithmetic tables share that range.
    constexpr std::uint32_t Marker = 0xFF;
    constexpr std::uint32_t FirstFrame = 0xC0;
    constexpr std::uint32_t LastFrame = 0xCF;
    constexpr std::array<std::uint32_t, 3> Tables = {0xC4, 0xC8, 0xCC};
    // A segment's length counts its own two bytes but not the marker's two, hence the extra 2:
    // from 2, a length of 16 leads to 20. Even a length of 0 moves on, so the loop ends.
    for (std::size_t at = 2; bytes.starts_with("\xFF\xD8") && at + 4 <= bytes.size(); at += 2 + number(at + 2, 2)) {
        if (number(at, 1) != Marker) {
            return std::nullopt;
        }
        const std::uint32_t marker = number(at + 1, 1);
        if (marker >= FirstFrame && marker <= LastFrame && std::ranges::find(Tables, marker) == Tables.end()) {
            // After marker, length and one byte of precision, the height comes first, at 5, and
            // the width at 7. Both must be there in full.
            return at + 9 <= bytes.size() ? std::optional(Vec2{number(at + 7, 2), number(at + 5, 2)}) : std::nullopt;
        }
    }
    return std::nullopt;
}

Bitmap decodePicture(std::string_view bytes) {
    const ImageLibrary& img = libraryTable<ImageLibrary>();
    const auto size = declaredSize(bytes);
    // The size is checked before decoding, because a file of a few bytes can declare a picture
    // that would take a huge amount of memory.
    if (!img.usable() || !size || !isReadableSize(*size)) {
        return {};
    }
    // These bytes may come from outside, so only the two decoders that are needed ever see them.
    const Stream stream = streamOver(bytes);
    // The test puts the stream back where it was, so the loader, or the JPEG test after it, starts
    // from the first byte.
    if (stream && img.isPng(stream.get())) {
        return toBitmap(SurfaceHandle(img.loadPng(stream.get())));
    }
    if (stream && img.isJpg(stream.get())) {
        return toBitmap(SurfaceHandle(img.loadJpg(stream.get())));
    }
    return {};
}

std::optional<Vec2> pngSize(std::string_view bytes) {
    const auto size = bytes.starts_with(PngSignature) ? declaredSize(bytes) : std::nullopt;
    // A PNG closes with its IEND chunk, whose checksum is constant. A file that was cut short
    // lacks this ending, which shows without decoding; bytes added after it are refused too.
    const bool whole = bytes.ends_with("IEND\xAE\x42\x60\x82");
    return size && whole && isReadableSize(*size) ? size : std::nullopt;
}

std::string pngOf(const Bitmap& bitmap) {
    return encode(bitmap, [](const ImageLibrary& img, SDL_Surface* surface, SDL_RWops* stream) {
        // The 0 tells SDL_image not to close the stream, which belongs to the handle in `encode`.
        return img.savePng(surface, stream, 0);
    });
}

std::string jpegOf(const Bitmap& bitmap, int quality) {
    return encode(bitmap, [&](const ImageLibrary& img, SDL_Surface* surface, SDL_RWops* stream) {
        return img.saveJpg(surface, stream, 0, quality);
    });
}

std::optional<Vec2> svgSize(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    // Stopping at the first `>` keeps the attributes of inner elements out of the search.
    const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
    if (const auto size = positiveSize(attribute(tag, "width"), attribute(tag, "height"))) {
        return size;
    }
    // Commas and spaces may both separate the numbers: "0, 0, 24, 24" leaves empty pieces, and
    // without them four remain, the last two being the width and height.
    auto box = split(replaceAll(attribute(tag, "viewBox"), ",", " "), " ");
    std::erase(box, "");
    return box.size() == 4 ? positiveSize(box[2], box[3]) : std::nullopt;
}

Bitmap rasteriseSvg(std::string_view svg, int width, int height) {
    const auto size = svgSize(svg);
    const ImageLibrary& img = libraryTable<ImageLibrary>();
    if (!size || !isReadableSize(*size) || !isReadableSize(Vec2{width, height}) || !img.usable()) {
        return {};
    }
    // The rasteriser keeps the drawing's shape, so the side that needs the most pixels leads.
    const bool widthLeads = width * size->y >= height * size->x;
    const Stream stream = streamOver(svg);
    // A side of 0 is left for the rasteriser to work out. A 100 by 50 drawing wanted at 200 by 200
    // is led by its height and comes out at 400 by 200, so it covers the request and is then only
    // shrunk.
    const Bitmap bitmap =
        toBitmap(SurfaceHandle(img.loadSizedSvg(stream.get(), widthLeads ? width : 0, widthLeads ? 0 : height)));
    // A side worked out from the other may be rounded up by a pixel. Cutting that off keeps the
    // lines sharp, where resizing would blur the whole picture.
    const bool onlyRoundedUp = !bitmap.empty() && bitmap.width >= width && bitmap.width <= width + 1 &&
                               bitmap.height >= height && bitmap.height <= height + 1;
    return onlyRoundedUp ? bitmap.cropped(0, 0, width, height) : bitmap.resized(width, height);
}

// Drops what SDL keeps for the calling thread, such as its last error message. A thread that SDL
// did not start must call this itself, after its last use of SDL.
void releaseThreadState() {
    SDL_TLSCleanup();
}

}  // namespace pellow
