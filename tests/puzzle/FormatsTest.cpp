/*
 * Checks the reading and writing of level and solution texts, first on fixed samples and then
 * under random damage. The fixed tests pin exact results and refusals; the mutation test alters
 * the same samples and sends what parses through Board, Hints, Finger and the solution loader. A
 * refusal is a LevelFormatError, and any other exception escapes the loop and fails the test.
 */
#include <gmock/gmock.h>

#include "base/Random.h"
#include "base/Strings.h"
#include "support/Boards.h"
#include "support/Mutator.h"
#include "support/Soak.h"

namespace pellow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Positions are [row, column] and a tile is row * width + column: dot 36 at [2,1.9] loses its
// fraction and lies on 2 * 4 + 1 = 9. A quoted width and a numeric color are accepted, while
// partner 9, which no dot has, and the empty dot entry are dropped.
const std::string Sample = R"({"width":"4","height":3,"no_of_lines":2,"no_of_dots":3,"no_of_bridges":1,"extra":[],
  "dots":{"36":{"position":[2,1.9],"color":12,"max_lines":1,"valid_line_ids":[0,9]},
          "0":{"position":[1,0],"color":"0312","max_lines":2,"valid_line_ids":[35,36]},
          "35":{"position":[1,3],"color":"03","max_lines":1,"valid_line_ids":["0"]},
          "ignored":{}},
  "bridges":{"0":{"position":[1,1]}}})";

const std::string SampleSolution = R"({"solution":[{"id":35,"sub_id":0,"points":[7,6,5,4]},
                                                   {"id":0,"sub_id":1,"points":[4,0,1,5,9]}]})";

TEST(LevelText, KeepsTheOrderOfDotsAndReadsRowsFirst) {
    const Level level = parseLevel(Sample);
    EXPECT_EQ(level.width, 4);
    EXPECT_EQ(level.height, 3);
    EXPECT_EQ(level.noOfLines, 2);
    EXPECT_THAT(level.dots, ElementsAre(Dot{36, {1, 2}, "12", 1, {0}}, Dot{0, {0, 1}, "0312", 2, {35, 36}},
                                        Dot{35, {3, 1}, "03", 1, {0}}));
    EXPECT_THAT(level.bridges, ElementsAre(Bridge{0, {1, 1}}));
    EXPECT_EQ(level.getDotAtTile(9)->id, 36);
    EXPECT_EQ(parseLevel(levelText(level)), level);
    EXPECT_EQ(parseLevel(""), Level{});
}

TEST(LevelText, IsWrittenInTheDesignersKeyOrder) {
    EXPECT_EQ(levelText(levelOf({"aA"}), -1),
              R"({"height":1,"width":2,"no_of_lines":1,"no_of_dots":2,"no_of_bridges":0,"dots":{)"
              R"("1":{"color":"01","position":[0,0],"max_lines":1,"valid_line_ids":[36]},)"
              R"("36":{"color":"01","position":[0,1],"max_lines":1,"valid_line_ids":[1]}},"bridges":{}})");
}

TEST(LevelText, RefusesWhatTheBoardCannotPlay) {
    // Each pair breaks Sample in one place. With width 4, [1,4] is a column too far; [1,0] puts
    // the bridge on dot 0; "0304" gives two colors to a dot with one line; 37 names no dot, which
    // leaves dot 0 one partner for two lines.
    const std::pair<std::string, std::string> damages[] = {
        {"\"width\"", "\"Width\""},
        {"\"4\"", "\"four\""},
        {"\"height\":3", "\"height\":2000000000"},
        {"\"no_of_dots\":3", "\"no_of_dots\":5"},
        {"\"no_of_bridges\":1", "\"no_of_bridges\":2"},
        {"[1,3]", "[1,4]"},
        {"[1,3]", "[-1,3]"},
        {"[1,1]", "[1,0]"},
        {"\"color\":12", "\"color\":36"},
        {"\"03\"", "\"0304\""},
        {"\"0312\"", "\"031\""},
        {"[35,36]", "[35]"},
        {"[35,36]", "[35,37]"},
        {"[35,36]", "[35,0]"},
        {"2,\"valid_line_ids\":[35,36]", "4,\"valid_line_ids\":[35,36,35,36]"},
        {"\"35\":", "\"036\":"},
        {"}}}", "}}"},
    };
    for (const auto& [from, to] : damages) {
        EXPECT_THROW(parseLevel(replaceAll(Sample, from, to)), LevelFormatError) << to;
    }
    EXPECT_NO_THROW(parseLevel(replaceAll(Sample, "\"color\":12", "\"color\":35")));
    // Larger than any level can be, though it says nothing else.
    EXPECT_THROW(parseLevel(Sample + std::string(3 << 20, ' ')), LevelFormatError);
}

TEST(SolutionText, MatchesKeysInAnyCaseAndRefusesTilesOffTheGrid) {
    const Grid grid{3, 3};
    // An absent id or sub_id reads as 0 and absent points as none, while the unknown x is skipped.
    const auto read = parseSolution(R"({"Solution":[{"ID":1,"Points":[3,"6"],"x":0},{"SUB_ID":2}]})", grid);
    EXPECT_THAT(read.solution, ElementsAre(SolutionLine{1, 0, {3, 6}}, SolutionLine{0, 2, {}}));
    EXPECT_EQ(parseSolution(solutionText(read), grid), read);
    EXPECT_THAT(parseSolution("{}", grid).solution, IsEmpty());
    for (const char* bad : {R"({"solution":[{"points":[9]}]})", R"({"solution":[{"points":[-1]}]})", "[]", "{"}) {
        EXPECT_THROW(parseSolution(bad, grid), LevelFormatError) << bad;
    }
}

TEST(MutatedTexts, AreRefusedOrPlayable) {
    test::Mutator mutator(8);
    Random& random = mutator.random();
    int played = 0;
    for (int round = 0; round < test::soak(3000); ++round) {
        Level level;
        try {
            // Every third round plays Sample unchanged. In 3000 rounds that makes 1000 certain
            // plays, so the floor of 1200 also demands more than 200 accepted mutations.
            level = parseLevel(round % 3 == 0 ? Sample : mutator.text(Sample));
        } catch (const LevelFormatError&) {
            continue;
        }
        ++played;
        Board board(level);
        Owner owner;
        board.onLineChanged.connect(owner, [&](const BoardLine& line) {
            const LineDrawing drawing = board.drawingOf(line);
            EXPECT_LE(drawing.colorNumber, Level::MaxColorNumber);
            // A stroke has no points or at least two, since one point makes no segment.
            EXPECT_NE(linePoints(level, drawing.stroke).size(), 1u);
        });
        const std::string solution = mutator.text(SampleSolution);
        Hints hints(board, solution);
        Finger finger(board);
        finger.takeHints(hints, 4);
        board.loadSolution(readSolution(solution, level).value_or(LevelSolution{}));
        EXPECT_THAT(board.completedLines(), IsEmpty());
        for (int stroke = 0; stroke < 6; ++stroke) {
            // Tiles from -1 to 13 reach past both ends of the 12-tile sample. The braces fix the
            // order of the three draws.
            finger.stroke({random.range(-1, 14), random.range(-1, 14), random.range(-1, 14)});
        }
    }
    EXPECT_GT(played, 1200);
}

}  // namespace
}  // namespace pellow
