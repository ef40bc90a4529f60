#pragma once

#include <cstdint>

#include "base/Files.h"
#include "base/Random.h"
#include "puzzle/Maze.h"

namespace pellow::content {

/// A maze with one way between any two cells. Its turning points are the start and every junction on the solution,
/// which are the only places on it where the player can stand, so a hint always leads to the next choice.
LevelDataTemp generateMaze(int rows, int cols, Random& random);

/// Writes mazes.json and numbers.json: JSON lists of levels, one a line, from the smallest to the largest.
void writeMiniGames(const Path& folder, std::uint64_t seed);

}  // namespace pellow::content
