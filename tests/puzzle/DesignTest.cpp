/*
 * Draws designs with simulated mouse events and checks the lines, dots and bridges that result,
 * then what becomes of them as exported level and solution texts. The fixture holds a design and,
 * apart from it, the groups of dots to merge; an export combines the two. Ids count from 0 here,
 * and the dot at the far end of a line has the id of its first dot plus 35. The last two tests use
 * seeded random input and load the exports onto a real board, which ties the rules of the editor
 * to those of the game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Random.h"
#include "puzzle/Design.h"
#include "puzzle/DesignExport.h"
#include "puzzle/MultiDotGroups.h"
#include "support/Boards.h"

namespace pellow {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Cells = std::vector<int>;

// Both members are replaced freely in mid-test. Since exported works the texts out again on each
// call, a test can compare exports made before and after a change.
class DesignTest : public ::testing::Test {
protected:
    void press(const Cells& cells) {
        // The first cell is the press and the others are moves, so the list must not be empty.
        design_.doMouseDown(cells.front());
        drag({cells.begin() + 1, cells.end()});
    }
    void drag(const Cells& cells) {
        for (const int cell : cells) {
            design_.doMouseEnter(cell);
        }
    }
    void stroke(const Cells& cells) {
        press(cells);
        design_.doMouseUp();
    }
    /// A grid that is three wide, with a line along each row from left to right.
    void drawRows(int rows) {
        // Row r gets dot r on cell 3r and dot r + 35 on cell 3r + 2. The groups are left as they
        // were, so a test that draws again has to clear them itself.
        design_ = Design({3, rows});
        for (int row = 0; row < rows; ++row) {
            stroke({3 * row, 3 * row + 2});
        }
    }
    bool mark(int cell) { return groups_.markDot(level().dots, level().position(cell)); }

    const Level& level() const { return design_.levelData(); }
    const Cells& line(int id) const { return design_.lines().at(id).points; }
    // Gives -1 for a dot that is gone, which lets a test check for removal without a null pointer.
    int cellOfDot(int id) const { return level().getDotById(id) ? level().id(level().getDotById(id)->position) : -1; }
    DesignExport exported() const { return exportDesign(design_, groups_); }

    Design design_{{5, 5}};
    MultiDotGroups groups_;
};

Cells dotIds(const Level& level) {
    Cells ids;
    for (const Dot& dot : level.dots) {
        ids.push_back(dot.id);
    }
    return ids;
}

TEST_F(DesignTest, AStrokeFillsInSkippedCellsAndErasesItsLoops) {
    stroke({12});
    EXPECT_THAT(level().dots, IsEmpty()) << "a tap leaves nothing";

    press({0, 7});
    EXPECT_THAT(line(0), ElementsAre(0, 1, 6, 7));
    drag({0, 6});
    EXPECT_THAT(line(0), ElementsAre(0, 5, 6)) << "a tie steps vertically";
    // From 6 the finger goes by 11 and 10 back to 5, which is on the line already, so everything
    // after 5 is erased. The far dot moves along with the end of the line.
    drag({11, 10, 5});
    EXPECT_THAT(line(0), ElementsAre(0, 5));
    EXPECT_EQ(cellOfDot(35), 5);
}

TEST_F(DesignTest, APressOnALineGoesOnWithItsLongerPiece) {
    stroke({0, 4});
    // The press on 1 splits the line into 0, 1 and 1, 2, 3, 4. The longer piece stays and is
    // turned round, so that the stroke can go on from 1.
    stroke({1, 6});
    EXPECT_THAT(line(0), ElementsAre(4, 3, 2, 1, 6));
    stroke({2});
    EXPECT_THAT(line(0), ElementsAre(4, 3, 2)) << "the middle keeps the first piece";
    stroke({4});
    EXPECT_THAT(line(0), ElementsAre(2, 3, 4));
    EXPECT_EQ(cellOfDot(0), 2) << "a line always starts on its own dot";
}

TEST_F(DesignTest, ACrossingCutsUntilTheStrokeGoesStraightOn) {
    stroke({2, 22});
    press({10, 11, 12});
    EXPECT_EQ(cellOfDot(35), 7);
    drag({11});
    EXPECT_EQ(cellOfDot(35), 22) << "withdrawn";
    drag({12, 13});
    design_.doMouseUp();
    EXPECT_THAT(level().bridges, ElementsAre(Bridge{0, {2, 2}}));
    EXPECT_THAT(line(0), ElementsAre(2, 7, 12, 17, 22));
    EXPECT_TRUE(design_.drawingOf(design_.lines()[1]).isAboveBridges);

    // Two lines share this cell, and a press on it starts no stroke.
    design_.doMouseDown(12);
    EXPECT_FALSE(design_.isDrawing());

    // The cut at 17 would leave 2, 7, 12, but a line may not end on a bridge, so it shrinks to 2,
    // 7 and the bridge goes.
    stroke({16, 17});
    EXPECT_THAT(line(0), ElementsAre(2, 7)) << "a cut does not leave a line on a bridge";
    EXPECT_THAT(level().bridges, IsEmpty());
}

TEST_F(DesignTest, ACutLineKeepsItsLongerPieceOrGoes) {
    // The line runs along the bottom row, up to 9 and back to 5, ten cells in all. The next stroke
    // goes straight through 8 but ends on 3, and of the pieces 0 to 2 and 4 to 5 by way of 9, the
    // second is longer.
    stroke({0, 4, 9, 5});
    stroke({13, 8, 3});
    EXPECT_THAT(line(0), ElementsAre(5, 6, 7, 8, 9, 4)) << "crossed straight at 8, cut at 3";
    EXPECT_EQ(cellOfDot(0), 5);

    stroke({20, 21});
    stroke({22, 21});
    EXPECT_THAT(line(2), IsEmpty());
    EXPECT_EQ(cellOfDot(2), -1);
}

TEST_F(DesignTest, ThereAreAtMostThirtyFiveLines) {
    design_ = Design({12, 12});
    for (int i = 0; i < 36; ++i) {
        stroke({2 * i, 2 * i + 1});
    }
    // The last stroke adds no line. The 35 others cover 70 of 144 cells, 48.6 percent, which is
    // cut to 48.
    EXPECT_EQ(design_.getCompleteLines().solution.size(), 35U);
    EXPECT_EQ(level().dots.back().color, "35");
    EXPECT_EQ(design_.getGridFillPercentage(), 48);
}

TEST_F(DesignTest, OnlyAFullGridIsExported) {
    design_ = Design({3, 2});
    stroke({0, 2});
    EXPECT_FALSE(exported());
    // A grid that is not yet full is no error, so the message stays empty.
    EXPECT_EQ(exported().error, "");

    stroke({5, 3});
    const Level saved = parseLevel(exported().levelDetail);
    EXPECT_EQ(saved.noOfLines, 2);
    EXPECT_THAT(saved.dots, ElementsAre(Dot{0, {0, 0}, "01", 1, {35}}, Dot{35, {2, 0}, "01", 1, {0}},
                                        Dot{1, {2, 1}, "02", 1, {36}}, Dot{36, {0, 1}, "02", 1, {1}}));
    EXPECT_THAT(parseSolution(exported().levelSolution, saved).solution,
                ElementsAre(SolutionLine{0, 0, {0, 1, 2}}, SolutionLine{1, 0, {5, 4, 3}}));
}

TEST_F(DesignTest, TapsCollectAGroupThatEveryExportMerges) {
    drawRows(4);
    EXPECT_FALSE(mark(3));
    groups_.beginMultiDotSelection(3);
    EXPECT_FALSE(mark(4));
    EXPECT_THAT(groups_.lastSelectionValidationError(), HasSubstr("Only active endpoint dots"));
    EXPECT_TRUE(mark(3) && mark(2));
    EXPECT_FALSE(mark(3));
    EXPECT_EQ(groups_.withPreviews(level().dots)[1].color, "020100");
    EXPECT_THAT(exported().error, HasSubstr("incomplete"));
    EXPECT_FALSE(exported().hasBadGroups);

    mark(6);
    const std::string first = exported().levelDetail;
    const Level saved = parseLevel(first);
    EXPECT_THAT(dotIds(saved), ElementsAre(0, 36, 37, 3, 38, 1));
    // The merged dot keeps the id and cell of the first tap. Its colours and partners follow the
    // order of the taps: 3, 2, 6.
    EXPECT_EQ(saved.dots.back(), (Dot{1, {0, 1}, "020103", 3, {36, 0, 37}}));
    EXPECT_THAT(saved.getDotById(0)->validLineIds, ElementsAre(1));
    groups_.stopMultiDotSelection(false);
    EXPECT_EQ(exported().levelDetail, first);
}

TEST_F(DesignTest, GroupsThatCannotBeMergedAreReported) {
    drawRows(2);
    groups_.beginMultiDotSelection(2);
    // Cells 0 and 2 are the two ends of one line, so merging them would join a dot to itself.
    mark(0), mark(2);
    EXPECT_THAT(exported().error, HasSubstr("opposite endpoints"));
    EXPECT_TRUE(exported().hasBadGroups);

    groups_.dropGroups();
    groups_.beginMultiDotSelection(3);
    // There are only four dots. The first group takes three of them, which leaves the second with
    // cell 5 alone, so it can never be completed.
    mark(0), mark(2), mark(3), mark(5);
    EXPECT_TRUE(exported().hasBadGroups) << "no dot is left for the second group";
}

TEST_F(DesignTest, AReloadedDesignKeepsItsMergedDotsUntilItIsEdited) {
    drawRows(3);
    groups_.beginMultiDotSelection(2);
    mark(2), mark(3);
    const DesignExport first = exported();
    // With the groups cleared, the merged dot can only come from the imported level itself.
    groups_ = {};
    design_ = importDesign(first.levelDetail, first.levelSolution);
    EXPECT_EQ(exported().levelDetail, first.levelDetail);
    EXPECT_EQ(exported().levelSolution, first.levelSolution);

    // A tap, or a stroke that leaves the lines as they were, is no edit.
    stroke({2});
    stroke({8, 7, 8});
    EXPECT_EQ(exported().levelDetail, first.levelDetail);

    // The line is shortened and then drawn back to where it was. That still counts as an edit, so
    // the merged dot falls apart into plain dots and dot 1 is on cell 3 again.
    stroke({8, 7});
    stroke({7, 8});
    EXPECT_THAT(dotIds(parseLevel(exported().levelDetail)), ElementsAre(0, 35, 2, 37, 1, 36));
    EXPECT_EQ(cellOfDot(1), 3);

    // An unreadable solution costs only the lines; the level keeps its five dots, six less the one
    // merged away.
    design_ = importDesign(first.levelDetail, "{");
    EXPECT_EQ(level().noOfDots(), 5);
    EXPECT_THAT(design_.lines(), IsEmpty());
    EXPECT_EQ(importDesign("", first.levelSolution).getGridFillPercentage(), 0);
}

TEST_F(DesignTest, EveryMergeHasMutualLinksAndLoadsOnTheBoard) {
    int merged = 0;
    for (int seed = 0; seed < 200; ++seed) {
        Random random(seed);
        drawRows(7);
        groups_ = {};
        groups_.beginMultiDotSelection(random.range(2, 4));
        for (int taps = random.range(2, 10); taps > 0; --taps) {
            mark(random.range(0, level().tileCount()));
        }
        const DesignExport texts = exported();
        // Random taps often leave a group unfinished or impossible to merge, and those seeds are
        // skipped. The count at the end makes sure that enough merges were really checked.
        if (!texts) {
            continue;
        }
        Board board(parseLevel(texts.levelDetail));
        for (const Dot& dot : board.level().dots) {
            merged += dot.isMultiLine() ? 1 : 0;
            for (const int partner : dot.validLineIds) {
                ASSERT_TRUE(board.level().getDotById(partner)->hasPartner(dot.id)) << seed;
            }
        }
        Hints hints(board, texts.levelSolution);
        Finger(board).takeHints(hints, 7);
    }
    EXPECT_GT(merged, 20);
}

TEST_F(DesignTest, EveryExportOfARandomDrawingIsSolvedByItsSolution) {
    int exports = 0;
    int bridges = 0;
    for (int seed = 0; seed < 120; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        design_ = Design({random.range(3, 7), random.range(3, 7)});
        const auto anyCell = [&] { return random.range(0, level().tileCount()); };
        for (int strokes = 0; strokes < 150; ++strokes) {
            // Wild strokes that skip cells, and then short ones from the gaps, which fill the grid.
            const bool isWild = strokes % 50 < 20;
            int cell = anyCell();
            // Looks for a free cell up to 30 times and then takes what it has, so a nearly full
            // grid cannot hold up the loop.
            for (int tries = 0; !isWild && tries < 30 && design_.state(cell) != TileState::FREE; ++tries) {
                cell = anyCell();
            }
            design_.doMouseDown(cell);
            for (int steps = isWild ? random.range(1, 7) : 1; steps > 0; --steps) {
                int next = anyCell();
                // The grid is at least three cells wide and high, so a neighbour exists and this
                // loop comes to an end.
                while (!isWild && !level().isAdjacent(cell, next)) {
                    next = anyCell();
                }
                design_.doMouseEnter(next);
            }
            design_.doMouseUp();

            // Whatever is drawn can be drawn on the board too, full or not.
            Level drawn = level();
            const LevelSolution lines = design_.getCompleteLines();
            drawn.noOfLines = static_cast<int>(lines.solution.size());
            // Short strokes are checked only when an export succeeds, which is tried on every
            // tenth stroke. Wild strokes are checked each time, with the drawing itself standing
            // in when there is no export.
            const DesignExport texts = strokes % 10 == 9 ? exported() : DesignExport{};
            if (!isWild && !texts) {
                continue;
            }
            ASSERT_NO_THROW(validate(drawn));
            Board board(texts ? parseLevel(texts.levelDetail) : drawn);
            Finger finger(board);
            for (const SolutionLine& line : (texts ? parseSolution(texts.levelSolution, drawn) : lines).solution) {
                finger.stroke(line.points);
            }
            // Redrawing the lines one after another must give back the same lines, without one
            // cutting another, and the board must count as solved exactly when the design is full.
            ASSERT_EQ(board.solution(), lines);
            ASSERT_EQ(board.isSolved(), design_.getGridFillPercentage() == 100);
            exports += texts ? 1 : 0;
            bridges += drawn.noOfBridges();
        }
    }
    // Without these two counts the test could pass even if hardly a grid was filled or a bridge
    // drawn.
    EXPECT_GT(exports, 50);
    EXPECT_GT(bridges, 50);
}

}  // namespace
}  // namespace pellow
