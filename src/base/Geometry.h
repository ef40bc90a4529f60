#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pellow {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any two numbers, so that layout code can mix integers and floats.
    template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

constexpr float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

/// An upright rectangle, given by its corner of least x and y and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect around(Vec2 center, Vec2 size) { return between(center - size / 2, center + size / 2); }

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return pointAt({0.5, 0.5}); }
    /// (0, 0) is `min` and (1, 1) is `max`.
    constexpr Vec2 pointAt(Vec2 fraction) const { return min() + size() * fraction; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    constexpr Rect inset(float margin) const {
        return {x + margin, y + margin, width - 2 * margin, height - 2 * margin};
    }
    /// Empty when the two do not meet.
    constexpr Rect intersection(const Rect& other) const {
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(max().x, other.max().x), std::min(max().y, other.max().y)});
    }
    bool operator==(const Rect&) const = default;
};

/// Maps one space into another: the images of the two unit vectors and of the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Transform of(Vec2 position, Vec2 scale, float degrees);

    constexpr Vec2 apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.origin)};
    }
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A transform that flattens everything has no inverse; its answer maps every point to the origin.
    Transform inverse() const;
};

}  // namespace pellow
