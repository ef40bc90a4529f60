#pragma once

#include <functional>
#include <span>
#include <vector>

namespace pellow {

class Board;
struct Grid;

using TilePredicate = std::function<bool(int tileId)>;

/// The cells that lead from the end of `path` (left out) to `toTileId`, as nearly in a straight line as bridges allow.
/// The walk ends early on a cell that `stopsAt`. It is empty when it would leave the grid or enter a cell twice.
std::vector<int> walkGrid(const Grid& grid, std::span<const int> path, int toTileId, const TilePredicate& isBridge,
                          const TilePredicate& stopsAt = {});

/// The cells that a fast finger skipped on a board in play. The walk stops on a partner of the dot `lineId`, and is
/// empty when it would meet any other dot.
std::vector<int> getPath(const Board& board, std::span<const int> path, int toTileId, int lineId);

}  // namespace pellow
