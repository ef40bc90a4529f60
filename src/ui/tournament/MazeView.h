#pragma once

#include "engine/widgets/Box.h"
#include "engine/widgets/Icon.h"
#include "engine/widgets/Polyline.h"
#include "puzzle/Maze.h"

namespace pellow {

struct Theme;

/// Draws a maze as large as fits its node: the walls, the home, the player and the trail between them.
class MazeView : public Component {
public:
    /// The maze must outlive the view.
    explicit MazeView(const LevelData& maze) : maze_(maze) {}

    /// `totalFiller` points for each step of the trail, the last on the centre of the cell stepped into.
    std::vector<Vec2> trailPoints(const std::vector<int>& linePath, int totalFiller) const;
    /// Draws the trail from the start through these points, and puts the player on the last.
    void drawTrail(std::vector<Vec2> points);
    void applyTheme(const Theme& theme);

private:
    void onCreate() override;
    void layout() override;

    float getCellWidth() const;
    Vec2 centreOf(int cell) const;
    void DrawMaze();
    void addWalls(int cell, std::vector<Vec2>& segments) const;
    Icon& addMarker(std::string name, std::string icon, int cell, float sizeDivisor);
    void drawMovingCell(Vec2 position);
    Routine HomeHighlight();

    const LevelData& maze_;
    /// Everything is laid out once, for this width; a resize scales the sheet.
    float cellWidth_ = 0;
    Node* sheet_ = nullptr;
    std::vector<Polyline*> mazeLines_;
    Polyline* line_ = nullptr;
    Icon* endCellImage_ = nullptr;
    Icon* movingCell_ = nullptr;
    Box* ring_ = nullptr;
};

}  // namespace pellow
