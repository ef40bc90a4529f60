#include "puzzle/GridWalk.h"

#include <algorithm>
#include <cstdlib>

#include "puzzle/Board.h"

namespace pellow {
namespace {

/// The steps that one pass of a walk has to take along one axis.
struct Axis {
    Axis(int from, int to) : direction(to > from ? 1 : -1), steps(std::abs(to - from)) {}

    /// How far along the pass the next step is due. With no steps to take it is infinite, so the other axis goes first.
    double nextStepAt() const { return (taken + 0.5) / static_cast<double>(steps); }
    bool isDone() const { return taken >= steps; }
    int step() {
        ++taken;
        return direction;
    }

    int direction;
    int steps;
    int taken = 0;
};

}  // namespace

std::vector<int> walkGrid(const Grid& grid, std::span<const int> path, int toTileId, const TilePredicate& isBridge,
                          const TilePredicate& stopsAt) {
    const GridPosition target = grid.position(toTileId);
    GridPosition at = grid.position(path.back());
    GridPosition previous = path.size() > 1 ? grid.position(path[path.size() - 2]) : at;

    std::vector<int> walk;
    // A bridge can force a pass off its course; the next pass leads back.
    while (at != target) {
        Axis x(at.x, target.x);
        Axis y(at.y, target.y);
        while (!x.isDone() || !y.isDone()) {
            const bool isHorizontal = isBridge(grid.id(at)) ? at.y == previous.y : x.nextStepAt() < y.nextStepAt();
            previous = at;
            if (isHorizontal) {
                at.x += x.step();
            } else {
                at.y += y.step();
            }

            const int tileId = grid.id(at);
            if (!grid.contains(at) || std::ranges::find(walk, tileId) != walk.end()) {
                return {};
            }
            walk.push_back(tileId);
            if (stopsAt && stopsAt(tileId)) {
                return walk;
            }
        }
    }
    return walk;
}

std::vector<int> getPath(const Board& board, std::span<const int> path, int toTileId, int lineId) {
    const auto isBridge = [&](int tileId) { return board.tile(tileId).state == TileState::BRIDGE; };
    const auto isDot = [&](int tileId) { return board.tile(tileId).dot != nullptr; };
    const auto isStranger = [&](int tileId) { return isDot(tileId) && !board.tile(tileId).dot->hasPartner(lineId); };
    if (isStranger(toTileId)) {
        return {};
    }
    std::vector<int> walk = walkGrid(board.level(), path, toTileId, isBridge, isDot);
    return walk.empty() || isStranger(walk.back()) ? std::vector<int>{} : walk;
}

}  // namespace pellow
