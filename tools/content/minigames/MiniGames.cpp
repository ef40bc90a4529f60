/*
 * Generates the mazes and number-order levels and writes each kind to a JSON list. dig() grows a
 * maze as a tree from a start cell in the bottom row, and generateMaze() uses the recorded parents
 * and depths to choose the home cell and read off the solution. One random generator runs through
 * everything in writeMiniGames(), so the order of the draws is part of the result: a change to an
 * early size also changes the levels after it.
 */
#include "content/minigames/MiniGames.h"

#include <algorithm>

#include "base/Strings.h"
#include "puzzle/NumberGame.h"

namespace pellow::content {
namespace {

constexpr int LevelsOfEachSize = 4;

/// Three sizes in each of the bands that the trail is animated for: up to 14 columns, up to 29, and more.
constexpr Grid MazeSizes[] = {{8, 11}, {10, 14}, {13, 18}, {15, 21}, {18, 25}, {22, 30}, {30, 38}, {31, 40}, {32, 42}};

// Rows come first here, while the Grid entries above give the width first.
struct NumberSize {
    int rows;
    int cols;
    int pages;
};

constexpr NumberSize NumberSizes[] = {{3, 3, 2}, {4, 3, 2}, {4, 4, 2}, {5, 4, 2},
                                      {4, 4, 3}, {5, 5, 2}, {5, 4, 3}, {5, 5, 3}};

/// How often digging goes on from the newest cell. That makes long corridors; going on from any other makes forks.
constexpr double CorridorChance = 0.9;

/// A maze as a tree that grows from its start cell.
struct Dig {
    LevelData maze;
    // The cell from which each one was dug. It stays -1 for the start, which ends the walk back in
    // generateMaze().
    std::vector<int> parent;
    // Steps from the start. As the maze is a tree, this is the length of the only way there.
    std::vector<int> depth;
};

Dig dig(int rows, int cols, Random& random) {
    const int cells = rows * cols;
    Dig result{{.rows = rows, .cols = cols}, std::vector(cells, -1), std::vector(cells, 0)};
    LevelData& maze = result.maze;
    maze.mazeData.assign(cells, MazeData{1, 1, 1, 1});
    maze.startCell = maze.id(rows - 1, random.range(0, cols));

    std::vector<int> frontier{maze.startCell};
    while (!frontier.empty()) {
        const int last = static_cast<int>(frontier.size()) - 1;
        // The random pick can hit the newest cell too: with 5 cells in the frontier it is chosen
        // with a chance of 0.9 + 0.1 / 5 = 0.92.
        const int index = random.chance(CorridorChance) ? last : random.range(0, last + 1);
        const int cell = frontier[index];
        std::vector<MazeSwipe> ways;
        for (const MazeSwipe way : MovingSwipes) {
            const std::optional<int> next = maze.getNewCell(cell, way);
            // A cell with no open side has not been dug yet. Digging only into such cells keeps
            // loops out, so 88 cells end up with 87 passages.
            if (next && maze.getOpenDirections(*next).empty()) {
                ways.push_back(way);
            }
        }
        if (ways.empty()) {
            // Dug cells never close again, so a cell without ways can go for good. Erasing in
            // place keeps the order, and with it the newest cell at the end.
            frontier.erase(frontier.begin() + index);
            continue;
        }
        const MazeSwipe way = ways[random.range(0, static_cast<int>(ways.size()))];
        const int next = *maze.getNewCell(cell, way);
        maze.mazeData[cell].open(way);
        maze.mazeData[next].open(opposite(way));
        result.parent[next] = cell;
        result.depth[next] = result.depth[cell] + 1;
        frontier.push_back(next);
    }
    return result;
}

template <class Level>
void writeList(const Path& file, const std::vector<Level>& levels) {
    std::vector<std::string> lines;
    for (const Level& level : levels) {
        lines.push_back(toJsonText(level));
    }
    replaceFile(file, "[\n" + join(lines, ",\n") + "\n]\n");
}

}  // namespace

LevelDataTemp generateMaze(int rows, int cols, Random& random) {
    const auto [maze, parent, depth] = dig(rows, cols, random);
    // Home is the cell of the top row that is the longest walk away.
    const auto home = std::max_element(depth.begin(), depth.begin() + cols);
    // On a tie max_element returns the first, so depths of 14, 9, 20 and 20 in the top row make
    // column 2 the home.
    LevelDataTemp level{rows, cols, maze.startCell, static_cast<int>(home - depth.begin())};
    for (const MazeData& cell : maze.mazeData) {
        level.mazeData.push_back(cell.wallValue());
    }
    // The parents lead from home back to the start, so the list is reversed afterwards to run in
    // walking order.
    for (int cell = level.endCell; cell >= 0; cell = parent[cell]) {
        level.solution.push_back(cell);
    }
    std::ranges::reverse(level.solution);
    // The last cell is left out because no step follows it. Adding to `i` instead of subtracting
    // from the unsigned size avoids wrapping round on an empty list.
    for (std::size_t i = 0; i + 1 < level.solution.size(); ++i) {
        const int cell = level.solution[i];
        if (i == 0 || maze.isJunction(cell)) {
            level.solutionTurns.push_back(MazeTurn{cell, maze.wayBetween(cell, level.solution[i + 1])}.text());
        }
    }
    return level;
}

void writeMiniGames(const Path& folder, std::uint64_t seed) {
    Random random(seed);
    std::vector<LevelDataTemp> mazes;
    for (const Grid size : MazeSizes) {
        for (int i = 0; i < LevelsOfEachSize; ++i) {
            mazes.push_back(generateMaze(size.height, size.width, random));
        }
    }
    writeList(folder / "mazes.json", mazes);

    std::vector<Color> colorPool{Color::hex(0x1B9468), Color::hex(0x3D8BFF), Color::hex(0x9B6BFF), Color::hex(0xFF5A6A),
                                 Color::hex(0xD9941A)};
    std::vector<MG1Level> numberLevels;
    for (const auto [rows, cols, pages] : NumberSizes) {
        for (int i = 0; i < LevelsOfEachSize; ++i) {
            random.shuffle(colorPool);
            // The reference holds only until the next emplace_back, which may move the levels, so
            // the message is set right away.
            MG1Level& level = numberLevels.emplace_back(generateNumberLevel(rows, cols, pages, colorPool, random));
            level.levelMsg = "Tap the numbers in order, from 1 to " + std::to_string(level.lastValue());
        }
    }
    writeList(folder / "numbers.json", numberLevels);
}

}  // namespace pellow::content
