/*
 * Turns outlines, bands and rectangles into vertices and indices at the end of a draw list. A
 * shape first calls `begin`, which picks the batch and the index its vertices count from, then
 * adds vertices, moved to pixels and faded by the canvas state, and then indices. Room for indices
 * is made in one go and filled through a moving pointer, so the sizes worked out beforehand must
 * match what the loops write. Smooth edges come from pairs of vertices on either side of the
 * outline, the outer one with no alpha.
 */
#include "engine/draw/Mesher.h"

#include <array>

namespace pellow {
namespace {

constexpr int IndicesPerQuad = 6;

// Keeps red, green and blue, so that only the alpha changes across a rim from a solid vertex to
// its cleared partner.
Color cleared(Color color) {
    return {color.r, color.g, color.b, 0};
}

/// Makes room at the end of a list. Filling it in place takes a fraction of the time of appending one by one.
template <class T>
T* extend(std::vector<T>& list, std::size_t count) {
    // The pointer given back holds until the same list grows again. Callers may add vertices while
    // they fill indices, as those are separate lists.
    list.resize(list.size() + count);
    return list.data() + list.size() - count;
}

int* putQuad(int* indices, int a, int b, int c, int d) {
    // Cut along the diagonal from a to c, into the triangles a, b, c and a, c, d. The corners must
    // therefore go around the quad in order.
    indices[0] = indices[3] = a;
    indices[1] = b;
    indices[2] = indices[4] = c;
    indices[5] = d;
    return indices + IndicesPerQuad;
}

int* putTriangle(int* indices, int a, int b, int c) {
    indices[0] = a;
    indices[1] = b;
    indices[2] = c;
    return indices + 3;
}

/// The quads of a rim that `Mesher::addRim` began at `first`, one for each of its `count` points.
int* putRim(int* indices, int first, int count) {
    for (int point = 0; point < count; ++point) {
        const int inner = first + 2 * point;
        // The remainder closes the ring: with 4 points, the last one starts at first + 6 and its
        // next is first again.
        const int next = first + 2 * ((point + 1) % count);
        indices = putQuad(indices, inner, inner + 1, next + 1, next);
    }
    return indices;
}

}  // namespace

// Half a pixel is measured in the shape's own units: at 2 pixels a unit it is 0.25. It is worked
// out once, while the state is held by reference, so the state must outlive this object and keep
// its scale.
Mesher::Mesher(DrawList& list, const Canvas::State& state)
    : list_(list),
      state_(state),
      halfPixel_(0.5F / state.toPixels.xAxis.length(), 0.5F / state.toPixels.yAxis.length()) {}

/// Continues the last batch if it can, and gives the index that the next vertex will have.
int Mesher::begin(const std::shared_ptr<const Texture>& texture) {
    const auto vertexCount = static_cast<int>(list_.vertices.size());
    if (!list_.batches.empty()) {
        const Batch& last = list_.batches.back();
        // A shape without a texture can join a textured batch that has a white corner, which saves
        // a batch. The second test is reached with a null `last.texture` in no case, since two
        // null textures already compare equal.
        const bool suits = last.texture == texture || (!texture && last.texture->hasWhiteCorner);
        if (suits && last.clip == state_.clip) {
            // Indices count from the batch's first vertex: with 120 vertices in the list and a
            // batch that began at 100, the next is 20. This must run before the shape adds
            // anything, or the count would be wrong.
            return vertexCount - last.firstVertex;
        }
    }
    list_.batches.push_back({texture, state_.clip, vertexCount, static_cast<int>(list_.indices.size())});
    return 0;
}

Color Mesher::faded(Color color) const {
    if (state_.alpha < 1) {
        // The half rounds to the nearest step: 255 at an alpha of 0.5 gives 128. A negative alpha
        // counts as zero, and one of 1 or more never gets here, so the result fits a byte.
        color.a = static_cast<std::uint8_t>(color.a * std::max(state_.alpha, 0.0F) + 0.5F);
    }
    return color;
}

void Mesher::addVertex(Vec2 point, const Surface& surface, bool clear) {
    Color color = surface.paint.top;
    Vec2 uv;
    const bool gradient = surface.paint.top != surface.paint.bottom;
    if (gradient || surface.texture) {
        const Rect& area = surface.area;
        // 0 at the top, where y is greatest, and 1 at the bottom: for an area from y 10 to 30, a
        // point at 25 gives 0.25. The outer points of a rim can lie outside the area, hence the
        // clamp. Plain colours skip this division, so their area may be empty.
        const float down = std::clamp((area.y + area.height - point.y) / area.height, 0.0F, 1.0F);
        if (gradient) {
            color = lerp(surface.paint.top, surface.paint.bottom, down);
        }
        if (surface.texture) {
            uv = {std::clamp((point.x - area.x) / area.width, 0.0F, 1.0F), down};
        }
    }
    Vertex& vertex = list_.vertices.emplace_back();
    vertex.position = state_.toPixels.apply(point);
    vertex.color = clear ? cleared(color) : faded(color);
    vertex.uv = uv;
}

void Mesher::addQuad(int a, int b, int c, int d) {
    putQuad(extend(list_.indices, IndicesPerQuad), a, b, c, d);
}

void Mesher::fill(const Outline& outline, Vec2 hub, const Surface& surface, float blur) {
    const int hubIndex = begin(surface.texture);
    // Not their sum: a shadow's corners have room for half the blur and no more, and an overlap shows as a seam.
    const Vec2 rim{std::max(halfPixel_.x, blur / 2), std::max(halfPixel_.y, blur / 2)};
    const auto count = static_cast<int>(outline.size());
    addVertex(hub, surface, false);
    // Three triangles for each point, one to the hub and two in the rim: 4 points take 36 indices.
    int* indices = extend(list_.indices, outline.size() * (3 + IndicesPerQuad));
    for (int i = 0; i < count; ++i) {
        // The rim reaches equally far to both sides, so the outline itself lies where the shape is
        // half faded. A blur of 6 moves each vertex 3 units.
        const Vec2 offset = outline[i].out * rim;
        addVertex(outline[i].at - offset, surface, false);
        addVertex(outline[i].at + offset, surface, true);
        const int inner = hubIndex + 1 + 2 * i;
        const int next = hubIndex + 1 + 2 * ((i + 1) % count);
        *indices++ = hubIndex;
        *indices++ = inner;
        *indices++ = next;
        indices = putQuad(indices, inner, inner + 1, next + 1, next);
    }
}

// Point i has its inner vertex at first + 2 * i and its outer one right after. Callers number
// their own vertices from first + 2 * count, so they must add them directly after this.
int Mesher::addRim(const Outline& outline, const Surface& surface) {
    const int first = begin(surface.texture);
    for (const EdgePoint& point : outline) {
        const Vec2 offset = point.out * halfPixel_;
        addVertex(point.at - offset, surface, false);
        addVertex(point.at + offset, surface, true);
    }
    return first;
}

void Mesher::fillRounded(const Outline& outline, const CornerArcs& arcs, Vec2 hub, const Surface& surface) {
    const int first = addRim(outline, surface);
    const auto count = static_cast<int>(outline.size());
    const auto inner = [first](int point) { return first + 2 * point; };
    std::array<int, 4> centers{};
    for (int corner = 0; corner < 4; ++corner) {
        centers[corner] = first + 2 * count + corner;
        addVertex(arcs.centers[corner], surface, false);
    }
    const int middle = first + 2 * count + 4;
    addVertex(hub, surface, false);
    // Three triangles of the cross for each corner, a fan triangle for each of its points but the last, and a rim
    // quad for each point.
    const auto triangles = static_cast<std::size_t>(3 * 4 + count - 4);
    // An outline of 16 points has 24 triangles inside and 16 rim quads, which makes 72 + 96 = 168
    // indices.
    int* indices = extend(list_.indices, 3 * triangles + static_cast<std::size_t>(count) * IndicesPerQuad);
    // Captures the pointer by reference, so that it moves on with each triangle and the rim begins
    // where the inside ended.
    const auto triangle = [&indices](int a, int b, int c) { indices = putTriangle(indices, a, b, c); };
    // A corner's points end just before the next corner's first, so the outline must list the
    // corners in the order of `arcs`.
    const auto last = [&](int corner) { return (corner < 3 ? arcs.first[corner + 1] : count) - 1; };
    // The cross between the corners, as one fan from the middle, for a renderer that looks for a shape that covers
    // all of an area.
    for (int corner = 0; corner < 4; ++corner) {
        const int following = (corner + 1) % 4;
        triangle(middle, centers[corner], inner(last(corner)));
        triangle(middle, inner(last(corner)), inner(arcs.first[following]));
        triangle(middle, inner(arcs.first[following]), centers[following]);
    }
    for (int corner = 0; corner < 4; ++corner) {
        for (int point = arcs.first[corner]; point < last(corner); ++point) {
            triangle(centers[corner], inner(point), inner(point + 1));
        }
    }
    putRim(indices, first, count);
}

void Mesher::fillConvex(const Outline& outline, Vec2 hub, const Surface& surface) {
    constexpr int Octagon = 8;
    const int first = addRim(outline, surface);
    const auto count = static_cast<int>(outline.size());
    const int middle = first + 2 * count;
    addVertex(hub, surface, false);
    const auto inner = [first, count](int point) { return first + 2 * (point % count); };
    // Whole-number division spreads the corners as evenly as it can: for 20 points they are 0, 2,
    // 5, 7, 10, 12, 15 and 17. Corner 8 is 20, which `inner` wraps to 0.
    const auto corner = [count](int k) { return k * count / Octagon; };
    // The octagon's fan, then a fan from each of its corners to the next, a triangle for each point between, and a rim
    // quad for each point.
    int* indices = extend(list_.indices, 3 * static_cast<std::size_t>(count) + count * IndicesPerQuad);
    const auto triangle = [&indices](int a, int b, int c) { indices = putTriangle(indices, a, b, c); };
    for (int k = 0; k < Octagon; ++k) {
        triangle(middle, inner(corner(k)), inner(corner(k + 1)));
    }
    for (int k = 0; k < Octagon; ++k) {
        // Between corners 2 and 5 lie points 3 and 4, which give the triangles 2, 3, 4 and 2, 4,
        // 5.
        for (int point = corner(k) + 1; point < corner(k + 1); ++point) {
            triangle(inner(corner(k)), inner(point), inner(point + 1));
        }
    }
    putRim(indices, first, count);
}

void Mesher::band(const Band& band, Color color) {
    constexpr int VerticesPerRung = 4;
    // One rung encloses nothing, and for an empty band the size less one below would wrap around.
    if (band.size() < 2) {
        return;
    }
    const int first = begin({});
    const Color rim = cleared(color);
    const Color solid = faded(color);
    const Transform& toPixels = state_.toPixels;
    Vertex* vertex = extend(list_.vertices, band.size() * VerticesPerRung);
    const auto put = [&](Vec2 point, Color shade) {
        vertex->position = toPixels.apply(point);
        vertex->color = shade;
        ++vertex;
    };
    for (const Rung& rung : band) {
        const Vec2 left = rung.left.out * halfPixel_;
        const Vec2 right = rung.right.out * halfPixel_;
        put(rung.left.at + left, rim);
        // A clear rung loses its solid middle too, so the band fades out along its length towards
        // it.
        put(rung.left.at - left, rung.clear ? rim : solid);
        put(rung.right.at - right, rung.clear ? rim : solid);
        put(rung.right.at + right, rim);
    }
    // Four vertices across make three lanes: a rim, the middle and a rim. Three rungs take 2 * 3 *
    // 6 = 36 indices.
    int* indices = extend(list_.indices, (band.size() - 1) * (VerticesPerRung - 1) * IndicesPerQuad);
    for (int rung = 0; rung + 1 < static_cast<int>(band.size()); ++rung) {
        for (int lane = 0; lane + 1 < VerticesPerRung; ++lane) {
            const int index = first + rung * VerticesPerRung + lane;
            indices = putQuad(indices, index, index + 1, index + 1 + VerticesPerRung, index + VerticesPerRung);
        }
    }
}

void Mesher::quad(const Rect& rect, Paint paint, const std::shared_ptr<const Texture>& texture, Rect uv) {
    const int first = begin(texture);
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        // Turned over, because y grows upwards in the rectangle while the texture's rows are
        // counted from its top.
        const Vec2 sample = uv.pointAt({corner.x, 1 - corner.y});
        list_.vertices.push_back({state_.toPixels.apply(rect.pointAt(corner)),
                                  faded(corner.y > 0 ? paint.top : paint.bottom),
                                  {std::min(sample.x, 1.0F), std::min(sample.y, 1.0F)}});
    }
    addQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace pellow
