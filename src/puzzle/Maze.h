#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"
#include "puzzle/Level.h"

namespace pellow {

enum class MazeSwipe { None, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

/// The only swipes that move the player.
inline constexpr MazeSwipe MovingSwipes[] = {MazeSwipe::Up, MazeSwipe::Right, MazeSwipe::Down, MazeSwipe::Left};

/// None for a swipe that does not move.
MazeSwipe opposite(MazeSwipe direction);

/// A maze as its JSON has it.
struct LevelDataTemp {
    int rows = 0;
    int cols = 0;
    int startCell = 0;
    int endCell = 0;
    /// A wall value for each cell.
    std::vector<int> mazeData;
    std::vector<int> solution;
    std::vector<std::string> solutionTurns;

    void fields(Fields& field) {
        field("rows", rows);
        field("cols", cols);
        field("startCell", startCell);
        field("endCell", endCell);
        field("mazeData", mazeData);
        field("solution", solution);
        field("solutionTurns", solutionTurns);
    }
};

/// The top, right, bottom and left side of a cell: 1 is a wall and 0 an opening.
struct MazeData {
    int T = 0;
    int R = 0;
    int B = 0;
    int L = 0;

    /// The four sides are the value's binary digits; of a longer value, the highest four.
    static MazeData fromWallValue(int value);
    int wallValue() const { return T << 3 | R << 2 | B << 1 | L; }

    /// False for a swipe that does not move.
    bool isOpen(MazeSwipe side) const;
    void open(MazeSwipe side);

    bool operator==(const MazeData&) const = default;

    void fields(Fields& field) {
        field("T", T);
        field("R", R);
        field("B", B);
        field("L", L);
    }
};

/// A turning point of the solution, and the direction in which the solution leaves it.
struct MazeTurn {
    int cell = 0;
    MazeSwipe direction = MazeSwipe::None;

    /// As in "12:Up".
    std::string text() const;
};

/// A maze and the player's place in it. Cells are numbered row by row, and unlike on the board, row 0 is the top row.
struct LevelData {
    static constexpr int MaxSide = 200;

    int rows = 0;
    int cols = 0;
    int startCell = 0;
    int endCell = 0;
    int curCell = 0;
    /// Set by the scene, once the trail has been drawn up to the end cell.
    bool isGameFinished = false;
    MazeSwipe curDirection = MazeSwipe::None;
    std::vector<MazeData> mazeData;
    /// The cells from the start to the end; may be empty.
    std::vector<int> solution;
    std::vector<MazeTurn> solutionTurns;

    int row(int cell) const { return cell / cols; }
    int col(int cell) const { return cell % cols; }
    int id(int row, int col) const { return col + row * cols; }

    bool isPathOpen(int cell, MazeSwipe direction) const { return mazeData[cell].isOpen(direction); }
    std::vector<MazeSwipe> getOpenDirections(int cell) const;
    bool isJunction(int cell) const { return getOpenDirections(cell).size() > 2; }
    /// The neighbour on that side, wall or no wall; nothing beyond the edge.
    std::optional<int> getNewCell(int cell, MazeSwipe direction) const;
    /// The open side that leads from one cell into the other; None when there is none.
    MazeSwipe wayBetween(int from, int to) const;
};

/// Reads a maze and puts the player on its start. Throws LevelFormatError unless it can be played: the border is
/// walled, every wall is there from both sides, and the solution, if any, can be walked from the start to the end.
LevelData parseMaze(std::string_view text);

}  // namespace pellow
