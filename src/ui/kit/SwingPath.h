#pragma once

#include <vector>

#include "base/Geometry.h"

namespace pellow::kit {

/// The way of a badge that swings from right to left: points on y = x * x, one `div`th apart and mirrored in the y
/// axis. The innermost lie `originX + 1` such steps from it.
inline std::vector<Vec2> swingPath(float originX, int totalPoints, float div) {
    std::vector<Vec2> path;
    for (int step = 1; step <= totalPoints / 2; ++step) {
        const float x = (originX + static_cast<float>(step)) / div;
        path.insert(path.begin(), {x, x * x});
        path.push_back({-x, x * x});
    }
    return path;
}

}  // namespace pellow::kit
