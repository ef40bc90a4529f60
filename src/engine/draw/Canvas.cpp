/*
 * Turns shapes given in a node's space into outlines and bands, and has a Mesher add them to the
 * draw list. Drawing methods first drop what shows() says can't be seen, then widen hairlines or
 * snap to pixels where that applies, and simpler shapes are often passed on to more general
 * methods. Transform, opacity and clip sit together in state_, which Saved copies and puts back,
 * so changes to them can be nested.
 */
#include "engine/draw/Canvas.h"

#include "engine/draw/Mesher.h"

namespace pellow {
namespace {

/// Below this many pixels, a rectangle keeps its thickness wherever it lies, so that grid lines look alike.
constexpr float ThinPixels = 8;

Rect squareAround(Vec2 center, float radius) {
    return Rect::around(center, {2 * radius, 2 * radius});
}

// Needs at least one point, so callers check for that first.
Rect boundsOf(std::span<const Vec2> points) {
    Vec2 min = points.front();
    Vec2 max = min;
    for (const Vec2 point : points) {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    return Rect::between(min, max);
}

/// Rounds with a nudge, so that two edges meant to meet on a half pixel agree despite rounding errors.
float nearestPixel(float position) {
    // Edges at 2.5 and 2.495 both land on 3, where adding just 0.5 would send the second to 2.
    return std::floor(position + 0.51F);
}

void snapSpan(float& start, float& length) {
    if (length < ThinPixels) {
        // The thickness is rounded without regard to the position and is at least 1, then centred
        // on the old span. A start of 10.2 and a length of 1.4 become 10 and 1.
        const float thickness = std::max(nearestPixel(length), 1.0F);
        start = nearestPixel(start + (length - thickness) / 2);
        length = thickness;
    } else {
        // Both ends are rounded, not the length, so a neighbour that starts where this one ends
        // rounds to the same pixel. A start of 10.4 and a length of 20.3 become 10 and 21.
        const float end = nearestPixel(start + length);
        start = nearestPixel(start);
        length = end - start;
    }
}

Rect snapped(Rect pixels) {
    snapSpan(pixels.x, pixels.width);
    snapSpan(pixels.y, pixels.height);
    return pixels;
}

/// A stroke thinner than a pixel is drawn one pixel wide and that much fainter.
void widenHairline(float& width, Color& color, float pixelsPerUnit) {
    // At one pixel per unit, a width of 0.5 becomes 1 and an alpha of 200 becomes 100. Callers run
    // shows() first, which turns away a transform with a zero determinant, so the scale is not
    // zero here.
    if (const float pixels = width * pixelsPerUnit; pixels < 1) {
        width = 1 / pixelsPerUnit;
        color.a = static_cast<std::uint8_t>(color.a * pixels);
    }
}

bool isClear(Paint paint) {
    return paint.top.a == 0 && paint.bottom.a == 0;
}

}  // namespace

Canvas::Canvas(DrawList& list, RasterCache& cache, const Transform& toPixels)
    : list_(list), cache_(cache), state_{toPixels, 1, Rect::between({}, {list.width, list.height})} {}

// Made anew for each use, so that it gets the state in force at that moment.
Mesher Canvas::mesher() {
    return {list_, state_};
}

// Mirroring still counts as upright, but a quarter turn does not.
bool Canvas::upright() const {
    return state_.toPixels.xAxis.y == 0 && state_.toPixels.yAxis.x == 0;
}

float Canvas::pixelsPerUnit() const {
    return std::max(state_.toPixels.xAxis.length(), state_.toPixels.yAxis.length());
}

void Canvas::clip(const Rect& rect) {
    // An empty rectangle is handled apart, because snapping would make it at least one pixel
    // thick. In a rotated space the clip is the box around the turned rectangle, not the rectangle
    // itself.
    state_.clip = rect.empty() ? Rect{} : state_.clip.intersection(snapped(state_.toPixels.bounds(rect)));
}

bool Canvas::shows(const Rect& rect) const {
    constexpr float Speck = 0.05F;
    if (state_.alpha <= 0 || rect.empty() || state_.clip.empty() || state_.toPixels.determinant() == 0) {
        return false;
    }
    const Rect pixels = state_.toPixels.bounds(rect);
    // The box grows by a pixel on each side before the test, since smooth edges and snapping can
    // reach past the exact bounds.
    return pixels.width > Speck && pixels.height > Speck && !pixels.inset(-1).intersection(state_.clip).empty();
}

void Canvas::fillRect(const Rect& rect, Paint paint, Corners corners) {
    if (isClear(paint) || !shows(rect)) {
        return;
    }
    if (corners == Corners{} && upright()) {
        const Rect pixels = snapped(state_.toPixels.bounds(rect));
        // Snapping happens in pixels, while the mesher takes units, hence the way back through the
        // inverse. It exists because shows() has ruled out a zero determinant.
        mesher().quad(state_.toPixels.inverse().bounds(pixels), paint);
    } else {
        CornerArcs arcs;
        const Outline outline = Shapes(pixelsPerUnit()).roundedRect(rect, corners, 0, &arcs);
        // The same pixels in fewer blocks, for one colour; a gradient could round some of its pixels the other way.
        // A corner's fan holds together only where its arc lies further out than the smooth edge's half pixel.
        const float leastPixelsPerUnit = std::min(state_.toPixels.xAxis.length(), state_.toPixels.yAxis.length());
        const bool even = corners.topLeft > 0 && corners == Corners(corners.topLeft);
        if (even && paint.top == paint.bottom && arcs.leastRadius * leastPixelsPerUnit >= 1) {
            mesher().fillRounded(outline, arcs, rect.center(), {paint, rect});
        } else {
            mesher().fill(outline, rect.center(), {paint, rect});
        }
    }
}

void Canvas::strokeRect(const Rect& rect, float width, Color color, Corners corners) {
    if (color.a == 0 || width <= 0 || !shows(rect)) {
        return;
    }
    widenHairline(width, color, pixelsPerUnit());
    // When the strokes from both sides meet, no hole is left: a 10 by 6 rectangle with a width of
    // 3 leaves 4 by 0 and is filled whole.
    if (rect.inset(width).empty()) {
        fillRect(rect, color, corners);
    } else {
        mesher().band(Shapes(pixelsPerUnit()).frame(rect, corners, width), color);
    }
}

void Canvas::shadow(const Rect& rect, float blur, Color color, Corners corners) {
    if (color.a == 0 || rect.empty() || !shows(rect.inset(-blur))) {
        return;
    }
    // Half the blur lies inside each edge, so on a rectangle 10 wide a blur of 30 is cut to 10,
    // and the fades from both sides just meet in the middle.
    blur = std::min({blur, rect.width, rect.height});
    // The fade starts half the blur inside the edge, and a corner tighter than that would fold over itself.
    for (float* radius : {&corners.topLeft, &corners.topRight, &corners.bottomRight, &corners.bottomLeft}) {
        *radius = std::max(*radius, blur / 2);
    }
    mesher().fill(Shapes(pixelsPerUnit()).roundedRect(rect, corners), rect.center(), {color, rect}, blur);
}

void Canvas::fillCircle(Vec2 center, float radius, Paint paint) {
    fillEllipse(squareAround(center, radius), paint);
}

void Canvas::fillEllipse(const Rect& bounds, Paint paint) {
    if (!isClear(paint) && shows(bounds)) {
        const Outline outline = Shapes(pixelsPerUnit()).ellipse(bounds);
        // As a rounded rectangle is: the same pixels in fewer blocks.
        const float leastPixelsPerUnit = std::min(state_.toPixels.xAxis.length(), state_.toPixels.yAxis.length());
        if (paint.top == paint.bottom && std::min(bounds.width, bounds.height) / 2 * leastPixelsPerUnit >= 1) {
            mesher().fillConvex(outline, bounds.center(), {paint, bounds});
        } else {
            mesher().fill(outline, bounds.center(), {paint, bounds});
        }
    }
}

void Canvas::fillPie(Vec2 center, float radius, float start, float sweep, Color color) {
    const Rect bounds = squareAround(center, radius);
    if (std::abs(sweep) >= 360) {
        fillEllipse(bounds, color);
    } else if (sweep != 0 && shows(bounds)) {
        const Outline outline = Shapes(pixelsPerUnit()).pie(center, radius, start, sweep);
        // The pie's own centre lies on its outline, so the hub is set half a pixel away from it,
        // converted to units.
        mesher().fill(outline, center - outline.front().out * (0.5F / pixelsPerUnit()), {color, bounds});
    }
}

void Canvas::ring(Vec2 center, float radius, float width, Color color) {
    arc(center, radius, 0, 360, width, color);
}

void Canvas::arc(Vec2 center, float radius, float start, float sweep, float width, Color color, LineCap cap) {
    if (sweep != 0 && width > 0 && shows(squareAround(center, radius + width))) {
        widenHairline(width, color, pixelsPerUnit());
        mesher().band(Shapes(pixelsPerUnit()).arc(center, radius, start, sweep, width, cap), color);
    }
}

void Canvas::fillPolygon(std::span<const Vec2> points, Paint paint) {
    // The size is checked first, as boundsOf() reads the first point.
    if (points.size() < 3 || !shows(boundsOf(points))) {
        return;
    }
    Vec2 sum;
    for (const Vec2 point : points) {
        sum += point;
    }
    mesher().fill(Shapes::polygon(points), sum / static_cast<float>(points.size()), {paint, boundsOf(points)});
}

void Canvas::fillStar(Vec2 center, float radius, Color color, int points, float innerShare) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Corners alternate between the outer and the inner radius, starting at the top. With 5
        // points they are 36 degrees apart: outer at 90, inner at 126, outer at 162.
        corners.push_back(center + direction(90 + 180.0F * i / points) * (i % 2 == 0 ? radius : radius * innerShare));
    }
    fillPolygon(corners, color);
}

void Canvas::line(Vec2 from, Vec2 to, float width, Color color, LineCap cap) {
    const Vec2 ends[] = {from, to};
    // A level or vertical line with flat ends becomes a rectangle, so that fillRect() can snap it
    // to whole pixels. From (0, 0) to (10, 0) with width 2, it is 10 by 2 around (5, 0).
    if (cap == LineCap::Flat && (from.x == to.x || from.y == to.y)) {
        const Vec2 thickness = from.x == to.x ? Vec2{width, 0} : Vec2{0, width};
        fillRect(Rect::around((from + to) / 2, boundsOf(ends).size() + thickness), color);
    } else {
        polyline(ends, width, color, cap);
    }
}

void Canvas::polyline(std::span<const Vec2> points, float width, Color color, LineCap cap) {
    // Growing the bounds by the width matters for level and vertical lines, whose own box has no
    // area and would be dropped.
    if (!points.empty() && width > 0 && color.a != 0 && shows(boundsOf(points).inset(-width))) {
        widenHairline(width, color, pixelsPerUnit());
        mesher().band(Shapes(pixelsPerUnit()).polyline(points, width, cap), color);
    }
}

}  // namespace pellow
