/*
 * Turns a path of tile ids into the points of a smooth stroke. linePoints classifies each cell
 * with directionAt, fetches that shape's offsets from getPointsForTileLine and shifts them to the
 * cell's centre. The curve table drives both steps: it names a bend by its two sides, and its
 * order is also the order of the precomputed arcs.
 */
#include "puzzle/LineShape.h"

#include <array>

namespace pellow {
namespace {

using enum TileDirection;

constexpr int ArcSegments = 25;
constexpr float ArcRadius = 0.25f;
/// An arc runs this many degrees beyond the quarter turn at each end.
constexpr float ArcOverlap = 1;

using Arc = std::array<Vec2, ArcSegments>;

struct Curve {
    TileDirection shape;
    TileDirection from;
    TileDirection to;
};

// Each bend is listed for both directions of travel, because the stroke needs the arc's points in
// the order in which the path runs.
constexpr std::array<Curve, 8> Curves{{{CURVE_DOWN_LEFT, DOWN, LEFT},
                                       {CURVE_RIGHT_DOWN, RIGHT, DOWN},
                                       {CURVE_RIGHT_UP, RIGHT, UP},
                                       {CURVE_LEFT_UP, LEFT, UP},
                                       {CURVE_UP_RIGHT, UP, RIGHT},
                                       {CURVE_UP_LEFT, UP, LEFT},
                                       {CURVE_LEFT_DOWN, LEFT, DOWN},
                                       {CURVE_DOWN_RIGHT, DOWN, RIGHT}}};

// Within a row the larger id lies to the right, otherwise it lies above: on a board 5 wide, tile 6
// is UP from tile 1.
TileDirection sideFacing(const Grid& grid, int tileId, int neighbourId) {
    if (grid.row(tileId) == grid.row(neighbourId)) {
        return neighbourId > tileId ? RIGHT : LEFT;
    }
    return neighbourId > tileId ? UP : DOWN;
}

Vec2 towards(TileDirection side) {
    return {(side == RIGHT) - (side == LEFT), (side == UP) - (side == DOWN)};
}

std::array<Arc, Curves.size()> makeArcs() {
    std::array<Arc, Curves.size()> arcs;
    for (std::size_t i = 0; i < Curves.size(); ++i) {
        const Vec2 from = towards(Curves[i].from) * ArcRadius;
        const Vec2 to = towards(Curves[i].to) * ArcRadius;
        for (int point = 0; point < ArcSegments; ++point) {
            const float angle = radians(lerp(-ArcOverlap, 90 + ArcOverlap, point / (ArcSegments - 1.0f)));
            // The circle's centre is from + to. For CURVE_DOWN_LEFT, 0 degrees gives (0, -0.25)
            // and 90 degrees gives (-0.25, 0), so the arc joins the cell's two centre lines.
            arcs[i][point] = from + to - to * std::cos(angle) - from * std::sin(angle);
        }
    }
    return arcs;
}

}  // namespace

TileDirection directionAt(const Grid& grid, std::span<const int> path, int index) {
    if (path.size() < 2) {
        return NONE;
    }
    if (index == 0 || index == std::ssize(path) - 1) {
        return sideFacing(grid, path[index], path[index == 0 ? 1 : index - 1]);
    }
    const TileDirection from = sideFacing(grid, path[index], path[index - 1]);
    const TileDirection to = sideFacing(grid, path[index], path[index + 1]);
    for (const Curve& curve : Curves) {
        if (curve.from == from && curve.to == to) {
            return curve.shape;
        }
    }
    // No curve joins opposite sides, so a cell entered from LEFT and left by RIGHT ends up here.
    return from == LEFT || from == RIGHT ? STRAIGHT_HORIZONTAL : STRAIGHT_VERTICAL;
}

std::span<const Vec2> getPointsForTileLine(TileDirection dir) {
    static constexpr std::array<Vec2, 1> Center{};
    // Built on the first call and kept for good, so the spans handed out stay valid.
    static const auto Arcs = makeArcs();
    for (std::size_t i = 0; i < Curves.size(); ++i) {
        if (Curves[i].shape == dir) {
            return Arcs[i];
        }
    }
    const bool isEnd = dir == RIGHT || dir == UP || dir == LEFT || dir == DOWN;
    return std::span(Center).first(isEnd ? 1 : 0);
}

std::vector<Vec2> linePoints(const Grid& grid, std::span<const int> path) {
    std::vector<Vec2> points;
    for (int index = 0; index < std::ssize(path); ++index) {
        const Vec2 center{grid.col(path[index]), grid.row(path[index])};
        for (const Vec2 offset : getPointsForTileLine(directionAt(grid, path, index))) {
            points.push_back(center + offset);
        }
    }
    return points;
}

}  // namespace pellow
