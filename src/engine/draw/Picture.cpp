/*
 * Keeps a picture as shared, unchanging source data in one of three forms: the text of a drawing,
 * a packed PNG or a bitmap. The factories check the declared size before anything is unpacked, and
 * give an empty handle when they refuse. Pixels are made on request by `pixels`, on which
 * resizing, cropping and encoding all rest, and these give new pictures or bytes without touching
 * the source.
 */
#include "engine/draw/Picture.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Graphics.h"
#include "engine/sdl/Codecs.h"

namespace pellow {

/// The text of a drawing, a packed PNG, or pixels.
struct Picture::Source {
    std::string name;
    int width = 0;
    int height = 0;
    // One of these three is filled, and which one is told by the strings being empty or not. The
    // width and height are set beside them, so asking for the size unpacks nothing.
    std::string svg;
    Bitmap bitmap;
    std::string png;
};

namespace {

Picture loadPackaged(std::string_view name) {
    const auto path = safeJoin(packageDir() / "pictures", std::string(name) + ".svg");
    Picture picture = path ? Picture::fromFile(*path) : Picture{};
    if (!picture) {
        logError("There is no picture named \"{}\"", name);
    }
    return picture;
}

/// Whether a picture of this size may be read; if not, it is logged.
bool isReadable(std::optional<Vec2> declared, std::string_view name) {
    // Data that declares no size passes here and is left to the decoder.
    if (!declared || isReadableSize(*declared)) {
        return true;
    }
    logWarning("The picture {} is left out: it declares {} x {} pixels, and no more than {} a side are read",
               name.empty() ? "that came without a name" : name, declared->x, declared->y, MaxPictureSide);
    return false;
}

Bitmap pixelsToEncode(const Picture& picture) {
    if (!picture) {
        throw std::runtime_error("An empty picture cannot be saved");
    }
    return picture.pixels();
}

}  // namespace

Picture::Picture(Bitmap pixels, std::string name) {
    if (!pixels.empty()) {
        // Values in braces are evaluated from left to right, so the width and height are read
        // before the pixels are moved away.
        source_ = std::make_shared<Source>(Source{std::move(name), pixels.width, pixels.height, {}, std::move(pixels)});
    }
}

Picture Picture::named(std::string_view name) {
    Graphics* graphics = Graphics::find();
    if (!graphics) {
        return loadPackaged(name);
    }
    auto& loaded = graphics->packagedPictures_;
    const auto known = loaded.find(name);
    // A missing picture is remembered as an empty one, so its error is logged once. Without a
    // Graphics there is nowhere to remember it, and each call reads the file again.
    return known != loaded.end() ? known->second : loaded.emplace(name, loadPackaged(name)).first->second;
}

Picture Picture::fromFile(const Path& path) {
    auto bytes = readFile(path, MaxFileBytes);
    if (!bytes) {
        // Reading fails for other reasons as well, so the size is asked about separately; those
        // other failures give an empty picture without a message here.
        if (isLargerThan(path, MaxFileBytes)) {
            logWarning("The picture {} is left out: it holds more than {} bytes", path.string(), MaxFileBytes);
        }
        return {};
    }
    const bool isDrawing = path.extension() == ".svg";
    if (!isReadable(isDrawing ? svgSize(*bytes) : declaredSize(*bytes), path.string())) {
        return {};
    }
    if (isDrawing) {
        return fromSvg(std::move(*bytes), path.stem());
    }
    // Only a PNG stays packed, with the size from its header; other formats are decoded at once.
    const auto size = pngSize(*bytes);
    if (!size) {
        return Picture(decodePicture(*bytes), path.stem());
    }
    Picture picture;
    picture.source_ = std::make_shared<Source>(Source{.name = path.stem(),
                                                      .width = static_cast<int>(size->x),
                                                      .height = static_cast<int>(size->y),
                                                      .png = std::move(*bytes)});
    return picture;
}

Picture Picture::fromBytes(std::string_view bytes, std::string name) {
    return isReadable(declaredSize(bytes), name) ? Picture(decodePicture(bytes), std::move(name)) : Picture();
}

Picture Picture::fromSvg(std::string svg, std::string name) {
    Picture picture;
    if (const auto size = svgSize(svg); size && isReadable(size, name)) {
        // Rounded up, so a drawing of 10.2 x 20 counts as 11 x 20 pixels.
        picture.source_ = std::make_shared<Source>(Source{std::move(name), static_cast<int>(std::ceil(size->x)),
                                                          static_cast<int>(std::ceil(size->y)), std::move(svg)});
    }
    return picture;
}

std::optional<Vec2> Picture::declaredSize(std::string_view bytes) {
    // The namespace is needed: inside the class the plain name means this very method, which would
    // call itself without end.
    return pellow::declaredSize(bytes);
}

std::string Picture::name() const {
    return source_ ? source_->name : std::string();
}

int Picture::width() const {
    return source_ ? source_->width : 0;
}

int Picture::height() const {
    return source_ ? source_->height : 0;
}

bool Picture::isDrawing() const {
    return source_ && !source_->svg.empty();
}

Bitmap Picture::pixels() const {
    return pixels(width(), height());
}

Bitmap Picture::pixels(int width, int height) const {
    if (!source_) {
        return {};
    }
    if (!source_->png.empty()) {
        // The unpacked pixels are not kept, so each call decodes again. A caller that needs them
        // repeatedly should hold on to the bitmap.
        return decodePicture(source_->png).resized(width, height);
    }
    return isDrawing() ? rasteriseSvg(source_->svg, width, height) : source_->bitmap.resized(width, height);
}

Picture Picture::resized(int width, int height) const {
    // The result holds pixels even when this is a drawing, so it no longer stays sharp when
    // enlarged.
    return Picture(pixels(width, height), name());
}

Picture Picture::cropped(const Rect& area) const {
    // Rounds to the nearest pixel, halves away from zero: 2.5 becomes 3. A drawing is cropped at
    // its declared size.
    const auto whole = [](float length) { return static_cast<int>(std::lround(length)); };
    return Picture(pixels().cropped(whole(area.x), whole(area.y), whole(area.width), whole(area.height)), name());
}

std::string Picture::encodePng() const {
    return pngOf(pixelsToEncode(*this));
}

std::string Picture::encodeJpeg(int quality) const {
    return jpegOf(pixelsToEncode(*this), quality);
}

void Picture::savePng(const Path& path) const {
    // Encoding is finished before the file is replaced, so an empty picture throws while the old
    // file is still untouched.
    replaceFile(path, encodePng());
}

void Picture::saveJpeg(const Path& path, int quality) const {
    replaceFile(path, encodeJpeg(quality));
}

}  // namespace pellow
