/*
 * Draws points as one connected line or as separate pairs, and computes points along an arc.
 */
#include "engine/widgets/Polyline.h"

#include "engine/draw/Shapes.h"

namespace pellow {

void Polyline::draw(Canvas& canvas) const {
    if (!segments_) {
        canvas.polyline(points_, width_, color_, cap_);
        return;
    }
    // An odd point at the end has no partner and is not drawn.
    for (std::size_t i = 0; i + 1 < points_.size(); i += 2) {
        canvas.line(points_[i], points_[i + 1], width_, color_, cap_);
    }
}

std::vector<Vec2> arcPoints(Vec2 center, float radius, float start, float sweep, int count) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        // Both ends are included: 4 points over 90 degrees lie 30 apart. A single point lands on
        // the start.
        points.push_back(center + direction(start + sweep * i / std::max(count - 1, 1)) * radius);
    }
    return points;
}

}  // namespace pellow
