#pragma once

#include <span>
#include <vector>

namespace pellow {

class Board;

/// The cells that a fast finger skipped: those that lead from the end of `path` (left out) to `toTileId`, as nearly in
/// a straight line as bridges allow. The walk stops on a partner of the dot `lineId`. It is empty when it would meet
/// any other dot, leave the board or enter a cell twice.
std::vector<int> getPath(const Board& board, std::span<const int> path, int toTileId, int lineId);

}  // namespace pellow
