#pragma once

#include <vector>

#include "base/Color.h"

namespace pellow {

/// Pixels in memory with straight alpha, row by row from the top left.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Color::Clear);

    bool empty() const { return pixels.empty(); }
    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Resampled smoothly, up or down.
    Bitmap resized(int newWidth, int newHeight) const;
    /// The part of that rectangle which lies inside the bitmap.
    Bitmap cropped(int x, int y, int cropWidth, int cropHeight) const;
    /// Replaces pixels with those of `other`, which must fit.
    void paste(const Bitmap& other, int x, int y);

    void makeGrey();
    /// Turns colours that were multiplied by their alpha into straight ones.
    void unpremultiply();
    /// Gives clear pixels the colour of a visible neighbour, so that filtering draws no dark rim around shapes.
    void bleedEdges();
};

}  // namespace pellow
