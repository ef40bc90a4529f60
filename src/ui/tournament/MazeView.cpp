#include "ui/tournament/MazeView.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Box.h"
#include "model/records/Theme.h"
#include "ui/kit/Surface.h"

namespace pellow {
namespace {

constexpr int CellsPerLine = 1000;
constexpr float WidestWall = 22;
/// The theme's lines that colour the walls, and the trail with the player.
constexpr int WallLine = 1;
constexpr int TrailLine = 2;

// A marker's size is the cell's width divided by one of these.
constexpr float OnStart = 1.2F;
constexpr float Usual = 1.15F;
constexpr float AtHome = 1.7F;

constexpr float PulseAmount = 0.5F;
constexpr Seconds PulseTime = 1.8s;
constexpr Seconds HighlightInterval = 5s;

}  // namespace

void MazeView::onCreate() {
    cellWidth_ = getCellWidth();
    sheet_ = &node().addChild("Maze");
    DrawMaze();
    line_ = &sheet_->spawn<Polyline>("line", Color::White, cellWidth_ / 4);
    endCellImage_ = &addMarker("endCell", "home", maze_.endCell, Usual).setColor(kit::Gold.face);
    movingCell_ = &addMarker("movingCell", "circle", maze_.startCell, OnStart);
    // In a large maze, the player would be hard to find among the walls without it.
    ring_ = &movingCell_->node().spawn<Box>("Ring", Color::Clear, Box::Round).setOutline(cellWidth_ / 8, Color::White);
    ring_->node().setSize(Vec2{cellWidth_, cellWidth_} / OnStart);
    start(HomeHighlight());
}

void MazeView::layout() {
    sheet_->setScale(getCellWidth() / cellWidth_);
}

float MazeView::getCellWidth() const {
    const Vec2 grid{maze_.cols, maze_.rows};
    return std::min(node().width() / grid.x, node().height() / grid.y);
}

Vec2 MazeView::centreOf(int cell) const {
    return Vec2{2 * maze_.col(cell) + 1 - maze_.cols, maze_.rows - 2 * maze_.row(cell) - 1} * (cellWidth_ / 2);
}

void MazeView::DrawMaze() {
    const float lineWidth = std::min(WidestWall, cellWidth_ / 6);
    const int cells = maze_.rows * maze_.cols;
    for (int first = 0; first < cells; first += CellsPerLine) {
        std::vector<Vec2> segments;
        for (int cell = first; cell < std::min(first + CellsPerLine, cells); ++cell) {
            addWalls(cell, segments);
        }
        // Round ends close the corners and soften the maze like the board's lines.
        auto& walls = sheet_->spawn<Polyline>("MazeCell", Color::White, lineWidth, LineCap::Round);
        mazeLines_.push_back(&walls.setSegments().setPoints(std::move(segments)));
    }
}

void MazeView::addWalls(int cell, std::vector<Vec2>& segments) const {
    const auto add = [&, centre = centreOf(cell)](int wall, Vec2 from, Vec2 to) {
        if (wall == 1) {
            segments.insert(segments.end(), {centre + from, centre + to});
        }
    };
    const MazeData& walls = maze_.mazeData[cell];
    const float half = cellWidth_ / 2;
    add(walls.T, {-half, half}, {half, half});
    add(walls.R, {half, half}, {half, -half});
    add(walls.B, {-half, -half}, {half, -half});
    add(walls.L, {-half, half}, {-half, -half});
}

Icon& MazeView::addMarker(std::string name, std::string icon, int cell, float sizeDivisor) {
    Icon& marker = sheet_->spawn<Icon>(std::move(name), std::move(icon), Color::White, cellWidth_ / sizeDivisor);
    marker.node().setPosition(centreOf(cell));
    tween(marker.node()).punchScale(PulseAmount, PulseTime).delay(0.22s);
    return marker;
}

Routine MazeView::HomeHighlight() {
    for (;;) {
        co_await wait(HighlightInterval);
        tween(endCellImage_->node().setScale(1)).punchScale(PulseAmount, PulseTime);
    }
}

std::vector<Vec2> MazeView::trailPoints(const std::vector<int>& linePath, int totalFiller) const {
    std::vector<Vec2> points;
    for (std::size_t step = 1; step < linePath.size(); ++step) {
        for (int part = 1; part <= totalFiller; ++part) {
            const float share = static_cast<float>(part) / static_cast<float>(totalFiller);
            points.push_back(lerp(centreOf(linePath[step - 1]), centreOf(linePath[step]), share));
        }
    }
    return points;
}

void MazeView::drawTrail(std::vector<Vec2> points) {
    points.insert(points.begin(), centreOf(maze_.startCell));
    drawMovingCell(points.back());
    line_->setPoints(std::move(points));
}

void MazeView::drawMovingCell(Vec2 position) {
    const bool atHome = (position - centreOf(maze_.endCell)).length() < 0.01F;
    movingCell_->setSize(cellWidth_ / (atHome ? AtHome : Usual)).node().setPosition(position);
}

void MazeView::applyTheme(const Theme& theme) {
    // The theme's line picks the colour; the kit gives its shade, as it does for every other button and line around.
    const Color trail = kit::nearestTone(theme.dotColor(TrailLine)).face;
    movingCell_->setColor(trail);
    ring_->setOutline(cellWidth_ / 8, trail);
    line_->setColor(trail);
    // Both cells draw the wall between them, so a see-through colour would show unevenly.
    const Color wall = kit::nearestTone(theme.dotColor(WallLine)).face;
    for (Polyline* walls : mazeLines_) {
        walls->setColor(wall);
    }
}

}  // namespace pellow
