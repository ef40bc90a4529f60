/*
 * Builds, inverts and measures transforms through the images of their two axes.
 */
#include "base/Geometry.h"

namespace pellow {

Transform Transform::of(Vec2 position, Vec2 scale, float degrees) {
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const Vec2 direction{std::cos(radians(degrees)), std::sin(radians(degrees))};
    return {direction * scale.x, Vec2{-direction.y, direction.x} * scale.y, position};
}

Rect Transform::bounds(const Rect& rect) const {
    // Absolute values keep mirrored or turned axes from cancelling out in the size.
    const Vec2 size{std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                    std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)};
    return Rect::around(apply(rect.center()), size);
}

Transform Transform::inverse() const {
    const float area = determinant();
    if (area == 0) {
        return {{}, {}, {}};
    }
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
    // The origin is still zero here, so apply uses only the inverted axes; afterwards the old
    // origin maps to zero.
    inverse.origin = -inverse.apply(origin);
    return inverse;
}

}  // namespace pellow
