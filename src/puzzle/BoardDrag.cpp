// What a drag does to the current line, and to the lines that it crosses.

#include <algorithm>

#include "puzzle/Board.h"
#include "puzzle/GridWalk.h"

namespace pellow {
namespace {

void recordCut(BoardLine& line, int tileId) {
    line.intersectedLinePoints.push_back(tileId);
    line.invalidated = true;
}

}  // namespace

bool Board::doMouseEnter(int tileId, Seconds now) {
    if (!isDrawing() || !level_.contains(tileId)) {
        return false;
    }
    dragTimeMovingAverage_.addSample(static_cast<float>((now - lastTouchEventTime_).count()));
    lastTouchEventTime_ = now;

    if (const int index = current_->indexOf(tileId); index >= 0) {
        truncateLine(*current_, index);
    }

    // No line leads through a dot: one that has reached its partner goes on from the cell before.
    const std::vector<int>& points = current_->points;
    const bool isJoined = points.size() > 1 && isDot(points.back());
    const int keptCells = static_cast<int>(points.size()) - (isJoined ? 1 : 0);

    bool reachedPartner = false;
    if (level_.isAdjacent(points[keptCells - 1], tileId)) {
        // A finger that turns away beside the partner lets go of it, whether or not the new cell can be entered.
        if (isJoined) {
            current_->points.pop_back();
            current_->invalidated = true;
        }
        reachedPartner = stepTo(tileId, keptCells) && isDot(tileId);
    } else {
        walkTo(tileId, keptCells);
    }
    withdrawCuts();
    invalidateDisplay();
    return reachedPartner;
}

bool Board::isValidForPossibleBridge(std::span<const int> path, int tileId) const {
    if (path.size() < 2 || !isBridge(path.back())) {
        return true;
    }
    const int beforeBridge = path[path.size() - 2];
    return level_.row(beforeBridge) == level_.row(tileId) || level_.col(beforeBridge) == level_.col(tileId);
}

bool Board::isHorLineOnBridge(const Line& line, int tileId) const {
    return level_.row(line.points[line.indexOf(tileId) - 1]) == level_.row(tileId);
}

bool Board::stepTo(int tileId, int keptCells) {
    const Dot* dot = tiles_[tileId].dot;
    if (!isValidForPossibleBridge(std::span(current_->points).first(keptCells), tileId) ||
        (dot && !current_->dot->hasPartner(dot->id))) {
        return false;
    }
    current_->points.resize(keptCells);
    current_->points.push_back(tileId);
    current_->invalidated = true;

    if (!dot) {
        cutLinesAt(tileId);
    } else if (dot->maxNoOfLines == 1) {
        // A plain dot has room for one line, so its own gives way. Other lines on a dot's cell stay.
        if (BoardLine& own = linesOf(*dot).front(); !own.points.empty()) {
            recordCut(own, tileId);
        }
    }
    return true;
}

void Board::walkTo(int tileId, int keptCells) {
    std::vector<int> path(current_->points.begin(), current_->points.begin() + keptCells);
    std::vector<int> walk = getPath(*this, path, tileId, current_->id);
    if (walk.empty()) {
        return;
    }

    // A walk that comes back through the line's own cells leaves the line from the earliest of them.
    const auto rejoined = std::ranges::find_first_of(path, walk);
    if (rejoined < path.end() - 1) {
        walk.erase(walk.begin(), std::ranges::find(walk, *rejoined) + 1);
        path.erase(rejoined + 1, path.end());
    }
    path.insert(path.end(), walk.begin(), walk.end());
    if (!isLegalPath(path)) {
        return;
    }

    current_->points = std::move(path);
    current_->invalidated = true;
    for (const int added : walk) {
        if (!isDot(added)) {
            cutLinesAt(added);
        }
    }
}

void Board::cutLinesAt(int tileId) {
    for (BoardLine* other : getLinesHavingTile(tileId)) {
        if (other == current_) {
            continue;
        }
        if (isBridge(tileId)) {
            checkNaddBridgeIntersection(tileId, *other);
        } else {
            recordCut(*other, tileId);
        }
    }
}

void Board::checkNaddBridgeIntersection(int tileId, BoardLine& other) {
    if (isHorLineOnBridge(other, tileId) == isHorLineOnBridge(*current_, tileId)) {
        recordCut(other, tileId);
    }
}

void Board::withdrawCuts() {
    for (BoardLine& line : lines_) {
        if (std::erase_if(line.intersectedLinePoints, [&](int tileId) { return !current_->holds(tileId); }) > 0) {
            line.invalidated = true;
        }
    }
}

}  // namespace pellow
