/*
 * Turns a blueprint from the level list into the row that the database stores. toLevel() builds
 * the dots and bridges from the routes, quickLevelText() and quickSolutionText() write the JSON by
 * hand, and levelRow() adds star times and a difficulty class, both worked out from the
 * difficulty. The text functions rely on how toLevel() numbers things, so the two sides must
 * change together.
 */
#include "content/pack/LevelRows.h"

#include <fmt/format.h>

#include "content/pack/Packer.h"
#include "model/Codes.h"

namespace pellow::content {
namespace {

constexpr int EndDotOffset = 35;

// The list must not be empty, because the closing bracket overwrites the last comma: "[3,7,"
// becomes "[3,7]".
std::string listText(const std::vector<int>& numbers) {
    std::string text = "[";
    for (const int number : numbers) {
        text += std::to_string(number);
        text += ',';
    }
    text.back() = ']';
    return text;
}

// The y coordinate comes before x in the text.
std::string positionText(GridPosition position) {
    return fmt::format(R"("position":[{},{}])", position.y, position.x);
}

// These two give what levelText and solutionText do, and a test holds them to that. Going through a JSON tree for each
// of thousands of levels would add many seconds to every unoptimised build.

std::string quickLevelText(const Level& level) {
    std::string text =
        fmt::format(R"({{"height":{},"width":{},"no_of_lines":{},"no_of_dots":{},"no_of_bridges":{},"dots":{{)",
                    level.height, level.width, level.noOfLines, level.noOfDots(), level.noOfBridges());
    for (const Dot& dot : level.dots) {
        text += fmt::format(R"("{}":{{"color":"{}",{},"max_lines":{},"valid_line_ids":{}}},)", dot.id, dot.color,
                            positionText(dot.position), dot.maxNoOfLines, listText(dot.validLineIds));
    }
    // Overwrites the comma after the last dot, so the level needs at least one dot.
    text.back() = '}';
    text += R"(,"bridges":{)";
    for (const Bridge& bridge : level.bridges) {
        // A level may have no bridges, so here the comma goes in front of each entry but the
        // first. This counts on bridge ids that start at 0.
        text += fmt::format(R"({}"{}":{{{}}})", bridge.id > 0 ? "," : "", bridge.id, positionText(bridge.position));
    }
    return text + "}}";
}

std::string quickSolutionText(const Blueprint& blueprint) {
    std::string text = R"({"solution":[)";
    for (std::size_t line = 0; line < blueprint.routes.size(); ++line) {
        text += fmt::format(R"({{"id":{},"sub_id":0,"points":{}}},)", line, listText(blueprint.routes[line]));
    }
    text.back() = ']';
    return text + "}";
}

// Each limit belongs to the harder class: 40 is already medium, 75 hard and 115 extreme.
int difficultyLevelFor(int difficulty) {
    if (difficulty < 40) {
        return DifficultyLevel::EASY;
    }
    if (difficulty < 75) {
        return DifficultyLevel::MEDIUM;
    }
    return difficulty < 115 ? DifficultyLevel::HARD : DifficultyLevel::EXTREME;
}

/// Thinking time grows faster than the difficulty does. In steps of five seconds.
int threeStarSeconds(int difficulty) {
    // Whole-number division rounds down at each step. A difficulty of 60 gives 15 + 30 + 18 = 63,
    // and so 60 seconds.
    return (15 + difficulty / 2 + difficulty * difficulty / 200) / 5 * 5;
}

}  // namespace

Level toLevel(const Blueprint& blueprint) {
    Level level{{blueprint.width, blueprint.height}, static_cast<int>(blueprint.routes.size())};
    level.dots.reserve(2 * blueprint.routes.size());
    std::vector<int> endDotAtTile(blueprint.tileCount(), -1);
    for (int line = 0; line < level.noOfLines; ++line) {
        const Route& route = blueprint.routes[line];
        const std::string color = colorCode(line + 1);
        const int startDot = level.noOfDots();
        level.dots.push_back({line, level.position(route.front()), color});

        int& endDot = endDotAtTile[route.back()];
        if (endDot < 0) {
            endDot = level.noOfDots();
            level.dots.push_back(
                {.id = line + EndDotOffset, .position = level.position(route.back()), .maxNoOfLines = 0});
        }
        Dot& end = level.dots[endDot];
        end.color += color;
        end.validLineIds.push_back(line);
        ++end.maxNoOfLines;
        level.dots[startDot].validLineIds.push_back(end.id);
    }
    for (const int tile : blueprint.bridgeTiles()) {
        level.bridges.push_back({level.noOfBridges(), level.position(tile)});
    }
    return level;
}

GameLevel levelRow(const ListedLevel& level) {
    const int seconds = threeStarSeconds(level.difficulty);
    return {.id = level.levelNo,
            .levelNo = level.levelNo,
            .levelDetail = quickLevelText(toLevel(level.blueprint)),
            .levelSolution = quickSolutionText(level.blueprint),
            .levelMsg = level.message,
            .star1Time = 4 * seconds,
            .star2Time = 2 * seconds,
            .star3Time = seconds,
            .isLocked = level.levelNo == 1 ? Status::NO : Status::YES,
            .difficultyLevel = difficultyLevelFor(level.difficulty),
            .status = GameLevelStatus::FREEZE,
            .updatedAt = ContentDate,
            .isSynced = Status::NO};
}

}  // namespace pellow::content
