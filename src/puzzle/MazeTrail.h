#pragma once

#include <vector>

#include "puzzle/Maze.h"

namespace pellow {

/// The rules of moving through a maze: the cells from the start to the player, and how swipes, undo and hints change
/// them. Each change is immediate and moves the maze's `curCell`; the scene animates the difference.
class MazeTrail {
public:
    /// Puts the player on the start. The maze must come from parseMaze and outlive the trail.
    explicit MazeTrail(LevelData& maze);

    /// Never empty: it begins with the start cell.
    const std::vector<int>& linePath() const { return linePath_; }
    bool isHome() const { return maze_.curCell == maze_.endCell; }

    /// Runs along the corridor, round its bends, to the next junction, dead end, start or end. Running back along the
    /// trail takes it back. A swipe into a wall, or from the end cell, changes nothing.
    void swipe(MazeSwipe direction);
    /// Takes the trail back to the junction before the player, or to the start.
    void undo();

    /// Cuts the trail back to where it left the solution, and gives the hint path: the solution up to the next turning
    /// point, or to the end when the trail does not stop on one. Pass it to `follow` once the cut has been shown.
    /// Without a solution it gives nothing and cuts nothing.
    std::vector<int> beginHint();
    /// Replaces the trail with a hint path.
    void follow(std::vector<int> hintPath);

    /// Where the solution goes from the player's cell if that is a turning point, else None.
    MazeSwipe directionToShow() const;

private:
    void stepTo(int cell);
    void keepFirst(std::ptrdiff_t cells);
    std::vector<MazeTurn>::const_iterator turnAtPlayer() const;

    LevelData& maze_;
    std::vector<int> linePath_;
};

}  // namespace pellow
