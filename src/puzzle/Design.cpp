/*
 * Keeps a level under construction in step with the lines drawn on it, deriving its dots from
 * those lines. Lines sit in a list at the index of their id, while `dotOrder_` separately fixes
 * the order in which their dots are listed. During a stroke a crossed line keeps all its cells,
 * and `keptLength` works out what would remain of it. Changes are marked on the lines, and
 * `invalidateDisplay` then brings bridges and dots up to date before it announces them.
 */
#include "puzzle/Design.h"

#include <algorithm>

namespace pellow {

Design::Design(Grid grid) : levelData_{grid} {}

// The lines are loaded first, since the snapshot in `loadedLines_` is what `updateDotsPosition`
// later compares against.
Design::Design(Level level, const LevelSolution& solution) : levelData_(std::move(level)) {
    loadSolution(solution);
    loadedDots_ = levelData_.dots;
    loadedLines_ = getCompleteLines();
    for (const Dot& dot : levelData_.dots) {
        // Second dots have ids from `MAX_LINES` up, past the end of the list, so each line is
        // entered once, by its first dot.
        if (dot.id < std::ssize(lines_) && !dot.isMultiLine()) {
            dotOrder_.push_back(dot.id);
        }
    }
    // These lost their first dot to a merge.
    for (const DesignLine& line : lines_) {
        if (!line.points.empty() && std::ranges::find(dotOrder_, line.id) == dotOrder_.end()) {
            dotOrder_.push_back(line.id);
        }
    }
}

void Design::loadSolution(const LevelSolution& solution) {
    for (const SolutionLine& stored : solution.solution) {
        // The upper bound limits the size of the list and keeps line ids apart from the ids of
        // second dots.
        if (stored.id < 0 || stored.id >= MAX_LINES) {
            continue;
        }
        createExtraLines(stored.id);
        lines_[stored.id].subId = stored.sub_id;
        lines_[stored.id].points = stored.points;
    }
}

void Design::createExtraLines(int lastId) {
    while (std::ssize(lines_) <= lastId) {
        createNewLine();
    }
}

// Growing the list may move it, so references to lines taken earlier must not be used afterwards.
DesignLine& Design::createNewLine() {
    DesignLine& line = lines_.emplace_back();
    line.id = static_cast<int>(lines_.size()) - 1;
    return line;
}

// The order of the tests matters: cells of bridges and dots are normally held by lines too, and
// would otherwise count as merely occupied.
TileState Design::state(int tileId) const {
    if (isBridge(tileId)) {
        return TileState::BRIDGE;
    }
    if (levelData_.getDotAtTile(tileId)) {
        return TileState::FIXED;
    }
    return countLinesAtTile(tileId) > 0 ? TileState::OCCUPIED : TileState::FREE;
}

int Design::countLinesAtTile(int tileId) const {
    return static_cast<int>(std::ranges::count_if(lines_, [&](const Line& line) { return line.holds(tileId); }));
}

std::vector<DesignLine*> Design::getLinesAtTile(int tileId) {
    std::vector<DesignLine*> found;
    for (DesignLine& line : lines_) {
        if (line.holds(tileId)) {
            found.push_back(&line);
        }
    }
    return found;
}

// The cells before and after decide: the same row means horizontal, the same column vertical, and
// a turn gives neither. A line's ends, and cells that it does not hold, give `NONE`.
TileDirection Design::passage(const Line& line, int tileId) const {
    const int index = line.indexOf(tileId);
    if (index < 1 || index + 1 >= std::ssize(line.points)) {
        return TileDirection::NONE;
    }
    const int before = line.points[index - 1];
    const int after = line.points[index + 1];
    if (isHorizontal(before, after)) {
        return TileDirection::STRAIGHT_HORIZONTAL;
    }
    return isVertical(before, after) ? TileDirection::STRAIGHT_VERTICAL : TileDirection::NONE;
}

// A line cannot end on a bridge, so the end moves back past any. Cells 3, 4, 5, 6 cut at 6 with a
// bridge on 5 keep only 3 and 4, a length of 2. This applies to an uncut line as well, when its
// last cell is a bridge.
int Design::keptLength(const DesignLine& line) const {
    auto end = std::ranges::find_first_of(line.points, line.intersectedLinePoints);
    while (end != line.points.begin() && isBridge(end[-1])) {
        --end;
    }
    return static_cast<int>(end - line.points.begin());
}

void Design::resetLevel() {
    for (DesignLine& line : lines_) {
        line.points.clear();
        line.intersectedLinePoints.clear();
        line.invalidated = true;
    }
    currentLineId_ = -1;
    // Otherwise, drawing the same lines again would bring the loaded dots back.
    loadedDots_.clear();
    invalidateDisplay();
}

// A bridge cell counts once although two lines hold it. The result is rounded down: 7 of 16 cells
// give 43. A grid without cells gives 0 instead of dividing by zero.
int Design::getGridFillPercentage() const {
    std::vector<bool> isUsed(levelData_.tileCount());
    for (const Line& line : lines_) {
        for (const int tileId : line.points) {
            isUsed[tileId] = true;
        }
    }
    return isUsed.empty() ? 0 : static_cast<int>(std::ranges::count(isUsed, true)) * 100 / levelData_.tileCount();
}

int Design::getInvalidatedLinesCount() const {
    return static_cast<int>(std::ranges::count_if(lines_, &DesignLine::invalidated));
}

// The result follows the ids, not the order of drawing, so it can be compared directly with
// `loadedLines_`.
LevelSolution Design::getCompleteLines() const {
    LevelSolution complete;
    for (const Line& line : lines_) {
        if (line.points.size() >= 2) {
            complete.solution.push_back({line.id, line.subId, line.points});
        }
    }
    return complete;
}

int Design::getColorForLineId(int lineId) const {
    const Dot* dot = levelData_.getDotById(lineId);
    if (!dot) {
        return -1;
    }
    const auto colors = getColorsList(dot->color);
    return colors.size() == 1 ? colors.front() : 0;
}

LineDrawing Design::drawingOf(const DesignLine& line) const {
    LineDrawing drawing{.colorNumber = line.id + 1};
    // The stroke is shown as though the finger had lifted already, while the highlight still
    // covers the cells about to be lost.
    drawing.stroke.assign(line.points.begin(), line.points.begin() + keptLength(line));
    if (line.id != currentLineId_) {
        drawing.highlight = line.points;
    }
    // One bridge crossed horizontally is enough to put the whole line on top.
    drawing.isAboveBridges = std::ranges::any_of(levelData_.bridges, [&](const Bridge& bridge) {
        return passage(line, levelData_.id(bridge.position)) == TileDirection::STRAIGHT_HORIZONTAL;
    });
    return drawing;
}

void Design::updateDotsPosition() {
    // The loaded dots also return when the lines are drawn back to exactly what they were.
    if (!loadedDots_.empty() && getCompleteLines() == loadedLines_) {
        levelData_.dots = loadedDots_;
        return;
    }
    levelData_.dots.clear();
    for (const int id : dotOrder_) {
        const DesignLine& line = lines_[id];
        // Only the line under the finger shows its dots while it is a single cell.
        if (const int length = keptLength(line); length >= (id == currentLineId_ ? 1 : 2)) {
            const std::string color = colorCode(id + 1);
            levelData_.dots.push_back({id, levelData_.position(line.points.front()), color, 1, {id + MAX_LINES}});
            levelData_.dots.push_back({id + MAX_LINES, levelData_.position(line.points[length - 1]), color, 1, {id}});
        }
    }
}

// Bridges come first, because `keptLength` and `drawingOf` depend on them. A line's flag is
// lowered only after its signal, so `getInvalidatedLinesCount` still includes it while the
// listeners run.
void Design::invalidateDisplay() {
    checkNRemoveBridge();
    updateDotsPosition();
    for (DesignLine& line : lines_) {
        if (line.invalidated) {
            onLineChanged.emit(line);
            line.invalidated = false;
        }
    }
    onLevelChanged.emit();
}

}  // namespace pellow
