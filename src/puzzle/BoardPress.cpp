// How a stroke begins and ends.

#include <algorithm>

#include "puzzle/Board.h"

namespace pellow {

// A press that comes during a stroke is ignored, so the line being edited cannot be swapped
// midway. A press on a cell with neither dot nor line leaves `current_` null, and the enters and
// the lift that follow then return at once.
void Board::doMouseDown(int tileId, Seconds now) {
    if (isDrawing() || !level_.contains(tileId)) {
        return;
    }
    // Steps of an earlier stroke must not count towards this one's speed. The first step is timed
    // from this press.
    dragTimeMovingAverage_.reset();
    lastTouchEventTime_ = now;
    if (isDot(tileId)) {
        beginAtDot(*tiles_[tileId].dot);
    } else if (BoardLine* line = lineToPickUp(tileId)) {
        pickUp(*line, tileId);
    }
    invalidateDisplay();
}

void Board::beginAtDot(const Dot& dot) {
    if (dot.maxNoOfLines > 0) {
        current_ = dot.isMultiLine() ? &freeLineOfMultiDot(dot) : &freeLineOfPlainDot(dot);
        // The path begins as the dot's own cell, because `doMouseEnter` reads the last kept cell
        // and so needs at least one.
        current_->points = {level_.id(dot.position)};
        current_->invalidated = true;
    }
    onDotPicked.emit(dot);
}

// Both ends of the connection are emptied, since it may have been drawn from either. A plain
// partner loses its line in any case. A multi-line partner loses only its loose lines, and only
// when this dot's line was complete; its complete ones run to other dots.
BoardLine& Board::freeLineOfPlainDot(const Dot& dot) {
    BoardLine& own = linesOf(dot).front();
    clearLine(own);
    const bool wasComplete = uncomplete(own);

    const Dot& partner = *level_.getDotById(dot.validLineIds.front());
    for (BoardLine& line : linesOf(partner)) {
        if (!partner.isMultiLine() || (wasComplete && !isComplete(line))) {
            clearLine(line);
            uncomplete(line);
        }
    }
    return own;
}

// All the loose lines of the dot are cleared and the first of them is reused. If each is complete,
// the one completed last gives way: with A1, B, A2 in `completedLines_`, a press on A redraws A2.
BoardLine& Board::freeLineOfMultiDot(const Dot& dot) {
    BoardLine* spare = nullptr;
    for (BoardLine& line : linesOf(dot)) {
        if (!isComplete(line)) {
            clearLine(line);
            spare = spare ? spare : &line;
        }
    }
    if (!spare) {
        const auto latest = std::find_if(completedLines_.rbegin(), completedLines_.rend(),
                                         [&](const BoardLine* line) { return line->dot == &dot; });
        // `completedLines_` holds pointers to const, so the index leads back to the line that can
        // be changed.
        spare = &lines_[indexOf(**latest)];
        clearLine(*spare);
        uncomplete(*spare);
    }
    return *spare;
}

BoardLine* Board::lineToPickUp(int tileId) {
    const auto holders = getLinesHavingTile(tileId);
    if (holders.size() < 2 || !isBridge(tileId)) {
        return holders.empty() ? nullptr : holders.front();
    }
    // Two lines can cross on a bridge, and the tile's `latestLine` decides which one the finger
    // gets. If it is not among the holders, no stroke starts.
    const BoardLine* latest = tiles_[tileId].latestLine;
    const auto found = std::ranges::find(holders, latest ? latest->id : -1, &Line::id);
    return found == holders.end() ? nullptr : *found;
}

// The pressed cell becomes the loose end. The line leaves `completedLines_` here, so that
// completing it again cannot list it twice. `current_` is set before the signals, whose listeners
// therefore find a stroke in progress.
void Board::pickUp(BoardLine& line, int tileId) {
    if (tileId != line.points.back()) {
        truncateLine(line, line.indexOf(tileId));
    }
    line.invalidated = true;
    current_ = &line;
    if (uncomplete(line)) {
        onLineBreak.emit();
    }
    onDotPicked.emit(*line.dot);
}

void Board::doMouseUp(Seconds now, bool isHint) {
    if (!isDrawing()) {
        return;
    }
    // A quick swipe often leaves the screen one cell short of its dot.
    if (const auto dotTileId = isAutoCompletePossible(*current_); dotTileId && isFastStroke(now)) {
        current_->points.push_back(*dotTileId);
    }
    // Cuts are settled against the old cells first, because `completeCurrentLine` may lay the
    // stroke over a line that has a cut recorded.
    finalizeCuts();

    // A single cell is only the dot where the stroke began, so it joins nothing, and it is removed
    // below.
    const bool isJoined = current_->points.size() > 1 && isDot(current_->points.back());
    if (isJoined) {
        completeCurrentLine(isHint);
    } else if (current_->points.size() == 1) {
        current_->points.clear();
    }
    stampLatestLine(*current_);

    // Going on with the same connection, from either end, is still the same move.
    if (current_->id != activeLineId_ && !current_->dot->hasPartner(activeLineId_)) {
        // If dot 3 is joined to its partner 7 and the line is then redrawn from 7, the count rises
        // once. A press without a drag goes through this test too.
        ++noOfMoves_;
    }
    activeLineId_ = current_->id;
    current_->invalidated = true;
    current_ = nullptr;
    invalidateDisplay();
    if (isJoined) {
        onLineCompletion.emit();
    }
}

bool Board::isFastStroke(Seconds now) const {
    const float average = dragTimeMovingAverage_.average();
    return (average > 0 ? average : static_cast<float>((now - lastTouchEventTime_).count())) < DragTimeThreshold;
}

std::optional<int> Board::isAutoCompletePossible(const BoardLine& line) const {
    if (line.points.empty() || isDot(line.points.back())) {
        return std::nullopt;
    }
    for (const int tileId : getAdjacentDotTiles(line)) {
        // From a bridge, only a dot straight ahead will do. The first match in the order of
        // `getAdjacentDotTiles` wins.
        if (tiles_[tileId].dot->hasPartner(line.id) && isValidForPossibleBridge(line.points, tileId)) {
            return tileId;
        }
    }
    return std::nullopt;
}

std::vector<int> Board::getAdjacentDotTiles(const Line& line) const {
    std::vector<int> found;
    const auto [x, y] = level_.position(line.points.back());
    for (const GridPosition neighbour : {GridPosition{x, y - 1}, {x - 1, y}, {x + 1, y}, {x, y + 1}}) {
        // A neighbour may lie off the grid, so `contains` has to be tested before `isDot` indexes
        // the tiles.
        if (const int tileId = level_.id(neighbour);
            level_.contains(neighbour) && isDot(tileId) && !line.holds(tileId)) {
            found.push_back(tileId);
        }
    }
    return found;
}

void Board::finalizeCuts() {
    for (BoardLine& line : lines_) {
        if (!line.isIntersected()) {
            continue;
        }
        // The argument is the last index to keep: cells 4, 5, 6, 7 cut at 6 have an uncut length
        // of 2, so index 1 is last and 4, 5 remain. A lone remaining cell is dropped, as a path
        // needs two.
        truncateLine(line, line.uncutLength() - 1);
        line.intersectedLinePoints.clear();
        if (line.points.size() == 1) {
            line.points.clear();
        }
        if (uncomplete(line)) {
            onLineBreak.emit();
        }
    }
}

void Board::completeCurrentLine(bool isHint) {
    const Dot& end = *tiles_[current_->points.back()].dot;
    if (current_->dot->isMultiLine() && end.maxNoOfLines == 1) {
        // The plain dot knows the line's colour, so it takes the line over, in place of any that it had.
        BoardLine& theirs = linesOf(end).front();
        clearLine(theirs);
        uncomplete(theirs);
        // The cells are reversed so that the path starts on its own dot: a stroke 8, 9, 10 that
        // ends on plain dot 10 is stored as 10, 9, 8. From here on `current_` is that dot's line,
        // and `doMouseUp` stamps it and takes its id for the move count.
        theirs.points.assign(current_->points.rbegin(), current_->points.rend());
        current_->points.clear();
        current_->invalidated = true;
        current_ = &theirs;
    }
    completedLines_.push_back(current_);
    current_->isCompAnimPending = true;
    if (isHint) {
        addCheckMark(current_->points.front());
        addCheckMark(current_->points.back());
    }
}

}  // namespace pellow
