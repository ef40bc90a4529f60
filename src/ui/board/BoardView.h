#pragma once

#include <map>
#include <vector>

#include "base/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "model/records/Theme.h"
#include "puzzle/LineShape.h"

namespace pellow {

class DotView;

/// Draws a grid with its dots, bridges and lines, and tells which cells the finger touches. It knows no rules: the game
/// and the level designer each say what to show.
///
/// The cells are nodes named "cell0", "cell1" and so on by tile id, and the discs "Dot_" and the dot's id.
class BoardView : public Component {
public:
    /// The largest side of a cell, in hundreds of units and in units.
    static constexpr float MAX_TILE_SIZE = 2;
    static constexpr float MaxPitch = 100 * MAX_TILE_SIZE;
    /// The room that a board leaves at each side of the screen: the margin of every other screen.
    static constexpr float SideMargin = 48;

    BoardView(Grid grid, Theme theme);

    const Grid& grid() const { return grid_; }
    /// Sizes the node to the largest board that fits.
    void fit(Vec2 room);
    /// The side of a cell.
    float pitch() const { return pitch_; }
    Node& cell(int tileId) const { return *cells_[tileId]; }
    /// In the board's own space.
    Vec2 cellCenter(int tileId) const { return toLocal({grid_.col(tileId), grid_.row(tileId)}); }

    const Theme& theme() const { return theme_; }
    void setTheme(Theme theme);
    /// The opacity of the tint behind a line, which is fainter on a dark background.
    float highlightAlpha() const;

    /// Makes the disc of this dot, or moves and repaints the one that it has.
    DotView& drawDot(const Dot& dot);
    /// Null for a dot that is not shown.
    DotView* dot(int dotId) const;
    void removeDot(int dotId);
    void drawBridges(std::vector<Bridge> bridges);
    /// Replaces line number `index`; later lines lie above earlier ones. An empty drawing removes it.
    void drawLine(int index, LineDrawing drawing);
    /// Lets the tint of a line that has just been completed flare up.
    void fadeInHighlight(int index);
    /// The middle of a line's stroke, in the board's own space.
    std::vector<Vec2> strokePoints(int index) const;
    /// For debugging: these log where a line's cells are, and the points of its stroke.
    void showLinePoints(const Line& line) const;
    void showVectorLinePoints(int index) const;
    /// Drops the cells in from above, one diagonal after another, and then calls `onLanded`.
    Routine animateTiles(Callback<> onLanded);

    Signal<int> onCellDown;
    /// The pressed finger has come onto a cell. A fast one skips cells.
    Signal<int> onCellEnter;
    /// The press that began on a cell is over, wherever the finger is.
    Signal<> onRelease;

    void draw(Canvas& canvas) const override;

private:
    struct ShownLine : LineDrawing {
        /// In cells, from the centre of cell 0.
        std::vector<Vec2> points;
        float highlightStrength = 1;
        Tween fade;
    };
    enum class Passage { Vertical, Horizontal };

    void onCreate() override;
    void CreateTiles();
    void addCell(Node& layer, int tileId);
    void cover(Node& child, GridPosition position) const;
    Vec2 toLocal(Vec2 inCells) const;
    Rect cellRect(int tileId) const;

    // BoardPainting.cpp.
    void paintCells(Canvas& canvas) const;
    void drawTileBorder(Canvas& canvas, int tileId, float width) const;
    void paintHighlights(Canvas& canvas) const;
    void paintBridges(Canvas& canvas, Passage passage) const;
    void paintLines(Canvas& canvas, bool aboveBridges) const;

    Grid grid_;
    Theme theme_;
    float pitch_ = MaxPitch;
    std::vector<Node*> cells_;
    Node* dotLayer_ = nullptr;
    std::map<int, DotView*> dots_;
    std::vector<Bridge> bridges_;
    std::map<int, ShownLine> lines_;
};

}  // namespace pellow
