#pragma once

#include <span>
#include <vector>

#include "base/Geometry.h"
#include "puzzle/Level.h"

namespace pellow {

/// What there is to see of one line.
struct LineDrawing {
    /// An index into the dot colours in force.
    int colorNumber = 0;
    /// The cells that the stroke runs through. While a stroke cuts the line, only those before the cut.
    std::vector<int> stroke;
    /// The cells that are tinted in the line's colour. None while the line is being drawn.
    std::vector<int> highlight;
    /// The line passes a bridge horizontally, so all of it lies above the bridges.
    bool isAboveBridges = false;
};

/// How a line passes through a cell. An end is named by the side that faces its neighbour, and a curve by the side it
/// comes from and the side it leaves by.
enum class TileDirection {
    NONE = -1,
    RIGHT = 0,
    UP = 1,
    LEFT = 2,
    DOWN = 3,
    STRAIGHT_HORIZONTAL = 10,
    STRAIGHT_VERTICAL = 11,
    CURVE_DOWN_LEFT = 20,
    CURVE_RIGHT_DOWN = 21,
    CURVE_RIGHT_UP = 22,
    CURVE_LEFT_UP = 23,
    CURVE_UP_RIGHT = 24,
    CURVE_UP_LEFT = 25,
    CURVE_LEFT_DOWN = 26,
    CURVE_DOWN_RIGHT = 27,
};

/// The shape of the path's cell at `index`.
TileDirection directionAt(const Grid& grid, std::span<const int> path, int index);

/// The points that a cell adds to its line, in cells from its centre with y up: the centre for an end, nothing for a
/// straight piece and a quarter circle for a curve.
std::span<const Vec2> getPointsForTileLine(TileDirection dir);

/// The middle of the stroke along a path, in cells from the centre of cell 0. Empty for a path of a single cell.
std::vector<Vec2> linePoints(const Grid& grid, std::span<const int> path);

}  // namespace pellow
