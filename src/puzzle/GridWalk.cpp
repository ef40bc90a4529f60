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

std::vector<int> getPath(const Board& board, std::span<const int> path, int toTileId, int lineId) {
    const Level& level = board.level();
    if (const Dot* dot = board.tile(toTileId).dot; dot && !dot->hasPartner(lineId)) {
        return {};
    }
    const GridPosition target = level.position(toTileId);
    GridPosition at = level.position(path.back());
    GridPosition previous = path.size() > 1 ? level.position(path[path.size() - 2]) : at;

    std::vector<int> walk;
    // A bridge can force a pass off its course; the next pass leads back.
    while (at != target) {
        Axis x(at.x, target.x);
        Axis y(at.y, target.y);
        while (!x.isDone() || !y.isDone()) {
            const bool isOnBridge = board.tile(level.id(at)).state == TileState::BRIDGE;
            const bool isHorizontal = isOnBridge ? at.y == previous.y : x.nextStepAt() < y.nextStepAt();
            previous = at;
            if (isHorizontal) {
                at.x += x.step();
            } else {
                at.y += y.step();
            }

            const int tileId = level.id(at);
            if (!level.contains(at) || std::ranges::find(walk, tileId) != walk.end()) {
                return {};
            }
            walk.push_back(tileId);
            if (const Dot* dot = board.tile(tileId).dot) {
                return dot->hasPartner(lineId) ? walk : std::vector<int>{};
            }
        }
    }
    return walk;
}

}  // namespace pellow
