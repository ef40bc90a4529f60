#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "engine/draw/Bitmap.h"

namespace pellow {

/// The longest side of a picture that is read: more than the game draws at any size of window. A few kilobytes of file
/// can declare a picture that fills the memory, so every reader checks the size that a file declares before it unpacks
/// a pixel.
constexpr int MaxPictureSide = 4096;
/// Whether a picture of this size may be read.
bool isReadableSize(Vec2 size);
/// The size in the header of a PNG or JPEG file, without unpacking it; nothing for any other file.
std::optional<Vec2> declaredSize(std::string_view bytes);

/// Reads the contents of a PNG or JPEG file. Anything else, a size that is not readable, or any file without the
/// picture library, gives an empty bitmap.
Bitmap decodePicture(std::string_view bytes);
/// The size in the header of a PNG file, without unpacking it; nothing unless the file is there to its end and its
/// size is readable.
std::optional<Vec2> pngSize(std::string_view bytes);
/// The contents of a file. These throw std::runtime_error on failure, and without the picture library.
std::string pngOf(const Bitmap& bitmap);
std::string jpegOf(const Bitmap& bitmap, int quality);

/// The size that a drawing declares; nothing when the text is not one.
std::optional<Vec2> svgSize(std::string_view svg);
/// The drawing stretched to this size; clear when it cannot be read, or either size is not readable.
Bitmap rasteriseSvg(std::string_view svg, int width, int height);

/// Frees what SDL keeps for the calling thread, such as its last error. A thread that SDL did not start calls it before
/// it ends, or that memory is lost.
void releaseThreadState();

}  // namespace pellow
