#pragma once

#include <vector>

#include "base/Signal.h"
#include "puzzle/Level.h"
#include "puzzle/LevelSolution.h"
#include "puzzle/LineShape.h"
#include "puzzle/Tile.h"

namespace pellow {

/// A line of a design. Its id is its place in the design's list, and it keeps that place while it has no cells.
struct DesignLine : Line {
    /// The cells where the stroke in progress crosses this line. The cut becomes final when the finger lifts.
    std::vector<int> intersectedLinePoints;
    /// It has changed since it was last announced.
    bool invalidated = false;

    bool isIntersected() const { return !intersectedLinePoints.empty(); }
};

/// The rules of the level designer, where a level is made by drawing its solution: every line brings its own two dots,
/// and lines that cross straight make a bridge.
///
/// Between strokes these hold:
/// - A drawn line has two cells or more, steps from edge to edge and holds no cell twice.
/// - Two lines share a cell exactly where there is a bridge, and both go straight over it.
/// - Line L runs from dot L to dot L + MAX_LINES, in colour L + 1.
class Design {
public:
    static constexpr int MAX_LINES = Level::MaxColorNumber;
    /// The largest grid that the designer offers, in cells a side.
    static constexpr int MaxSide = 12;
    /// Far more than a level text or a solution text of the largest grid takes, with a dot in every cell: about
    /// 11 KB. A friend's level that is longer cannot be one of the designer's, and is not read.
    static constexpr int MaxTextBytes = 64 << 10;

    explicit Design(Grid grid = {});
    /// Takes up an exported level again. Its dots, merged ones too, stand as they are until a stroke changes a line.
    Design(Level level, const LevelSolution& solution);

    /// The size, the bridges and the dots that are on the grid now.
    const Level& levelData() const { return levelData_; }
    const std::vector<DesignLine>& lines() const { return lines_; }
    TileState state(int tileId) const;
    bool isDrawing() const { return currentLineId_ >= 0; }
    /// -1 between strokes.
    int currentLineId() const { return currentLineId_; }

    /// A press on an empty cell starts a line, and a press on a line picks up its longer piece.
    void doMouseDown(int tileId);
    /// The pressed finger enters a cell, which need not touch the one before.
    void doMouseEnter(int tileId);
    void doMouseUp();
    void resetLevel();

    int getGridFillPercentage() const;
    int getInvalidatedLinesCount() const;
    /// The lines of two cells or more.
    LevelSolution getCompleteLines() const;
    /// The colour number of the dot where a line starts: 0 for a dot of several colours, -1 when there is no such dot.
    int getColorForLineId(int lineId) const;
    LineDrawing drawingOf(const DesignLine& line) const;

    /// A line has to be drawn again.
    Signal<const DesignLine&> onLineChanged;
    /// The dots or the bridges may have changed.
    Signal<> onLevelChanged;

private:
    bool isBridge(int tileId) const { return levelData_.getBridgeAtTile(tileId) != nullptr; }
    bool isHorizontal(int tileId, int otherId) const { return levelData_.row(tileId) == levelData_.row(otherId); }
    bool isVertical(int tileId, int otherId) const { return levelData_.col(tileId) == levelData_.col(otherId); }
    /// NONE unless the line goes straight through the cell.
    TileDirection passage(const Line& line, int tileId) const;
    int countLinesAtTile(int tileId) const;
    std::vector<DesignLine*> getLinesAtTile(int tileId);
    /// How many cells stay if the finger lifts now.
    int keptLength(const DesignLine& line) const;

    DesignLine& createNewLine();
    /// Adds empty lines up to this id, so that every line stays at the place of its id.
    void createExtraLines(int lastId);
    void loadSolution(const LevelSolution& solution);
    void updateDotsPosition();
    void invalidateDisplay();

    // Strokes: DesignStroke.cpp.
    DesignLine* getFreeLine();
    void extend(DesignLine& line, const std::vector<int>& path);
    void cutLinesAt(int tileId);
    void withdrawCuts();
    void checkNAddBridge(const DesignLine& curLine, int curId);
    void checkNRemoveBridge();

    Level levelData_;
    std::vector<DesignLine> lines_;
    /// The ids of the lines in the order in which they were first drawn, which is the order of their dots.
    std::vector<int> dotOrder_;
    /// The dots of a level taken up again, with the lines that they belong to. They are shown for as long as the lines
    /// are those, so that a mere tap does not cost a merged dot.
    std::vector<Dot> loadedDots_;
    LevelSolution loadedLines_;
    int currentLineId_ = -1;
};

}  // namespace pellow
