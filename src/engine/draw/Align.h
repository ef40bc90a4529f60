#pragma once

#include "base/Geometry.h"

namespace pellow {

/// Where something sits inside a rectangle.
enum class Align {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// That place as a fraction of the rectangle, from (0, 0) at the lower left to (1, 1) at the upper right.
constexpr Vec2 alignFraction(Align align) {
    const int index = static_cast<int>(align);
    return Vec2{index % 3, 2 - index / 3} / 2;
}

}  // namespace pellow
