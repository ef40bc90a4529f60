/*
 * Keeps the trail of cells from the start to the player and moves the maze's current cell along
 * with its last entry. Swipes add cells one at a time through stepTo, while undo and hints cut the
 * trail with keepFirst.
 */
#include "puzzle/MazeTrail.h"

#include <algorithm>

namespace pellow {

MazeTrail::MazeTrail(LevelData& maze) : maze_(maze) {
    stepTo(maze.startCell);
}

void MazeTrail::swipe(MazeSwipe direction) {
    while (!isHome() && maze_.isPathOpen(maze_.curCell, direction)) {
        maze_.curDirection = direction;
        // An open side has a neighbour because parseMaze refuses an open border, so the result can
        // be dereferenced.
        stepTo(*maze_.getNewCell(maze_.curCell, direction));

        std::vector<MazeSwipe> onward = maze_.getOpenDirections(maze_.curCell);
        std::erase(onward, opposite(direction));
        // Stopping on the start also ends a run round a closed ring that has no junction.
        if (maze_.curCell == maze_.startCell || onward.size() != 1) {
            return;
        }
        direction = onward.front();
    }
}

void MazeTrail::undo() {
    // The player's own cell is dropped first, so undo on a junction goes on to the one before.
    // With the trail 0, 1, 2, 3, 4 and a junction at 2, three cells are kept.
    std::ptrdiff_t kept = std::max<std::ptrdiff_t>(std::ssize(linePath_) - 1, 1);
    while (kept > 1 && !maze_.isJunction(linePath_[kept - 1])) {
        --kept;
    }
    keepFirst(kept);
}

std::vector<int> MazeTrail::beginHint() {
    const std::vector<int>& solution = maze_.solution;
    if (solution.empty()) {
        return {};
    }
    // Both paths begin with the start cell, so at least one cell is kept.
    keepFirst(std::ranges::mismatch(linePath_, solution).in1 - linePath_.begin());

    // Looked up after the cut, which may have moved the player.
    const auto turn = turnAtPlayer();
    const int target = maze_.solutionTurns.end() - turn > 1 ? std::next(turn)->cell : maze_.endCell;
    return {solution.begin(), std::ranges::find(solution, target) + 1};
}

void MazeTrail::follow(std::vector<int> hintPath) {
    if (!hintPath.empty()) {
        linePath_ = std::move(hintPath);
        maze_.curCell = linePath_.back();
    }
}

MazeSwipe MazeTrail::directionToShow() const {
    const auto turn = turnAtPlayer();
    return turn == maze_.solutionTurns.end() ? MazeSwipe::None : turn->direction;
}

void MazeTrail::stepTo(int cell) {
    // Meeting the trail anywhere, also after a walk round a loop, takes it back to there.
    linePath_.erase(std::ranges::find(linePath_, cell), linePath_.end());
    linePath_.push_back(cell);
    maze_.curCell = cell;
}

// Needs a count from 1 to the trail's length, as the last cell is read.
void MazeTrail::keepFirst(std::ptrdiff_t cells) {
    linePath_.resize(cells);
    maze_.curCell = linePath_.back();
}

std::vector<MazeTurn>::const_iterator MazeTrail::turnAtPlayer() const {
    return std::ranges::find(maze_.solutionTurns, maze_.curCell, &MazeTurn::cell);
}

}  // namespace pellow
