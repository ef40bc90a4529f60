#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "engine/draw/Picture.h"

namespace pellow {

/// One layer of a layered picture.
struct PictureLayer {
    std::string name;
    /// Empty for a layer that shows nothing.
    Picture sprite;
    /// The layer's centre, in pixels from the bottom left of the whole picture.
    Vec2 position;
    /// Higher is drawn later.
    int order = 0;
};

struct LayeredPicture {
    std::string name;
    std::vector<PictureLayer> layers;
};

/// Rasterises an island's SVG into a layer for each group that begins `<g id="`: the background, the ground, then the
/// other pieces. Throws std::runtime_error for a drawing that cannot be read or has an empty group.
LayeredPicture splitDrawing(const std::string& name, const std::string& svg, int side);

}  // namespace pellow
