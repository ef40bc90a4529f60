#pragma once

namespace pellow {

struct BoardLine;
struct Dot;

enum class TileState {
    FREE = -1,
    /// A dot's cell.
    FIXED = 0,
    /// A line covers the cell.
    OCCUPIED = 1,
    BRIDGE = 2,
};

/// One cell of a board in play.
struct Tile {
    TileState state = TileState::FREE;
    /// A drawn line holds the cell, so it counts towards the fill.
    bool isUsed = false;
    /// The dot on a FIXED cell.
    const Dot* dot = nullptr;
    /// A hint completed a line on this cell's dot.
    bool hasCheckMark = false;
    /// On a bridge or a multi-line dot, the line that was last drawn through the cell.
    const BoardLine* latestLine = nullptr;
};

}  // namespace pellow
