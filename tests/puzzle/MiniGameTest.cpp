/*
 * Pins how mazes and number games are parsed and played, on small levels written out here. Refusal
 * tests merge one change into a good level through changed(). The trail tests hand a parsed maze
 * to a MazeTrail and read back the path and maze.curCell, which the trail moves in the caller's
 * LevelData, so the maze has to outlive its trail.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "puzzle/MazeTrail.h"
#include "puzzle/NumberGame.h"

namespace pellow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// 0 - 1 - 2 - 3
//     |       |
// 4 - 5 - 6   7      The start is 0 and the end 10, in the middle of a corridor.
//     |
// 8 - 9 - 10- 11
constexpr auto Maze = R"({"rows": 3, "cols": 4, "startCell": 0, "endCell": 10, "curCell": 7, "gridLine": null,
    "mazeData": [11, 8, 10, 12, 11, 0, 14, 7, 11, 2, 10, 14],
    "solution": [0, 1, 5, 9, 10], "solutionTurns": ["0:Right", "1:Down", "5:Down", "9:Right"]})";

// Values run page by page: tile 0 shows 2 and then 3, tile 1 shows 1 and then 4.
constexpr auto Numbers = R"({"rows": 1, "cols": 2, "pages": 2, "values": [2, 1, 3, 4],
    "colors": [{"r": 1, "g": 2, "b": 3, "a": 255}, {"r": 4, "g": 5, "b": 6, "a": 255}]})";

std::string changed(const char* level, const char* changes) {
    Json json = parseJson(level);
    json.update(parseJson(changes));
    return jsonText(json);
}

void swipe(MazeTrail& trail, std::initializer_list<MazeSwipe> directions) {
    for (const MazeSwipe direction : directions) {
        trail.swipe(direction);
    }
}

// The digits stand for top, right, bottom and left, and 1 is a wall. Small values count as four
// digits, 6 being 0110; of 101001 the first four, 1010, are read and the rest is dropped.
TEST(Maze, ReadsWallsFromTheHighestFourBinaryDigits) {
    EXPECT_EQ(MazeData::fromWallValue(9), (MazeData{.T = 1, .L = 1}));
    EXPECT_EQ(MazeData::fromWallValue(6), (MazeData{.R = 1, .B = 1}));
    EXPECT_EQ(MazeData::fromWallValue(0b101001), (MazeData{.T = 1, .B = 1}));
}

TEST(Maze, RefusesWhatCannotBePlayed) {
    EXPECT_THROW(parseMaze(""), LevelFormatError);
    // The route over 6 fails because 6 opens only towards 5. The turn 7:Up fails although 7 is
    // open at the top, as 7 is not on the solution.
    for (const char* changes : {
             R"({"cols": 0})",
             R"({"rows": 2000000000})",
             R"({"rows": 4})",
             R"({"startCell": -1, "solution": []})",
             R"({"endCell": 12, "solution": []})",
             R"({"mazeData": [3, 8, 10, 12, 11, 0, 14, 7, 11, 2, 10, 14]})",  // open at the top
             R"({"mazeData": [11, 8, 8, 12, 11, 0, 14, 7, 11, 2, 10, 14]})",  // open from 2 to 6 but not back
             R"({"mazeData": [-1, 8, 10, 12, 11, 0, 14, 7, 11, 2, 10, 14]})",
             R"({"solution": [0, 1, 5, 6, 10], "solutionTurns": []})",
             R"({"solution": [0, 99, 10], "solutionTurns": []})",
             R"({"solution": [0, 1, 5, 9]})",
             R"({"solutionTurns": ["0:Sideways"]})",
             R"({"solutionTurns": ["7:Up"]})",
         }) {
        EXPECT_THROW(parseMaze(changed(Maze, changes)), LevelFormatError) << changes;
    }
}

TEST(MazeTrail, ASwipeRunsToTheNextChoice) {
    LevelData maze = parseMaze(Maze);
    MazeTrail trail(maze);
    // The trail begins on startCell although the level text says curCell 7. A wall, a diagonal and
    // None leave it there.
    swipe(trail, {MazeSwipe::Down, MazeSwipe::UpRight, MazeSwipe::None});
    EXPECT_THAT(trail.linePath(), ElementsAre(0));

    swipe(trail, {MazeSwipe::Right, MazeSwipe::Right});
    EXPECT_THAT(trail.linePath(), ElementsAre(0, 1, 2, 3, 7));
    EXPECT_EQ(trail.directionToShow(), MazeSwipe::None);

    // Running back over cells already walked takes them off the path instead of adding them twice.
    trail.swipe(MazeSwipe::Up);
    EXPECT_THAT(trail.linePath(), ElementsAre(0, 1));
    EXPECT_EQ(trail.directionToShow(), MazeSwipe::Down);

    // The run from 9 stops on the end cell 10 although the corridor goes on to 11, and the extra
    // swipe changes nothing.
    swipe(trail, {MazeSwipe::Down, MazeSwipe::Down, MazeSwipe::Right, MazeSwipe::Right});
    EXPECT_THAT(trail.linePath(), ElementsAre(0, 1, 5, 9, 10));
    EXPECT_TRUE(trail.isHome());
}

TEST(MazeTrail, ARunRoundALoopEndsOnTheStart) {
    // Cells 0, 1, 4 and 3 form a ring without a side way, and the end is walled off, so nothing
    // but the start can stop the run.
    LevelData maze = parseMaze(R"({"rows": 2, "cols": 3, "endCell": 2, "mazeData": [9, 12, 15, 3, 6, 15]})");
    MazeTrail trail(maze);
    trail.swipe(MazeSwipe::Right);
    EXPECT_THAT(trail.linePath(), ElementsAre(0));
    EXPECT_THAT(trail.beginHint(), IsEmpty());
}

TEST(MazeTrail, UndoGoesBackOneChoiceAtATime) {
    LevelData maze = parseMaze(Maze);
    MazeTrail trail(maze);
    swipe(trail, {MazeSwipe::Right, MazeSwipe::Right});
    for (const int cell : {1, 0, 0}) {
        trail.undo();
        EXPECT_EQ(maze.curCell, cell);
    }
    EXPECT_THAT(trail.linePath(), ElementsAre(0));
}

TEST(MazeTrail, AHintCutsAWrongTurnAndLeadsToTheNextTurningPoint) {
    LevelData maze = parseMaze(Maze);
    MazeTrail trail(maze);
    swipe(trail, {MazeSwipe::Right, MazeSwipe::Right});
    // A hint is a path from the start up to the next turn: first to 5, then to 9, then to the end
    // 10.
    const std::vector<int> hint = trail.beginHint();
    EXPECT_THAT(trail.linePath(), ElementsAre(0, 1));
    EXPECT_THAT(hint, ElementsAre(0, 1, 5));

    trail.follow(hint);
    trail.follow(trail.beginHint());
    EXPECT_EQ(maze.curCell, 9);
    trail.follow(trail.beginHint());
    EXPECT_TRUE(trail.isHome());
}

TEST(MazeTrail, AHintOffATurningPointSolvesTheMaze) {
    // Cell 1 lies on the solution but has no turn here, so the hint falls back to the whole route.
    LevelData maze = parseMaze(changed(Maze, R"({"solutionTurns": ["0:Right", "5:Down", "9:Right"]})"));
    MazeTrail trail(maze);
    trail.swipe(MazeSwipe::Right);
    EXPECT_EQ(trail.beginHint(), maze.solution);
}

TEST(NumberGame, RefusesWhatCannotBeFinished) {
    EXPECT_THROW(parseNumberLevel("[1"), LevelFormatError);
    // In 3, 2, 1, 4 the 1 lies under the 3 and could not be tapped first.
    for (const char* changes :
         {R"({"cols": 0})", R"({"pages": 2000000000})", R"({"values": [1, 2, 3]})", R"({"colors": [{}]})",
          R"({"values": [1, 2, 3, 3]})", R"({"values": [1, 2, 3, 5]})", R"({"values": [3, 2, 1, 4]})"}) {
        EXPECT_THROW(parseNumberLevel(changed(Numbers, changes)), LevelFormatError) << changes;
    }
}

TEST(NumberGame, OnlyTheNextNumberTurnsItsTile) {
    NumberGame game(parseNumberLevel(Numbers));
    EXPECT_FALSE(game.onTileClick(0));
    EXPECT_EQ(game.value(0), 2);

    EXPECT_TRUE(game.onTileClick(1));
    EXPECT_EQ(game.value(1), 4);
    EXPECT_EQ(game.level().colors[game.page(1)].r, 4);

    EXPECT_TRUE(game.onTileClick(0));
    EXPECT_TRUE(game.onTileClick(0));
    EXPECT_EQ(game.value(0), NumberGame::Blank);
    EXPECT_FALSE(game.onTileClick(0));
    EXPECT_FALSE(game.isGameCompleted());

    EXPECT_TRUE(game.onTileClick(1));
    EXPECT_TRUE(game.isGameCompleted());
    // Six taps give five moves: four turned a tile, and one of the two refused taps counts as
    // well.
    EXPECT_EQ(game.moves(), 5);
}

}  // namespace
}  // namespace pellow
