// What a stroke does to a design's lines and bridges.

#include <algorithm>
#include <utility>

#include "puzzle/Design.h"
#include "puzzle/GridWalk.h"

namespace pellow {
namespace {

/// A negative index empties the line.
void truncateLine(DesignLine& line, int lastIndex) {
    line.points.resize(std::max(lastIndex + 1, 0));
    line.invalidated = true;
}

void dropIfTooShort(DesignLine& line) {
    if (line.points.size() < 2) {
        truncateLine(line, -1);
    }
}

/// Turns a line round if need be, so that the longer of its pieces outside these cells comes first. It is not turned
/// back when a crossing is withdrawn.
void putLongerPieceFirst(DesignLine& line, const std::vector<int>& cells) {
    auto& points = line.points;
    const auto before = std::ranges::find_first_of(points, cells) - points.begin();
    const auto after = std::find_first_of(points.rbegin(), points.rend(), cells.begin(), cells.end()) - points.rbegin();
    if (before < after) {
        std::ranges::reverse(points);
    }
    line.invalidated = true;
}

/// Adds the path to the line. Coming back onto one of its own cells erases the loop.
void removeDuplicatePoints(DesignLine& line, const std::vector<int>& path) {
    for (const int cell : path) {
        if (const int index = line.indexOf(cell); index >= 0) {
            truncateLine(line, index);
        } else {
            line.points.push_back(cell);
        }
    }
}

void withdrawCut(DesignLine& line, int tileId) {
    std::erase(line.intersectedLinePoints, tileId);
    putLongerPieceFirst(line, line.intersectedLinePoints);
}

}  // namespace

void Design::doMouseDown(int tileId) {
    if (isDrawing() || !levelData_.contains(tileId) || isBridge(tileId)) {
        return;
    }
    DesignLine* line = nullptr;
    if (const auto holders = getLinesAtTile(tileId); !holders.empty()) {
        line = holders.front();
        putLongerPieceFirst(*line, {tileId});
        truncateLine(*line, line->indexOf(tileId));
    } else if (state(tileId) == TileState::FREE && (line = getFreeLine())) {
        line->points = {tileId};
        line->invalidated = true;
        if (std::ranges::find(dotOrder_, line->id) == dotOrder_.end()) {
            dotOrder_.push_back(line->id);
        }
    } else {
        return;
    }
    currentLineId_ = line->id;
    invalidateDisplay();
}

DesignLine* Design::getFreeLine() {
    const auto free = std::ranges::find_if(lines_, [](const Line& line) { return line.points.empty(); });
    if (free != lines_.end()) {
        return &*free;
    }
    return lines_.size() < MAX_LINES ? &createNewLine() : nullptr;
}

void Design::doMouseEnter(int tileId) {
    if (!isDrawing() || !levelData_.contains(tileId)) {
        return;
    }
    DesignLine& line = lines_[currentLineId_];
    const auto path = walkGrid(levelData_, line.points, tileId, [this](int cell) { return isBridge(cell); });
    if (!path.empty()) {
        extend(line, path);
        checkNAddBridge(line, tileId);
        for (const int cell : path) {
            if (line.holds(cell) && !isBridge(cell)) {
                cutLinesAt(cell);
            }
        }
    }
    withdrawCuts();
    invalidateDisplay();
}

void Design::extend(DesignLine& line, const std::vector<int>& path) {
    removeDuplicatePoints(line, path);

    // A line neither ends nor turns on a bridge, which it would do if a loop met it there from the side.
    const auto isWrong = [&](int cell) { return isBridge(cell) && passage(line, cell) == TileDirection::NONE; };
    line.points.erase(std::ranges::find_if(line.points, isWrong), line.points.end());
    while (line.points.size() > 1 && isBridge(line.points.back())) {
        line.points.pop_back();
    }
    line.invalidated = true;
}

void Design::cutLinesAt(int tileId) {
    for (DesignLine* other : getLinesAtTile(tileId)) {
        if (other->id != currentLineId_) {
            other->intersectedLinePoints.push_back(tileId);
            putLongerPieceFirst(*other, other->intersectedLinePoints);
        }
    }
}

void Design::withdrawCuts() {
    const Line& current = lines_[currentLineId_];
    for (DesignLine& line : lines_) {
        const std::vector<int> cuts = line.intersectedLinePoints;
        for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
            if (!current.holds(*cut)) {
                withdrawCut(line, *cut);
            }
        }
    }
}

void Design::checkNAddBridge(const DesignLine& curLine, int curId) {
    // Both lines go straight through a crossing and so have a cell on each side: it cannot lie on the border.
    for (int index = curLine.indexOf(curId) - 1; index >= 1; --index) {
        const int cell = curLine.points[index];
        const TileDirection own = passage(curLine, cell);
        if (own == TileDirection::NONE || isBridge(cell)) {
            continue;
        }
        for (DesignLine* other : getLinesAtTile(cell)) {
            if (const TileDirection theirs = passage(*other, cell); theirs != TileDirection::NONE && theirs != own) {
                levelData_.bridges.push_back({levelData_.noOfBridges(), levelData_.position(cell)});
                withdrawCut(*other, cell);
            }
        }
    }
}

void Design::checkNRemoveBridge() {
    std::erase_if(levelData_.bridges, [this](const Bridge& bridge) {
        const auto holders = getLinesAtTile(levelData_.id(bridge.position));
        if (holders.size() == 1) {
            holders.front()->invalidated = true;
        }
        return holders.size() < 2;
    });
}

void Design::doMouseUp() {
    if (!isDrawing()) {
        return;
    }
    for (DesignLine& line : lines_) {
        if (line.isIntersected()) {
            truncateLine(line, keptLength(line) - 1);
            dropIfTooShort(line);
            line.intersectedLinePoints.clear();
        }
    }
    DesignLine& current = lines_[std::exchange(currentLineId_, -1)];
    dropIfTooShort(current);
    current.invalidated = true;
    if (getCompleteLines() != loadedLines_) {
        loadedDots_.clear();
    }
    invalidateDisplay();
}

}  // namespace pellow
