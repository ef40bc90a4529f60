#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Time.h"
#include "puzzle/LevelSolution.h"

namespace pellow {

class Board;

/// Chooses which line of a stored solution a hint draws.
class Hints {
public:
    /// The text is read when it is first needed.
    Hints(Board& board, std::string solutionText) : board_(board), solutionText_(std::move(solutionText)) {}

    /// The shortest line that is not on the board; null when there is none. It readies the board for that line, so that
    /// a press on a dot with no line to spare gives up the right one.
    const SolutionLine* next();
    /// The first of these two lines, by their index in the solution, that is not on the board; failing that, `next`.
    const SolutionLine* nextOf(int hintId1, int hintId2);

    /// Whether a line runs through exactly these cells, from either end.
    bool lineAlreadyExists(const std::vector<int>& solLinePoints) const;

    /// The time from cell to cell when a line of this many cells is drawn for the player.
    static Seconds stepDelay(int pointCount);

private:
    void readOnce(bool shortestFirst);
    bool isValidSolutionIndex(int index) const;
    const SolutionLine* prepare(const SolutionLine& line);

    Board& board_;
    std::string solutionText_;
    std::optional<LevelSolution> levelSolution_;
};

/// A stored solution, or nothing when the text is empty or bad. A bad one is logged.
std::optional<LevelSolution> readSolution(std::string_view text, const Grid& grid);

}  // namespace pellow
