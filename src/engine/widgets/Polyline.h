#pragma once

#include <vector>

#include "engine/draw/Canvas.h"
#include "engine/widgets/Graphic.h"

namespace pellow {

/// A smooth, thick line through points in its node's space.
class Polyline : public Graphic {
public:
    explicit Polyline(Color color = Color::White, float width = 1, LineCap cap = LineCap::Round)
        : Graphic(color), width_(width), cap_(cap) {}

    Polyline& setPoints(std::vector<Vec2> points) { return set(*this, points_, std::move(points)); }
    Polyline& setColor(Color color) { return set(*this, color_, color); }
    Polyline& setWidth(float width) { return set(*this, width_, width); }
    Polyline& setCap(LineCap cap) { return set(*this, cap_, cap); }
    /// Draws each pair of points as a segment of its own. Level and upright ones with flat caps land on whole pixels.
    Polyline& setSegments(bool segments = true) { return set(*this, segments_, segments); }

    const std::vector<Vec2>& points() const { return points_; }
    float width() const { return width_; }

    void draw(Canvas& canvas) const override;

private:
    std::vector<Vec2> points_;
    float width_;
    LineCap cap_;
    bool segments_ = false;
};

/// `count` points along an arc. Degrees run anticlockwise from the x axis, and a negative sweep runs clockwise.
std::vector<Vec2> arcPoints(Vec2 center, float radius, float start, float sweep, int count);

}  // namespace pellow
