/*
 * Turns a design and its dot groups into a level text and a solution text, or refuses with a
 * reason, and reads such texts back into a design. Exporting works on its own copy of the level
 * data, where the merges and the line count are filled in.
 */
#include "puzzle/DesignExport.h"

#include "base/Log.h"
#include "puzzle/Design.h"
#include "puzzle/MultiDotGroups.h"

namespace pellow {

DesignExport exportDesign(const Design& design, const MultiDotGroups& groups) {
    if (design.isDrawing() || design.getGridFillPercentage() < 100) {
        return {};
    }
    Level level = design.levelData();
    if (groups.hasIncompleteGroup()) {
        return {.error = "A multi-color group is incomplete. Complete or clear current group before saving.",
                .hasBadGroups = !groups.canCompleteGroup(level.dots)};
    }
    if (std::string error = groups.applyPendingMultiDotMerges(level.dots); !error.empty()) {
        return {.error = std::move(error), .hasBadGroups = true};
    }
    const LevelSolution lines = design.getCompleteLines();
    level.noOfLines = static_cast<int>(lines.solution.size());
    return {levelText(level), solutionText(lines)};
}

Design importDesign(std::string_view levelDetail, std::string_view levelSolution) {
    Level level;
    LevelSolution solution;
    try {
        // The level goes first because the solution is checked against its grid. When only the
        // solution fails, the level already read is kept.
        level = parseLevel(levelDetail);
        solution = parseSolution(levelSolution, level);
    } catch (const LevelFormatError& error) {
        logError("The design cannot be read back in full: {}", error.what());
    }
    return {std::move(level), solution};
}

}  // namespace pellow
