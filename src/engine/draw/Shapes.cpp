/*
 * Turns shapes into points that can be drawn with soft edges. Filled shapes become an outline
 * whose points each carry an outward offset, and strokes become a band of rungs, each with a left
 * and a right edge point. The number of points on a curve comes from its radius in pixels, so a
 * result suits the one scale that was given to Shapes. Arcs and polylines append their rungs
 * strictly from start to end, because neighbours in a band are joined. Angles grow anticlockwise,
 * with y pointing up.
 */
#include "engine/draw/Shapes.h"

#include <array>
#include <limits>

namespace pellow {
namespace {

/// How far, in pixels, a chord may stray from the curve it stands for.
constexpr float Tolerance = 0.1F;
// Bounds the points of a huge or strongly magnified curve, whose chords may then stray further
// than Tolerance.
constexpr int MaxSteps = 360;
/// The furthest that the soft edge reaches out at a sharp corner, in edge widths.
constexpr float MaxMitre = 3;

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Positive when `b` lies anticlockwise of `a`. The winding of a polygon and the side of a join are
// read from this sign.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 leftOf(Vec2 forward) {
    return {-forward.y, forward.x};
}

// A zero vector stays zero instead of being divided by its length, so repeated points do no harm
// to the sums built on it.
Vec2 unit(Vec2 vector) {
    const float length = vector.length();
    return length > 0 ? vector / length : Vec2{};
}

/// Turns a vector by the angle of the unit vector `turn`.
Vec2 turned(Vec2 vector, Vec2 turn) {
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

/// The offset that lies one unit along both normals.
Vec2 mitre(Vec2 a, Vec2 b) {
    // Dividing by 1 + dot makes the result measure one along each unit normal: (1, 0) and (0, 1)
    // give (1, 1). The lower bound prevents a division by zero where an edge doubles back and the
    // normals are opposite.
    return (a + b) / std::max(1 + dot(a, b), 1e-4F);
}

Rung rungAt(Vec2 point, Vec2 left, Vec2 right, float halfWidth) {
    return {{point + left * halfWidth, left}, {point + right * halfWidth, right}};
}

/// The radii anticlockwise from the top right, reduced until neighbours no longer overlap.
std::array<float, 4> fittedRadii(const Rect& rect, Corners corners) {
    std::array radii{corners.topRight, corners.topLeft, corners.bottomLeft, corners.bottomRight};
    for (float& radius : radii) {
        radius = std::max(0.0F, std::min({radius, rect.width, rect.height}));
    }
    // One divisor for all four corners keeps their proportions. With radii of 30 in a rectangle of
    // 100 by 40, the short sides would need 60, so the excess is 1.5 and each radius becomes 20.
    const float excess = std::max({1.0F, std::max(radii[0] + radii[1], radii[2] + radii[3]) / rect.width,
                                   std::max(radii[1] + radii[2], radii[3] + radii[0]) / rect.height});
    for (float& radius : radii) {
        radius /= excess;
    }
    return radii;
}

}  // namespace

Vec2 direction(float degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

// A chord across an angle a strays from its circle by about radius * a * a / 8, which is solved
// here for the angle of one step. A quarter circle with a radius of 20 pixels gives 1.57 * 5 =
// 7.9, so 8 steps. The result is at least 1, and callers divide by it.
int Shapes::stepsFor(float radius, float degrees) const {
    const float steps = radians(std::abs(degrees)) * std::sqrt(radius * pixelsPerUnit_ / (8 * Tolerance));
    return steps > 1 ? static_cast<int>(std::ceil(std::min<float>(steps, MaxSteps))) : 1;
}

Outline Shapes::roundedRect(const Rect& rect, Corners corners, float inset, CornerArcs* arcs) const {
    static constexpr Vec2 Diagonals[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    static constexpr Vec2 FirstNormals[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const auto radii = fittedRadii(rect, corners);
    Outline outline;
    outline.reserve(64);
    if (arcs) {
        arcs->leastRadius = std::numeric_limits<float>::max();
    }
    for (int corner = 0; corner < 4; ++corner) {
        const float radius = std::max(radii[corner] - inset, 0.0F);
        const Vec2 diagonal = Diagonals[corner];
        // While the inset is smaller than the corner's radius, the centre stays where it was and
        // only the radius shrinks. Past that the radius is 0 and the centre is the inset corner
        // itself.
        const Vec2 center = rect.center() + diagonal * (rect.size() / 2) - diagonal * (inset + radius);
        if (arcs) {
            arcs->first[corner] = static_cast<int>(outline.size());
            arcs->centers[corner] = center;
            if (radii[corner] > 0) {
                arcs->leastRadius = std::min(arcs->leastRadius, radius);
            }
        }
        // Counted from the radius before the inset, so that the plain and the inset outline match
        // point for point, as frame() needs. A sharp corner takes 0 steps and still gets one
        // point.
        const int steps = radii[corner] > 0 ? stepsFor(radii[corner], 90) : 0;
        const Vec2 turn = direction(90.0F / static_cast<float>(std::max(steps, 1)));
        Vec2 normal = FirstNormals[corner];
        for (int step = 0; step <= steps; ++step) {
            // Without a radius the diagonal (1, 1) moves both adjoining sides outward by one unit,
            // which a single normal would not.
            outline.push_back({center + normal * radius, radius > 0 ? normal : diagonal});
            normal = turned(normal, turn);
        }
    }
    return outline;
}

Outline Shapes::ellipse(const Rect& bounds) const {
    const Vec2 radii = bounds.size() / 2;
    const Vec2 center = bounds.center();
    const int steps = std::max(stepsFor(std::max(radii.x, radii.y), 360), 8);
    const Vec2 turn = direction(360.0F / static_cast<float>(steps));
    Outline outline(steps);
    Vec2 ray{1, 0};
    for (EdgePoint& point : outline) {
        // The normal of an ellipse is not its ray: each part is weighted with the other axis's
        // radius. Multiplying rather than dividing also copes with a radius of 0.
        point = {center + ray * radii, unit({ray.x * radii.y, ray.y * radii.x})};
        ray = turned(ray, turn);
    }
    return outline;
}

// The centre comes first, then the arc with both of its ends. The sweep may be negative, since
// polygon() finds the winding for itself.
Outline Shapes::pie(Vec2 center, float radius, float start, float sweep) const {
    const int steps = stepsFor(radius, sweep);
    std::vector<Vec2> points{center};
    for (int step = 0; step <= steps; ++step) {
        points.push_back(center + direction(start + sweep * step / steps) * radius);
    }
    return polygon(points);
}

Outline Shapes::polygon(std::span<const Vec2> points) {
    const std::size_t count = points.size();
    float area = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Adds up twice the signed area, positive for anticlockwise points. Then the left of each
        // edge is the inside, and the offsets have to be flipped.
        area += cross(points[i] - points[0], points[(i + 1) % count] - points[0]);
    }
    const float outward = area > 0 ? -1 : 1;
    Outline outline(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = unit(points[i] - points[(i + count - 1) % count]);
        const Vec2 out = unit(points[(i + 1) % count] - points[i]);
        const Vec2 offset = mitre(leftOf(in), leftOf(out)) * outward;
        // Shortens the offset at a sharp corner to MaxMitre: one of length 6 is divided by 2. At a
        // repeated point one edge is zero, and the mitre is simply the other edge's normal.
        outline[i] = {points[i], offset / std::max(1.0F, offset.length() / MaxMitre)};
    }
    return outline;
}

Band Shapes::frame(const Rect& rect, Corners corners, float width) const {
    const Outline outer = roundedRect(rect, corners);
    const Outline inner = roundedRect(rect, corners, width);
    Band band;
    band.reserve(outer.size() + 1);
    for (std::size_t i = 0; i < outer.size(); ++i) {
        // The inner outline's offsets point into the ring, so they are negated to face the hole.
        band.push_back({outer[i], {inner[i].at, -inner[i].out}});
    }
    band.push_back(band.front());
    return band;
}

Band Shapes::arc(Vec2 center, float radius, float start, float sweep, float width, LineCap cap) const {
    const bool closed = std::abs(sweep) >= 360;
    sweep = std::clamp(sweep, -360.0F, 360.0F);
    const float halfWidth = width / 2;
    const float sense = sweep > 0 ? 1 : -1;
    // The outer edge has the largest radius and so needs the most steps. There is at least one, so
    // the first and last rungs are distinct and an open arc gets both caps.
    const int steps = stepsFor(radius + halfWidth, sweep);
    Band band;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 ray = direction(start + sweep * step / steps);
        const Vec2 point = center + ray * radius;
        const Vec2 forward = leftOf(ray) * sense;
        if (step == 0 && !closed) {
            addStartCap(band, point, forward, halfWidth, cap);
        } else if (step == steps && !closed) {
            addEndCap(band, point, forward, halfWidth, cap);
        } else {
            band.push_back(rungAt(point, leftOf(forward), -leftOf(forward), halfWidth));
        }
    }
    return band;
}

Band Shapes::polyline(std::span<const Vec2> points, float width, LineCap cap) const {
    std::vector<Vec2> path;
    path.reserve(points.size());
    for (const Vec2 point : points) {
        // Measured from the last point kept, so that many tiny moves still add up to a new point.
        // It also keeps zero lengths out of the directions below.
        if (path.empty() || (point - path.back()).length() * pixelsPerUnit_ > Tolerance) {
            path.push_back(point);
        }
    }
    Band band;
    if (path.empty() || (path.size() == 1 && cap == LineCap::Flat)) {
        return band;
    }
    const float halfWidth = width / 2;
    const std::size_t last = path.size() - 1;
    // A single point has no direction, so any will do: its two round caps together make a dot.
    addStartCap(band, path[0], last > 0 ? unit(path[1] - path[0]) : Vec2{1, 0}, halfWidth, cap);
    for (std::size_t i = 1; i < last; ++i) {
        addJoin(band, path[i - 1], path[i], path[i + 1], halfWidth);
    }
    addEndCap(band, path[last], last > 0 ? unit(path[last] - path[last - 1]) : Vec2{1, 0}, halfWidth, cap);
    return band;
}

// Builds an end cap that faces backward, then reverses its rungs so that the tip comes first.
// Facing backward also exchanges left and right, hence the swap.
void Shapes::addStartCap(Band& band, Vec2 point, Vec2 forward, float halfWidth, LineCap cap) const {
    const auto first = static_cast<std::ptrdiff_t>(band.size());
    addEndCap(band, point, -forward, halfWidth, cap);
    std::reverse(band.begin() + first, band.end());
    std::for_each(band.begin() + first, band.end(), [](Rung& rung) { std::swap(rung.left, rung.right); });
}

void Shapes::addEndCap(Band& band, Vec2 point, Vec2 forward, float halfWidth, LineCap cap) const {
    const Vec2 left = leftOf(forward);
    if (cap == LineCap::Flat) {
        // The two rungs lie half a pixel before and after the end, so the fade is one pixel long
        // and centred on it.
        const Vec2 halfPixel = forward * (0.5F / pixelsPerUnit_);
        band.push_back(rungAt(point - halfPixel, left, -left, halfWidth));
        band.push_back(rungAt(point + halfPixel, left, -left, halfWidth));
        band.back().clear = true;
        return;
    }
    const int steps = std::max(stepsFor(halfWidth, 90), 2);
    for (int step = 0; step <= steps; ++step) {
        // The sides start straight across the line and swing forward until both meet at the tip,
        // half a width beyond the point.
        const Vec2 turn = direction(90.0F * step / steps);
        band.push_back(rungAt(point, left * turn.x + forward * turn.y, -left * turn.x + forward * turn.y, halfWidth));
    }
}

void Shapes::addJoin(Band& band, Vec2 before, Vec2 point, Vec2 after, float halfWidth) const {
    const Vec2 in = unit(point - before);
    const Vec2 out = unit(after - point);
    const float degrees = std::atan2(cross(in, out), dot(in, out)) / radians(1);
    const Vec2 corner = mitre(leftOf(in), leftOf(out));
    const int steps = stepsFor(halfWidth, degrees);
    // A slight bend needs only one rung, with both sides on the mitre.
    if (steps == 1 && std::abs(degrees) < 30) {
        band.push_back(rungAt(point, corner, -corner, halfWidth));
        return;
    }
    // The inner side pivots on the point where its two edges meet, so that nothing is covered twice. Where the
    // segments are too short to reach that point, both sides sweep round instead.
    const float room = std::min((point - before).length(), (after - point).length());
    // The inner edges meet halfWidth * tan(degrees / 2) along each segment: for a right angle and
    // a half width of 4, that is 4 units from the point. Near a full reversal this distance grows
    // without limit.
    const bool pivots = std::abs(degrees) < 170 && std::abs(dot(corner, in)) * halfWidth <= room;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 left = turned(leftOf(in), direction(degrees * step / steps));
        // A positive angle turns left, which makes the left side the inner one that stays on the
        // corner while the right side sweeps, and the other way round.
        band.push_back(
            rungAt(point, pivots && degrees > 0 ? corner : left, pivots && degrees < 0 ? -corner : -left, halfWidth));
    }
}

}  // namespace pellow
