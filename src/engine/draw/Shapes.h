#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/draw/Canvas.h"

namespace pellow {

/// A point on a shape's edge. Moving it by `out` moves the edge outward by one unit.
struct EdgePoint {
    Vec2 at;
    Vec2 out;
};
using Outline = std::vector<EdgePoint>;

/// A cut across a band. Neighbouring rungs are joined; a clear one is where a flat end fades out.
struct Rung {
    EdgePoint left;
    EdgePoint right;
    bool clear = false;
};
using Band = std::vector<Rung>;

/// Where each corner's points begin in a rounded rectangle's outline, anticlockwise from the top right, and the centre
/// of its arc, which is its point where it has no arc.
struct CornerArcs {
    std::array<int, 4> first{};
    std::array<Vec2, 4> centers{};
    /// The least radius of a corner that has an arc, in units.
    float leastRadius = 0;
};

/// The unit vector at an angle in degrees.
Vec2 direction(float degrees);

/// Turns shapes into points, finely enough that curves look smooth at one scale.
class Shapes {
public:
    explicit Shapes(float pixelsPerUnit) : pixelsPerUnit_(pixelsPerUnit) {}

    /// An inset outline has as many points as the plain one.
    Outline roundedRect(const Rect& rect, Corners corners, float inset = 0, CornerArcs* arcs = nullptr) const;
    Outline ellipse(const Rect& bounds) const;
    Outline pie(Vec2 center, float radius, float start, float sweep) const;
    static Outline polygon(std::span<const Vec2> points);

    Band frame(const Rect& rect, Corners corners, float width) const;
    Band arc(Vec2 center, float radius, float start, float sweep, float width, LineCap cap) const;
    Band polyline(std::span<const Vec2> points, float width, LineCap cap) const;

private:
    int stepsFor(float radius, float degrees) const;
    void addStartCap(Band& band, Vec2 point, Vec2 forward, float halfWidth, LineCap cap) const;
    void addEndCap(Band& band, Vec2 point, Vec2 forward, float halfWidth, LineCap cap) const;
    void addJoin(Band& band, Vec2 before, Vec2 point, Vec2 after, float halfWidth) const;

    float pixelsPerUnit_;
};

}  // namespace pellow
