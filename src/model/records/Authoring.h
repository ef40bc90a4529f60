#pragma once

#include <string>
#include <vector>

#include "base/Record.h"

namespace pellow {

/// A message that belongs to a level.
struct GameLevelMsg {
    int levelId = 0;
    int msgType = 0;
    std::string msgText;

    void fields(Fields& field) {
        field("levelId", levelId, FieldRole::Key);
        field("msgType", msgType);
        field("msgText", msgText);
    }
};

/// A range of levels to be generated on boards of one size.
struct LevelsGeneration {
    int levelStart = 0;
    int levelEnd = 0;
    int cols = 0;
    int rows = 0;
    int status = 0;

    void fields(Fields& field) {
        field("levelStart", levelStart);
        field("levelEnd", levelEnd);
        field("cols", cols);
        field("rows", rows);
        field("status", status);
    }
};

/// A maze as its author saves it.
struct DesignLevelData {
    int rows = 0;
    int cols = 0;
    int startCell = 0;
    int endCell = 0;
    std::vector<int> mazeData;  ///< A wall code for each cell.
    std::vector<int> solution;
    std::vector<std::string> solutionTurns;

    void fields(Fields& field) {
        field("rows", rows);
        field("cols", cols);
        field("startCell", startCell);
        field("endCell", endCell);
        field("mazeData", mazeData);
        field("solution", solution);
        field("solutionTurns", solutionTurns);
    }
};

/// The top, right, bottom and left side of a cell in a maze being drawn: 1 is a wall, 0 an opening.
struct DesignLevelMazeData {
    int T = 0;
    int R = 0;
    int B = 0;
    int L = 0;

    void fields(Fields& field) {
        field("T", T);
        field("R", R);
        field("B", B);
        field("L", L);
    }
};

}  // namespace pellow
