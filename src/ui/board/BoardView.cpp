/*
 * Holds what a board shows and turns grid positions into places on the node. The cells are real
 * nodes, for touch and for the fall, and the discs are nodes in a layer of their own, while
 * bridges and lines are plain data that the painting reads. fit settles pitch_, from which cell
 * rectangles and strokes are worked out afresh at each use. onCreate has to run before a dot is
 * drawn or a cell is asked for, since it makes the cells and the layer for the dots.
 */
#include "ui/board/BoardView.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/input/Touchable.h"
#include "engine/scene/Node.h"
#include "ui/board/DotView.h"

namespace pellow {
namespace {

/// The height from which the cells fall.
constexpr float INIT_VER_OFFSET = 2000;
/// Closes the cracks that rounding could leave between the cells' touch areas.
constexpr float CellOverlap = 0.01f;

}  // namespace

BoardView::BoardView(Grid grid, Theme theme) : grid_(grid), theme_(std::move(theme)) {}

void BoardView::onCreate() {
    node().setSize(Vec2{grid_.width, grid_.height} * pitch_);
    CreateTiles();
    // This layer takes no touches, so a press on a disc still reaches the cell beneath it.
    dotLayer_ = &node().addChild("dots").stretch().setTouchable(false);
}

void BoardView::CreateTiles() {
    Node& cellLayer = node().addChild("cells").stretch();
    for (int tileId = 0; tileId < grid_.tileCount(); ++tileId) {
        addCell(cellLayer, tileId);
    }
}

void BoardView::addCell(Node& layer, int tileId) {
    Touchable& touch = layer.spawn<Touchable>(fmt::format("cell{}", tileId)).setMargin(CellOverlap);
    touch.onDown.connect(*this, [this, tileId](const PointerEvent&) { onCellDown.emit(tileId); });
    touch.onEnter.connect(*this, [this, tileId](const PointerEvent&) { onCellEnter.emit(tileId); });
    touch.onUp.connect(*this, [this](const PointerEvent&) { onRelease.emit(); });
    cover(touch.node(), grid_.position(tileId));
    // CreateTiles adds cells in ascending order, so the index here is the tile id by which cell()
    // and cellRect() look a node up.
    cells_.push_back(&touch.node());
}

// Anchors are shares of the parent, so a child keeps to its cell when fit resizes the board. In a
// grid of 5 by 4, position (2, 1) spans 0.4 to 0.6 across and 0.25 to 0.5 up.
void BoardView::cover(Node& child, GridPosition position) const {
    const Vec2 cell{1.0 / grid_.width, 1.0 / grid_.height};
    const Vec2 corner = Vec2{position.x, position.y} * cell;
    child.setAnchors(corner, corner + cell).setInsets({});
}

void BoardView::fit(Vec2 room) {
    const Vec2 cells{grid_.width, grid_.height};
    // The tighter direction decides. Room of 900 by 1500 for 5 by 6 cells gives min(180, 250, 200)
    // = 180. Without cells there is nothing to divide by, and the largest pitch stands.
    pitch_ = cells_.empty() ? MaxPitch : std::min({room.x / cells.x, room.y / cells.y, MaxPitch});
    node().setSize(cells * pitch_);
}

// Whole numbers are cell centres, hence the half: with a pitch of 100, (0, 0) lies 50 in from the
// left and lower edges.
Vec2 BoardView::toLocal(Vec2 inCells) const {
    return node().rect().min() + (inCells + Vec2{0.5, 0.5}) * pitch_;
}

Rect BoardView::cellRect(int tileId) const {
    // Neighbours work their shared edge out from the same numbers, so that it lands on the same pixel for both.
    const Vec2 corner = Vec2{grid_.col(tileId), grid_.row(tileId)} - Vec2{0.5, 0.5};
    // The painted cell follows its node's offset, which is how animateTiles makes it fall.
    // cellCenter leaves the offset out.
    const Vec2 drop{0, cells_[tileId]->offset().y};
    return Rect::between(toLocal(corner) + drop, toLocal(corner + Vec2{1, 1}) + drop);
}

void BoardView::setTheme(Theme theme) {
    theme_ = std::move(theme);
    // Discs keep colours of their own, so each is told. Cells, bridges and lines read theme_ when
    // they are painted.
    for (const auto& [id, disc] : dots_) {
        disc->applyTheme(theme_);
    }
    changed();
}

float BoardView::highlightAlpha() const {
    return theme_.gameBackgroundColor.b == 255 ? 0.3f : 0.21f;
}

DotView& BoardView::drawDot(const Dot& dot) {
    DotView*& disc = dots_[dot.id];
    const bool isNew = !disc;
    if (isNew) {
        disc = &dotLayer_->spawn<DotView>(fmt::format("Dot_{}", dot.id));
    }
    cover(disc->node(), dot.position);
    // show must come first: applyTheme looks up the colour numbers that it stores.
    disc->show(dot, grid_.width);
    disc->applyTheme(theme_);
    if (isNew && disc->colors().size() == 2) {
        logInfo("New YinYang created: Count = {}", disc->colors().size());
    }
    return *disc;
}

DotView* BoardView::dot(int dotId) const {
    const auto found = dots_.find(dotId);
    return found == dots_.end() ? nullptr : found->second;
}

void BoardView::removeDot(int dotId) {
    if (const auto removed = dots_.extract(dotId)) {
        removed.mapped()->node().setActive(false).destroy();
    }
}

void BoardView::drawBridges(std::vector<Bridge> bridges) {
    bridges_ = std::move(bridges);
    changed();
}

void BoardView::drawLine(int index, LineDrawing drawing) {
    ShownLine& line = lines_[index];
    // The points are taken before the drawing is moved from. Assigning just the base part
    // afterwards leaves highlightStrength and fade alone, so a flare that is running survives a
    // redraw.
    line.points = linePoints(grid_, drawing.stroke);
    static_cast<LineDrawing&>(line) = std::move(drawing);
    changed();
}

void BoardView::fadeInHighlight(int index) {
    ShownLine& line = lines_[index];
    // An earlier fade would go on writing to the same strength. The reference captured below stays
    // good because map entries do not move and lines_ never erases one.
    line.fade.cancel();
    line.highlightStrength = 0;
    line.fade = tween(*this).value(0, 1, 1.1s, [this, &line](float strength) {
        line.highlightStrength = strength;
        changed();
    });
    line.fade.ease(Ease::OutBack).overshoot(2.5f);
}

std::vector<Vec2> BoardView::strokePoints(int index) const {
    const auto found = lines_.find(index);
    std::vector<Vec2> points = found == lines_.end() ? std::vector<Vec2>{} : found->second.points;
    const Vec2 origin = toLocal({});
    for (Vec2& point : points) {
        point = origin + point * pitch_;
    }
    return points;
}

void BoardView::showLinePoints(const Line& line) const {
    logInfo("ID: {} Sub Id: {}", line.id, line.subId);
    for (const int tileId : line.points) {
        const Vec2 at = cell(tileId).worldPosition();
        logInfo(" {}Position: ({}, {})", tileId, at.x, at.y);
    }
}

void BoardView::showVectorLinePoints(int index) const {
    logInfo("Vector Line Points");
    for (const Vec2 point : strokePoints(index)) {
        logInfo(" ({}, {})", point.x, point.y);
    }
}

Routine BoardView::animateTiles(Callback<> onLanded) {
    for (Node* cell : cells_) {
        cell->setOffset({0, INIT_VER_OFFSET});
    }
    Tween latest;
    for (int diagonal = grid_.width - 1; diagonal > -grid_.height; --diagonal) {
        co_await wait(50ms);
        for (int tileId = 0; tileId < grid_.tileCount(); ++tileId) {
            if (grid_.col(tileId) - grid_.row(tileId) == diagonal) {
                // Each fall takes equally long, so the one started last also lands last, and
                // waiting for it alone is enough. A 3 by 3 board runs through diagonals 2 to -2,
                // five steps of 50 ms, and lands about 0.95 s after the start.
                latest = tween(cell(tileId)).offsetTo({}, 0.7s).ease(Ease::OutBack).overshoot(0.5f);
            }
        }
    }
    while (latest.running()) {
        co_await nextFrame();
    }
    onLanded();
}

}  // namespace pellow
