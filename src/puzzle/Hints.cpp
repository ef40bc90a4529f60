/*
 * Picks the line of a stored solution that a hint should draw, and readies the board for it. Both
 * requests go through readOnce, which parses the text and keeps the result, then pass over lines
 * already on the board and hand the chosen one to prepare. The pointers returned refer into that
 * kept solution, so they last no longer than the Hints object.
 */
#include "puzzle/Hints.h"

#include <algorithm>
#include <ranges>

#include "base/Log.h"
#include "puzzle/Board.h"

namespace pellow {

std::optional<LevelSolution> readSolution(std::string_view text, const Grid& grid) {
    try {
        return text.empty() ? std::nullopt : std::optional(parseSolution(text, grid));
    } catch (const LevelFormatError& error) {
        logError("Exception in Loading Solution {}", error.what());
        return std::nullopt;
    }
}

const SolutionLine* Hints::next() {
    readOnce(true);
    if (levelSolution_) {
        for (const SolutionLine& line : levelSolution_->solution) {
            if (!lineAlreadyExists(line.points)) {
                return prepare(line);
            }
        }
    }
    return nullptr;
}

const SolutionLine* Hints::nextOf(int hintId1, int hintId2) {
    readOnce(false);
    for (const int index : {hintId1, hintId2}) {
        // The index test also fails when no solution could be read, so it must come before
        // levelSolution_ is dereferenced.
        if (isValidSolutionIndex(index) && !lineAlreadyExists(levelSolution_->solution[index].points)) {
            return prepare(levelSolution_->solution[index]);
        }
    }
    return next();
}

bool Hints::lineAlreadyExists(const std::vector<int>& solLinePoints) const {
    if (solLinePoints.size() < 2 || !board_.tile(solLinePoints.front()).dot || !board_.tile(solLinePoints.back()).dot) {
        return false;
    }
    return std::ranges::any_of(board_.lines(), [&](const Line& line) {
        return line.points == solLinePoints || std::ranges::equal(line.points, std::views::reverse(solLinePoints));
    });
}

Seconds Hints::stepDelay(int pointCount) {
    // Long lines get a fixed delay because 60 ms less 1 ms per cell would reach zero at 60 cells.
    // By this formula 5 cells give 65 ms, 6 give 54 ms and 55 give 5 ms.
    if (pointCount > 55) {
        return 10ms;
    }
    return (pointCount <= 5 ? 70ms : 60ms) - pointCount * 1ms;
}

void Hints::readOnce(bool shortestFirst) {
    if (levelSolution_) {
        return;
    }
    levelSolution_ = readSolution(solutionText_, board_.level());
    if (levelSolution_ && shortestFirst) {
        std::ranges::stable_sort(levelSolution_->solution, {},
                                 [](const SolutionLine& line) { return line.points.size(); });
    }
}

bool Hints::isValidSolutionIndex(int index) const {
    return levelSolution_ && index >= 0 && index < std::ssize(levelSolution_->solution);
}

const SolutionLine* Hints::prepare(const SolutionLine& line) {
    const Dot* dot = line.points.empty() ? nullptr : board_.tile(line.points.front()).dot;
    if (!dot || !dot->isMultiLine() || !board_.tile(line.points.back()).dot) {
        return &line;
    }
    const auto complete = board_.getCompLinesById(dot->id);
    // The dot has no line to spare. The complete line that ends on the same cell as the hint is
    // made the latest, or the last complete one if none does. The list cannot be empty here, since
    // a multi-line dot has maxNoOfLines above 1.
    if (std::ssize(complete) >= dot->maxNoOfLines) {
        const auto rival =
            std::ranges::find(complete, line.points.back(), [](const Line* own) { return own->points.back(); });
        board_.makeLatest(rival == complete.end() ? *complete.back() : **rival);
    }
    return &line;
}

}  // namespace pellow
