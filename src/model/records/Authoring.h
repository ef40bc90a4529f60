#pragma once

#include <string>
#include <vector>

#include "base/Record.h"
#include "puzzle/Maze.h"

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

/// A maze as its author saves it: the maze format's own record.
using DesignLevelData = LevelDataTemp;

/// The four sides of a cell in a maze being drawn.
using DesignLevelMazeData = MazeData;

}  // namespace pellow
