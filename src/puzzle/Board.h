#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/Signal.h"
#include "base/Time.h"
#include "puzzle/Level.h"
#include "puzzle/LevelSolution.h"
#include "puzzle/LineShape.h"
#include "puzzle/MovingAverage.h"
#include "puzzle/Tile.h"

namespace pellow {

/// A line of a board in play. Each pair of partners has two, one from either end; they are told apart by address.
struct BoardLine : Line {
    /// The dot where it starts.
    const Dot* dot = nullptr;
    /// The cells where the stroke in progress crosses this line. The cut becomes final when the finger lifts.
    std::vector<int> intersectedLinePoints;
    /// It has changed since it was last announced.
    bool invalidated = false;
    /// It has been completed since it was last announced.
    bool isCompAnimPending = false;

    bool isIntersected() const { return !intersectedLinePoints.empty(); }
    /// Of the cells where a stroke crosses the line, the one nearest to its dot.
    std::optional<int> getNearestIntersectionTile() const;
    /// How many cells lie before that one; all of them when nothing crosses the line.
    int uncutLength() const;
};

/// The rules of the puzzle: what a finger's presses, drags and lifts do to the lines, and when a level is solved.
///
/// Between strokes these hold:
/// - A drawn path starts on its line's dot, has two cells or more, steps from edge to edge, holds no cell twice, passes
///   no dot and goes straight over bridges.
/// - Two lines share a cell only on a dot, or at right angles on a bridge.
/// - A line is in `completedLines`, once, exactly when it ends on a dot, and that dot is a partner.
/// - A complete line between a one-line dot and a multi-line dot is the one-line dot's.
class Board {
public:
    /// A stroke whose latest steps took less than this on average is finished for the player.
    static constexpr float DragTimeThreshold = 0.12f;
    static constexpr int DragTimeMAWindowSize = 6;

    /// Takes a level that has passed `validate`, or the empty one.
    explicit Board(Level level);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    const Level& level() const { return level_; }
    const Tile& tile(int tileId) const { return tiles_[tileId]; }
    /// One for each partner of each dot, in the level's order.
    const std::vector<BoardLine>& lines() const { return lines_; }
    int indexOf(const BoardLine& line) const { return static_cast<int>(&line - lines_.data()); }
    std::span<const BoardLine> getLinesById(int dotId) const;
    /// Those of them that are complete.
    std::vector<const BoardLine*> getCompLinesById(int dotId) const;
    /// In order of completion.
    const std::vector<const BoardLine*>& completedLines() const { return completedLines_; }
    bool isComplete(const BoardLine& line) const;
    int getInvalidatedLinesCount() const;

    /// The line that the stroke in progress edits; null between strokes.
    const BoardLine* currentLine() const { return current_; }
    bool isDrawing() const { return current_ != nullptr; }
    int noOfMoves() const { return noOfMoves_; }

    /// A press on a dot starts a line and a press on a line picks it up. `now` is read from any steady clock.
    void doMouseDown(int tileId, Seconds now);
    /// The pressed finger enters a cell, which need not touch the one before. True when it steps onto a partner dot.
    bool doMouseEnter(int tileId, Seconds now);
    /// Ends the stroke wherever the finger is. A hint's stroke leaves check marks on the dots that it joins.
    void doMouseUp(Seconds now, bool isHint = false);
    /// The cell of a partner dot that lies one allowed step beyond the line's loose end.
    std::optional<int> isAutoCompletePossible(const BoardLine& line) const;

    /// Removes every line and forgets the moves.
    void reset();
    /// Lays a stored solution over the board in place of the player's lines. It does not count as solved.
    void loadSolution(const LevelSolution& solution);
    /// The complete lines as a solution, in order of completion.
    LevelSolution solution() const;
    /// Puts a complete line last in the order of completion. A press on a dot with no line to spare redraws that one.
    void makeLatest(const BoardLine& line);

    int getGridFillPercentage() const;
    /// Lines that are begun but not joined to a partner.
    int getIncompleteLineCount() const;
    bool hasEnoughLines() const { return std::ssize(completedLines_) >= level_.noOfLines; }
    bool isSolved() const;

    /// How the line is to be drawn now.
    LineDrawing drawingOf(const BoardLine& line) const;

    /// A line has to be drawn again.
    Signal<const BoardLine&> onLineChanged;
    /// A stroke has completed its line, and the board is at rest again.
    Signal<> onLineCompletion;
    /// A complete line has been picked up or cut.
    Signal<> onLineBreak;
    /// A line has been pulled back or cut short.
    Signal<> onLineTruncated;
    /// A dot has been pressed, or its line picked up.
    Signal<const Dot&> onDotPicked;

private:
    bool isDot(int tileId) const { return tiles_[tileId].state == TileState::FIXED; }
    bool isBridge(int tileId) const { return tiles_[tileId].state == TileState::BRIDGE; }
    std::span<BoardLine> linesOf(const Dot& dot);
    std::vector<BoardLine*> getLinesHavingTile(int tileId);
    int colorNumberOf(const BoardLine& line) const;
    /// Whether a line may take this way: see the first rule above.
    bool isLegalPath(const std::vector<int>& path) const;

    void addCheckMark(int tileId) { tiles_[tileId].hasCheckMark = true; }
    /// Takes the check marks off the line's ends.
    void removeOrUpdateDotSymbols(const Line& line);
    void clearLine(BoardLine& line);
    void truncateLine(BoardLine& line, int lastIndex);
    /// True when it was complete.
    bool uncomplete(const BoardLine& line);
    void stampLatestLine(const BoardLine& line);
    void dropStroke();
    void invalidateDisplay();

    // Presses and lifts: BoardPress.cpp.
    void beginAtDot(const Dot& dot);
    BoardLine& freeLineOfPlainDot(const Dot& dot);
    BoardLine& freeLineOfMultiDot(const Dot& dot);
    BoardLine* lineToPickUp(int tileId);
    void pickUp(BoardLine& line, int tileId);
    /// The dots' cells around the line's end that it does not hold: below, left, right and above.
    std::vector<int> getAdjacentDotTiles(const Line& line) const;
    bool isFastStroke(Seconds now) const;
    void finalizeCuts();
    void completeCurrentLine(bool isHint);

    // Drags: BoardDrag.cpp.
    bool isValidForPossibleBridge(std::span<const int> path, int tileId) const;
    bool isHorLineOnBridge(const Line& line, int tileId) const;
    bool stepTo(int tileId, int keptCells);
    void walkTo(int tileId, int keptCells);
    void cutLinesAt(int tileId);
    void checkNaddBridgeIntersection(int tileId, BoardLine& other);
    void withdrawCuts();

    const Level level_;
    std::vector<Tile> tiles_;
    std::vector<BoardLine> lines_;
    std::vector<const BoardLine*> completedLines_;
    BoardLine* current_ = nullptr;
    /// The dot of the line that the stroke before worked on.
    int activeLineId_ = -1;
    int noOfMoves_ = 0;
    MovingAverage dragTimeMovingAverage_{DragTimeMAWindowSize};
    Seconds lastTouchEventTime_{};
};

}  // namespace pellow
