/*
 * Reads a maze from JSON and refuses it unless its walls and its solution fit together. parseMaze
 * checks the size and the cell numbers first, then decodes the wall values, and only then walks
 * the maze, because the later checks index cells without testing them again. One table of the four
 * sides ties each swipe to its opposite, its name, its wall field and its step, and the parsing,
 * the wall tests and the moves all look it up.
 */
#include "puzzle/Maze.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "base/Numbers.h"
#include "base/Strings.h"

namespace pellow {
namespace {

struct Side {
    MazeSwipe direction;
    MazeSwipe opposite;
    std::string_view name;
    int MazeData::*wall;
    int rowStep;
    int colStep;
};

// Row 0 is at the top, so Up steps by -1 row.
constexpr Side Sides[] = {{MazeSwipe::Up, MazeSwipe::Down, "Up", &MazeData::T, -1, 0},
                          {MazeSwipe::Right, MazeSwipe::Left, "Right", &MazeData::R, 0, 1},
                          {MazeSwipe::Down, MazeSwipe::Up, "Down", &MazeData::B, 1, 0},
                          {MazeSwipe::Left, MazeSwipe::Right, "Left", &MazeData::L, 0, -1}};

// Gives nullptr for None and the diagonal swipes, which have no entry in the table.
const Side* sideOf(MazeSwipe direction) {
    const Side* side = std::ranges::find(Sides, direction, &Side::direction);
    return side == std::end(Sides) ? nullptr : side;
}

void require(bool holds, const char* complaint) {
    if (!holds) {
        throw LevelFormatError(complaint);
    }
}

LevelDataTemp readMaze(std::string_view text) {
    try {
        return fromJsonText<LevelDataTemp>(text);
    } catch (const JsonError& error) {
        // Callers then have a single exception type to catch for bad JSON and for a bad maze.
        throw LevelFormatError(error.what());
    }
}

MazeTurn parseTurn(std::string_view text) {
    const std::vector<std::string> parts = split(text, ":");
    const std::optional<int> cell = parseInt(parts.front());
    const Side* side = std::ranges::find(Sides, std::string_view(parts.back()), &Side::name);
    // The count of parts rules out texts such as "12" and "12:Up:Up". The name must match exactly,
    // so "12:up" is refused too. Only after this check may the cell and the side be dereferenced.
    require(parts.size() == 2 && cell && side != std::end(Sides), "A turning point is not a cell and a direction");
    return {*cell, side->direction};
}

void validateWalls(const LevelData& maze) {
    for (int cell = 0; cell < std::ssize(maze.mazeData); ++cell) {
        for (const MazeSwipe way : maze.getOpenDirections(cell)) {
            // A wall between two cells is stored in both. If cell 0 is open to the right, cell 1
            // must be open to the left, or a player could pass one way only.
            const std::optional<int> next = maze.getNewCell(cell, way);
            require(next.has_value(), "The maze's border is open");
            require(maze.isPathOpen(*next, opposite(way)), "A wall of the maze has only one side");
        }
    }
}

void validateSolution(const LevelData& maze) {
    const std::vector<int>& solution = maze.solution;
    if (solution.empty()) {
        return;
    }
    require(solution.front() == maze.startCell && solution.back() == maze.endCell,
            "The solution does not lead from the start to the end");
    // Each step is checked from a cell that is already known to be in the maze.
    for (std::size_t i = 1; i < solution.size(); ++i) {
        require(maze.wayBetween(solution[i - 1], solution[i]) != MazeSwipe::None, "The solution cannot be walked");
    }
    const std::set<int> cells(solution.begin(), solution.end());
    // The set drops repeats: the solution 0, 1, 0 gives 2 cells against 3 steps and is refused.
    require(cells.size() == solution.size(), "The solution visits a cell twice");
    for (const MazeTurn& turn : maze.solutionTurns) {
        require(cells.contains(turn.cell), "A turning point is not on the solution");
    }
}

}  // namespace

MazeSwipe opposite(MazeSwipe direction) {
    const Side* side = sideOf(direction);
    return side ? side->opposite : MazeSwipe::None;
}

MazeData MazeData::fromWallValue(int value) {
    // Drops the lowest digits until four are left: 22 is 10110, becomes 1011, and gives T = 1, R =
    // 0, B = 1, L = 1.
    while (value > 0b1111) {
        value >>= 1;
    }
    return {value >> 3 & 1, value >> 2 & 1, value >> 1 & 1, value & 1};
}

bool MazeData::isOpen(MazeSwipe side) const {
    const Side* found = sideOf(side);
    return found && this->*found->wall == 0;
}

// Opens this cell's side only. The neighbour holds the same wall as its opposite side, which needs
// its own call.
void MazeData::open(MazeSwipe side) {
    if (const Side* found = sideOf(side)) {
        this->*found->wall = 0;
    }
}

std::string MazeTurn::text() const {
    const Side* side = sideOf(direction);
    return fmt::format("{}:{}", cell, side ? side->name : "None");
}

std::vector<MazeSwipe> LevelData::getOpenDirections(int cell) const {
    std::vector<MazeSwipe> open;
    for (const MazeSwipe way : MovingSwipes) {
        if (isPathOpen(cell, way)) {
            open.push_back(way);
        }
    }
    return open;
}

std::optional<int> LevelData::getNewCell(int cell, MazeSwipe direction) const {
    const Side* side = sideOf(direction);
    if (!side) {
        return std::nullopt;
    }
    const GridPosition next{col(cell) + side->colStep, row(cell) + side->rowStep};
    // The position is tested before it becomes an id, since ids run on across the edge: in a maze
    // 3 wide, a step right from cell 2 would otherwise give cell 3, the start of the next row.
    return Grid{cols, rows}.contains(next) ? std::optional(id(next.y, next.x)) : std::nullopt;
}

// Tries the open sides of `from`, which must be a cell of the maze. `to` may be any number, as it
// is only compared.
MazeSwipe LevelData::wayBetween(int from, int to) const {
    for (const MazeSwipe way : getOpenDirections(from)) {
        if (getNewCell(from, way) == to) {
            return way;
        }
    }
    return MazeSwipe::None;
}

LevelData parseMaze(std::string_view text) {
    const LevelDataTemp read = readMaze(text);
    // Bounding both sides first keeps the tile count between 1 and 40000 for the checks below.
    require(std::min(read.rows, read.cols) > 0 && std::max(read.rows, read.cols) <= LevelData::MaxSide,
            "The maze's size is out of range");
    const Grid grid{read.cols, read.rows};
    // Surplus wall values are accepted and ignored, as the loop below stops at the tile count.
    require(std::ssize(read.mazeData) >= grid.tileCount(), "The maze lacks wall values");
    require(grid.contains(read.startCell) && grid.contains(read.endCell), "The start or the end is outside the maze");

    LevelData maze{read.rows, read.cols, read.startCell, read.endCell, read.startCell};
    for (int cell = 0; cell < grid.tileCount(); ++cell) {
        require(read.mazeData[cell] >= 0, "A wall value is negative");
        maze.mazeData.push_back(MazeData::fromWallValue(read.mazeData[cell]));
    }
    maze.solution = read.solution;
    for (const std::string& turn : read.solutionTurns) {
        maze.solutionTurns.push_back(parseTurn(turn));
    }
    validateWalls(maze);
    validateSolution(maze);
    return maze;
}

}  // namespace pellow
