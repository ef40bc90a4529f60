#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/Level.h"

namespace pellow {

/// One line of a stored solution. The fields are named as the text's keys are.
struct SolutionLine {
    /// The dot where the line starts.
    int id = 0;
    /// The index, among that dot's partners, of the dot where it ends.
    int sub_id = 0;
    /// Tile ids from dot to dot.
    std::vector<int> points;

    bool operator==(const SolutionLine&) const = default;
};

/// The stored answer to a level.
struct LevelSolution {
    std::vector<SolutionLine> solution;

    bool operator==(const LevelSolution&) const = default;
};

/// Reads a solution text for a board of this size. Keys match in any case, and a missing one leaves its default. The
/// empty text gives no lines. Throws LevelFormatError, also for a tile id that is not on the grid.
LevelSolution parseSolution(std::string_view text, const Grid& grid);
/// Indented by `indent` spaces; -1 gives the compact form.
std::string solutionText(const LevelSolution& solution, int indent = 2);

}  // namespace pellow
