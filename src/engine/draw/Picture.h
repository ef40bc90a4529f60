#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Files.h"
#include "base/Geometry.h"

namespace pellow {

struct Bitmap;

/// A cheap, shared handle to a picture that never changes: a drawing that is rasterised at the size shown, or pixels.
///
/// What cannot be read gives an empty picture, which is false and draws nothing. Nothing here needs a renderer.
class Picture {
public:
    Picture() = default;
    explicit Picture(Bitmap pixels, std::string name = {});

    /// The packaged drawing "pictures/<name>.svg". A missing one is logged as an error.
    static Picture named(std::string_view name);
    /// A PNG, JPEG or SVG file, named after the file without its extension. A PNG stays packed until it is
    /// shown, so holding many costs little.
    ///
    /// These refuse a picture that declares more than `MaxPictureSide` pixels a side, or a file of more than
    /// `MaxFileBytes`, before they unpack it, and log it with its name: the picture is empty, as a missing one is.
    static Picture fromFile(const Path& path);
    /// The contents of a PNG or JPEG file.
    static Picture fromBytes(std::string_view bytes, std::string name = {});
    static Picture fromSvg(std::string svg, std::string name = {});
    /// The size in the header of a PNG or JPEG file, read without unpacking it; nothing for any other file.
    static std::optional<Vec2> declaredSize(std::string_view bytes);

    /// More than any picture that the game shows, and little enough to read at once.
    static constexpr std::size_t MaxFileBytes = 16 << 20;

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Picture&) const = default;

    std::string name() const;
    /// The size in pixels; for a drawing, the size it declares.
    int width() const;
    int height() const;
    Vec2 size() const { return {width(), height()}; }
    /// Whether it stays sharp however large it is shown.
    bool isDrawing() const;

    Bitmap pixels() const;
    Bitmap pixels(int width, int height) const;
    Picture resized(int width, int height) const;
    /// The part inside a rectangle of pixels, measured from the top left.
    Picture cropped(const Rect& area) const;

    /// The contents of a file. These throw std::runtime_error for an empty picture, and saving when it fails.
    std::string encodePng() const;
    std::string encodeJpeg(int quality = 90) const;
    void savePng(const Path& path) const;
    void saveJpeg(const Path& path, int quality = 90) const;

private:
    friend class PictureCache;
    struct Source;

    std::shared_ptr<const Source> source_;
};

}  // namespace pellow
