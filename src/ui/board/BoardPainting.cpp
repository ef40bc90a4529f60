// Everything of a board that lies beneath its dots.

#include "engine/draw/Canvas.h"
#include "engine/scene/Node.h"
#include "ui/board/BoardView.h"

namespace pellow {
namespace {

constexpr float BorderWidth = 3;
constexpr float ShadowHeight = 8;
constexpr float VerticalRailWidth = 3;
constexpr float HorizontalRailWidth = 5;
/// Shares of a cell. A deck is a little wider than its line, so that the rails show beside it.
constexpr float LineShare = 1 / 3.2f;
constexpr float DeckShare = 0.38f;

/// Thin lines look even only when each covers the same whole number of pixels.
float inWholePixels(const Canvas& canvas, float width) {
    const float pixelsPerUnit = canvas.pixelsPerUnit();
    return pixelsPerUnit > 0 ? std::max(1.0f, std::floor(width * pixelsPerUnit + 0.25f)) / pixelsPerUnit : width;
}

}  // namespace

void BoardView::draw(Canvas& canvas) const {
    paintCells(canvas);
    paintHighlights(canvas);
    paintBridges(canvas, Passage::Vertical);
    paintLines(canvas, false);
    paintBridges(canvas, Passage::Horizontal);
    paintLines(canvas, true);
}

void BoardView::paintCells(Canvas& canvas) const {
    // Each row covers the shadow of the one above it, which leaves that of the lowest.
    for (int col = 0; col < grid_.width; ++col) {
        const Rect rect = cellRect(col);
        canvas.fillRect({rect.x, rect.y - ShadowHeight, rect.width, ShadowHeight}, theme_.gameGridShadowColor);
    }
    for (int tileId = 0; tileId < grid_.tileCount(); ++tileId) {
        canvas.fillRect(cellRect(tileId), theme_.gameBoardColor);
    }
    const float borderWidth = inWholePixels(canvas, BorderWidth);
    for (int tileId = 0; tileId < grid_.tileCount(); ++tileId) {
        drawTileBorder(canvas, tileId, borderWidth);
    }
}

void BoardView::drawTileBorder(Canvas& canvas, int tileId, float width) const {
    const auto paint = [&](Vec2 from, Vec2 to) { canvas.fillRect(Rect::between(from, to), theme_.gameGridColor); };
    const Rect rect = cellRect(tileId);
    const Vec2 half{width / 2, width / 2};
    const Vec2 min = rect.min() - half;
    const Vec2 max = rect.max() - half;
    const bool isRightmost = grid_.col(tileId) == grid_.width - 1;
    const float right = isRightmost ? max.x + width : max.x;

    // The colour may be translucent, so no two pieces overlap: a cell paints its left and lower edge, and the other two
    // only where the board ends.
    paint(min, {right, min.y + width});
    paint({min.x, min.y + width}, {min.x + width, max.y});
    if (isRightmost) {
        paint({max.x, min.y + width}, {right, max.y});
    }
    if (grid_.row(tileId) == grid_.height - 1) {
        paint({min.x, max.y}, {right, max.y + width});
    }
}

void BoardView::paintHighlights(Canvas& canvas) const {
    for (const auto& [index, line] : lines_) {
        const Color tint = theme_.dotColor(line.colorNumber).withAlpha(highlightAlpha() * line.highlightStrength);
        for (const int tileId : line.highlight) {
            canvas.fillRect(cellRect(tileId), tint);
        }
    }
}

void BoardView::paintBridges(Canvas& canvas, Passage passage) const {
    const bool isHorizontal = passage == Passage::Horizontal;
    const Vec2 along = isHorizontal ? Vec2{1, 0} : Vec2{0, 1};
    const Vec2 across{along.y, along.x};
    const Color railColor = isHorizontal ? theme_.gameBridgeHorLineColor : theme_.gameBridgeVerLineColor;
    const float rail = inWholePixels(canvas, isHorizontal ? HorizontalRailWidth : VerticalRailWidth);
    const float deck = pitch_ * DeckShare;
    const Vec2 length = along * (pitch_ - BorderWidth);

    for (const Bridge& bridge : bridges_) {
        const Vec2 center = cellCenter(grid_.id(bridge.position));
        canvas.fillRect(Rect::around(center, length + across * deck), theme_.gameBridgeSurfaceColor);
        for (const float side : {-0.5f, 0.5f}) {
            canvas.fillRect(Rect::around(center + across * (deck + rail) * side, length + across * rail), railColor);
        }
    }
}

void BoardView::paintLines(Canvas& canvas, bool aboveBridges) const {
    for (const auto& [index, line] : lines_) {
        if (line.isAboveBridges == aboveBridges && !line.points.empty()) {
            canvas.polyline(strokePoints(index), pitch_ * LineShare, theme_.dotColor(line.colorNumber));
        }
    }
}

}  // namespace pellow
