#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/Shapes.h"

namespace pellow {

/// What the inside of a shape looks like. The paint and the texture are both stretched over `area`.
struct Surface {
    Paint paint;
    Rect area;
    std::shared_ptr<const Texture> texture;
};

/// Adds shapes to a draw list as triangles. An edge is made smooth by a rim, one pixel wide, that fades to nothing.
class Mesher {
public:
    Mesher(DrawList& list, const Canvas::State& state);

    /// Every point of the outline must be in sight of `hub`. A blur widens the rim to that many units.
    void fill(const Outline& outline, Vec2 hub, const Surface& surface, float blur = 0);
    /// A rounded rectangle of one colour whose corners all have one radius, of at least a pixel: its inside is the
    /// cross between the corners' centres, as a fan from `hub`, and a fan from the centre of each corner. The
    /// rasteriser shades each block of pixels once for every triangle that reaches into it, and one fan from the
    /// middle lays a long thin triangle across the shape for each point of the corners, which meet in many blocks.
    void fillRounded(const Outline& outline, const CornerArcs& arcs, Vec2 hub, const Surface& surface);
    /// A convex shape of one colour, of eight points or more, each a pixel or more from `hub`: its inside is an
    /// octagon of its points, as a fan from `hub`, and a fan along the edge between each two of its corners, for the
    /// same reason.
    void fillConvex(const Outline& outline, Vec2 hub, const Surface& surface);
    void band(const Band& band, Color color);
    /// A rectangle with hard edges, showing the part `uv` of a texture. Its top is the side of greatest y.
    void quad(const Rect& rect, Paint paint, const std::shared_ptr<const Texture>& texture = {}, Rect uv = {});

private:
    int begin(const std::shared_ptr<const Texture>& texture);
    Color faded(Color color) const;
    void addVertex(Vec2 point, const Surface& surface, bool clear);
    void addQuad(int a, int b, int c, int d);
    /// Begins a shape with the inner and outer vertex of each point of its rim, the inner one first, and gives the
    /// index of the first.
    int addRim(const Outline& outline, const Surface& surface);

    DrawList& list_;
    const Canvas::State& state_;
    Vec2 halfPixel_;
};

}  // namespace pellow
