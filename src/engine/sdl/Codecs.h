#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "engine/draw/Bitmap.h"

namespace pellow {

/// Reads the contents of a PNG or JPEG file. Anything else, or any file without the picture library, gives an empty
/// bitmap.
Bitmap decodePicture(std::string_view bytes);
/// The size in the header of a PNG file, without unpacking it; nothing unless the file is there to its end.
std::optional<Vec2> pngSize(std::string_view bytes);
/// The contents of a file. These throw std::runtime_error on failure, and without the picture library.
std::string pngOf(const Bitmap& bitmap);
std::string jpegOf(const Bitmap& bitmap, int quality);

/// The size that a drawing declares; nothing when the text is not one.
std::optional<Vec2> svgSize(std::string_view svg);
/// The drawing stretched to this size; clear when it cannot be read.
Bitmap rasteriseSvg(std::string_view svg, int width, int height);

/// Frees what SDL keeps for the calling thread, such as its last error. A thread that SDL did not start calls it before
/// it ends, or that memory is lost.
void releaseThreadState();

}  // namespace pellow
