#include "puzzle/Board.h"

#include <algorithm>

namespace pellow {
namespace {

/// The grey of a line whose colour is not settled yet.
constexpr int NeutralColor = 0;

/// The colours of a dot's code taken two digits at a time, so that a lone digit gives none.
std::vector<int> colorPairs(const Dot& dot) {
    return dot.color.size() == 1 ? std::vector<int>{} : getColorsList(dot.color);
}

template <class Lines>
auto linesStartingAt(Lines& lines, int dotId) {
    const auto first = std::ranges::find(lines, dotId, &Line::id);
    return std::span(first, std::find_if(first, lines.end(), [&](const Line& line) { return line.id != dotId; }));
}

}  // namespace

std::optional<int> BoardLine::getNearestIntersectionTile() const {
    const auto found = std::ranges::find_first_of(points, intersectedLinePoints);
    return found == points.end() ? std::nullopt : std::optional(*found);
}

int BoardLine::uncutLength() const {
    const auto crossing = getNearestIntersectionTile();
    return crossing ? indexOf(*crossing) : static_cast<int>(points.size());
}

Board::Board(Level level) : level_(std::move(level)), tiles_(level_.tileCount()) {
    for (const Dot& dot : level_.dots) {
        tiles_[level_.id(dot.position)] = {.state = TileState::FIXED, .dot = &dot};
        for (const int partner : dot.validLineIds) {
            BoardLine& line = lines_.emplace_back();
            line.id = dot.id;
            line.subId = static_cast<int>(std::ranges::find(dot.validLineIds, partner) - dot.validLineIds.begin());
            line.dot = &dot;
        }
    }
    for (const Bridge& bridge : level_.bridges) {
        tiles_[level_.id(bridge.position)].state = TileState::BRIDGE;
    }
}

std::span<const BoardLine> Board::getLinesById(int dotId) const {
    return linesStartingAt(lines_, dotId);
}

std::vector<const BoardLine*> Board::getCompLinesById(int dotId) const {
    std::vector<const BoardLine*> found;
    for (const BoardLine& line : getLinesById(dotId)) {
        if (isComplete(line)) {
            found.push_back(&line);
        }
    }
    return found;
}

std::span<BoardLine> Board::linesOf(const Dot& dot) {
    return linesStartingAt(lines_, dot.id);
}

std::vector<BoardLine*> Board::getLinesHavingTile(int tileId) {
    std::vector<BoardLine*> found;
    for (BoardLine& line : lines_) {
        if (line.holds(tileId)) {
            found.push_back(&line);
        }
    }
    return found;
}

bool Board::isComplete(const BoardLine& line) const {
    return std::ranges::find(completedLines_, &line) != completedLines_.end();
}

int Board::getInvalidatedLinesCount() const {
    return static_cast<int>(std::ranges::count_if(lines_, &BoardLine::invalidated));
}

int Board::getGridFillPercentage() const {
    return tiles_.empty() ? 0
                          : static_cast<int>(std::ranges::count_if(tiles_, &Tile::isUsed)) * 100 / level_.tileCount();
}

int Board::getIncompleteLineCount() const {
    const auto isLoose = [&](const BoardLine& line) { return line.points.size() > 1 && !isComplete(line); };
    return static_cast<int>(std::ranges::count_if(lines_, isLoose));
}

bool Board::isSolved() const {
    return hasEnoughLines() && getGridFillPercentage() >= 100 && getIncompleteLineCount() == 0;
}

bool Board::isLegalPath(const std::vector<int>& path) const {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const auto before = std::span(path).first(i);
        if (!level_.isAdjacent(before.back(), path[i]) || std::ranges::find(before, path[i]) != before.end() ||
            (i > 1 && isDot(before.back())) || !isValidForPossibleBridge(before, path[i])) {
            return false;
        }
    }
    return true;
}

int Board::colorNumberOf(const BoardLine& line) const {
    const Dot& dot = *line.dot;
    if (!dot.isMultiLine() || dot.color.size() == 2) {
        const auto colors = getColorsList(dot.color);
        return colors.size() == 1 ? colors.front() : NeutralColor;
    }
    // A line of a dot with several colours shows the one colour that it shares with the dot it has joined.
    if (!isComplete(line)) {
        return NeutralColor;
    }
    auto colors = colorPairs(dot);
    const auto others = colorPairs(*tiles_[line.points.back()].dot);
    std::erase_if(colors, [&](int color) { return std::ranges::find(others, color) == others.end(); });
    return colors.size() == 1 ? colors.front() : NeutralColor;
}

LineDrawing Board::drawingOf(const BoardLine& line) const {
    LineDrawing drawing{.colorNumber = colorNumberOf(line)};
    drawing.stroke.assign(line.points.begin(), line.points.begin() + line.uncutLength());
    for (const int tileId : line.points) {
        const Tile& tile = tiles_[tileId];
        if (isBridge(tileId) && isHorLineOnBridge(line, tileId)) {
            drawing.isAboveBridges = true;
        }
        const bool belongsToAnother = tile.dot && tile.dot->isMultiLine() && tile.latestLine != &line;
        if (&line != current_ && !belongsToAnother) {
            drawing.highlight.push_back(tileId);
        }
    }
    return drawing;
}

void Board::reset() {
    dropStroke();
    for (BoardLine& line : lines_) {
        clearLine(line);
    }
    completedLines_.clear();
    noOfMoves_ = 0;
    activeLineId_ = -1;
    invalidateDisplay();
}

void Board::loadSolution(const LevelSolution& solution) {
    dropStroke();
    completedLines_.clear();
    std::ranges::for_each(lines_, [&](BoardLine& line) { clearLine(line); });
    for (const SolutionLine& stored : solution.solution) {
        const auto line = std::ranges::find_if(lines_, [&](const Line& other) {
            return other.id == stored.id && other.subId == stored.sub_id && other.points.empty();
        });
        if (line != lines_.end() && !stored.points.empty() && isDot(stored.points.front()) &&
            isLegalPath(stored.points)) {
            line->points = stored.points;
            line->invalidated = true;
            stampLatestLine(*line);
        }
    }
    invalidateDisplay();
}

LevelSolution Board::solution() const {
    LevelSolution result;
    for (const BoardLine* line : completedLines_) {
        result.solution.push_back({line->id, line->subId, line->points});
    }
    return result;
}

void Board::makeLatest(const BoardLine& line) {
    if (uncomplete(line)) {
        completedLines_.push_back(&line);
    }
}

void Board::removeOrUpdateDotSymbols(const Line& line) {
    if (!line.points.empty()) {
        tiles_[line.points.front()].hasCheckMark = false;
        tiles_[line.points.back()].hasCheckMark = false;
    }
}

void Board::clearLine(BoardLine& line) {
    removeOrUpdateDotSymbols(line);
    line.invalidated |= !line.points.empty();
    line.points.clear();
}

void Board::truncateLine(BoardLine& line, int lastIndex) {
    removeOrUpdateDotSymbols(line);
    line.points.resize(lastIndex + 1);
    line.invalidated = true;
    onLineTruncated.emit();
}

bool Board::uncomplete(const BoardLine& line) {
    return std::erase(completedLines_, &line) > 0;
}

void Board::stampLatestLine(const BoardLine& line) {
    for (const int tileId : line.points) {
        if (isBridge(tileId) || (isDot(tileId) && tiles_[tileId].dot->isMultiLine())) {
            tiles_[tileId].latestLine = &line;
        }
    }
}

void Board::dropStroke() {
    current_ = nullptr;
    for (BoardLine& line : lines_) {
        line.intersectedLinePoints.clear();
    }
}

void Board::invalidateDisplay() {
    for (Tile& tile : tiles_) {
        tile.isUsed = false;
    }
    for (const BoardLine& line : lines_) {
        for (const int tileId : line.points) {
            tiles_[tileId].isUsed = true;
        }
    }
    for (Tile& tile : tiles_) {
        if (tile.state == TileState::FREE || tile.state == TileState::OCCUPIED) {
            tile.state = tile.isUsed ? TileState::OCCUPIED : TileState::FREE;
        }
    }
    for (BoardLine& line : lines_) {
        if (line.invalidated) {
            onLineChanged.emit(line);
            line.invalidated = false;
            line.isCompAnimPending = false;
        }
    }
}

}  // namespace pellow
