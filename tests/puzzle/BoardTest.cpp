/*
 * Plays on a board with a simulated finger and checks the lines, signals, moves, colours and hints
 * that come out. A level, mostly built from rows of text, is wrapped in Game and drawn on with
 * stroke, or with press, drag and lift where the state in mid-stroke matters. Cells are numbered
 * from the bottom row upward, so the last string of a level holds cell 0. Strokes within a test
 * build on each other, so their order matters. Near the end, hints are compared with what is
 * already drawn, and the points of a drawn corner are measured.
 */
#include <gmock/gmock.h>

#include "puzzle/GridWalk.h"
#include "support/Boards.h"

namespace pellow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Cells = std::vector<int>;

// The finger is initialised from board, so board has to be declared before it. The signals are
// connected in the constructor body, once the counters have their start values. The lambdas
// capture this, so a copied or moved Game would still report to the old object.
struct Game : Owner {
    explicit Game(Level level) : board(std::move(level)) {
        board.onLineBreak.connect(*this, [this] { ++breaks; });
        // Reading isSolved inside the signal proves that the board already counts the new line
        // when it reports the completion.
        board.onLineCompletion.connect(*this, [this] { solvedAtCompletion = board.isSolved(); });
    }

    // Hands out the board's own line, not a copy: some tests compare its address with the pointers
    // in completedLines. The index picks one of the lines of a dot that has several.
    const BoardLine& line(int dotId, int index = 0) const { return board.getLinesById(dotId)[index]; }
    const Cells& path(int dotId) const { return line(dotId).points; }

    Board board;
    Finger finger{board};
    int breaks = 0;
    bool solvedAtCompletion = false;
};

constexpr int A = 1;
constexpr int B = 2;
// Added to a dot's id, this gives the id of its partner: a is 1 and A is 36, b is 2 and B is 37.
constexpr int Far = 35;

/// Line a runs along row 2 (10 to 14) and line b up column 2 (2 to 22); they meet on cell 12.
Level crossing(char middle) {
    return levelOf({"..B..", ".....", std::string("a.") + middle + ".A", ".....", "..b.."});
}

/// Dot a, on cell 4, also serves line b: its partners are on cells 8 and 2.
Level withTwoLineDot() {
    Level level = levelOf({"..A", ".a.", "b.B"});
    mergeDots(level, A, B);
    return level;
}

TEST(Board, IsSolvedOnlyWhenEveryLineIsJoinedAndEveryCellCovered) {
    Game game(levelOf({"..B", "b..", "a.A"}));
    game.finger.stroke({0, 1, 2});
    game.finger.stroke({3, 4, 5, 8});
    EXPECT_TRUE(game.board.hasEnoughLines());
    // Seven of nine cells are covered, which is 77.7 percent and is cut to 77. Both lines are
    // joined, so only the two open cells stand in the way of a win.
    EXPECT_EQ(game.board.getGridFillPercentage(), 77);
    EXPECT_FALSE(game.board.isSolved());

    game.finger.pace = 50ms;
    // The press on dot b starts its line again. The finger stops on 5, beside the partner on 8,
    // and the quick pace makes the board add that last cell itself.
    game.finger.stroke({3, 6, 7, 4, 5});
    EXPECT_TRUE(game.solvedAtCompletion);
    EXPECT_THAT(game.board.solution().solution,
                ElementsAre(SolutionLine{A, 0, {0, 1, 2}}, SolutionLine{B, 0, {3, 6, 7, 4, 5, 8}}));

    game.board.reset();
    EXPECT_EQ(game.board.getGridFillPercentage(), 0);
    EXPECT_EQ(game.board.noOfMoves(), 0);
    EXPECT_FALSE(game.board.hasEnoughLines());
}

// In each case dot a is on 10, its partner on 14, foreign dots on 2 and 22 and a bridge on 12.
// From 10 to 17 is two across and one up, filled in as 11, 16, 17. A walk that is blocked adds
// none of its cells: from 0 to 4 it would meet the dot on 2, so even cell 1 stays off the line.
TEST(Board, AStrokeFollowsTheFinger) {
    const struct {
        const char* what;
        Cells stroke;
        Cells expected;
    } cases[] = {
        {"steps back", {10, 11, 16, 17, 11}, {10, 11}},
        {"returns to its dot", {10, 11, 10}, {}},
        {"is refused by a foreign dot", {10, 5, 6, 7, 2, 8}, {10, 5, 6, 7, 8}},
        {"stays on its partner when dragged past it", {10, 15, 19, 14, 9, 4}, {10, 15, 16, 17, 18, 19, 14}},
        {"leaves its partner sideways", {10, 13, 14, 8}, {10, 11, 12, 13, 8}},
        {"fills skipped cells", {10, 17}, {10, 11, 16, 17}},
        {"breaks ties vertically", {10, 16}, {10, 15, 16}},
        {"does not jump over a foreign dot", {10, 5, 0, 4}, {10, 5, 0}},
        {"rejoins itself", {10, 11, 6, 7, 8, 13, 18, 17, 16, 1}, {10, 11, 6, 1}},
        {"goes straight over a bridge", {10, 11, 12, 17, 7, 13}, {10, 11, 12, 13}},
        {"does not turn on its own bridge", {10, 11, 12, 13, 18, 17, 7}, {10, 11, 12, 13, 18, 17}},
    };
    for (const auto& test : cases) {
        Game game(crossing('+'));
        // For "rejoins itself", the jump from 16 down to 1 passes 11, which is already on the
        // line. The loop after 11 is erased, and then 6 and 1 are added, giving 10, 11, 6, 1.
        game.finger.stroke(test.stroke);
        EXPECT_EQ(game.path(A), test.expected) << test.what;
    }
}

TEST(Board, AFingerThatTurnsAwayBesideThePartnerLetsItGo) {
    // Dot a on cell 5 and its partner on cell 9, behind a bridge on cell 8.
    Game game(levelOf({"a..+A", "....."}));
    // Press leaves the finger down. Moving from 9 to 3 takes the line off its partner and back to
    // 8, but 3 lies below 8 and a bridge can only be crossed straight, so nothing is added.
    game.finger.press({5, 6, 7, 8, 9, 3});
    EXPECT_THAT(game.path(A), ElementsAre(5, 6, 7, 8)) << "the turn on the bridge is refused, yet the dot is let go";
    game.finger.drag({9});
    game.finger.lift();
    EXPECT_TRUE(game.board.isComplete(game.line(A)));
}

TEST(Board, APressPicksUpALineOrStartsItAgain) {
    Game game(crossing('.'));
    game.finger.stroke({0});
    EXPECT_EQ(game.board.noOfMoves(), 0);

    game.finger.stroke({10, 14});
    // Cell 12 is in the middle of the joined line, so the line is cut back to it and continues to
    // 17. That loses the join and counts as a break.
    game.finger.stroke({12, 17});
    EXPECT_THAT(game.path(A), ElementsAre(10, 11, 12, 17));
    EXPECT_THAT(game.board.completedLines(), IsEmpty());
    EXPECT_EQ(game.breaks, 1);

    // A line belongs to the dot where its stroke began. Drawn from 14, it is kept under A + Far,
    // and the path of dot a is empty.
    game.finger.stroke({14, 10});
    EXPECT_THAT(game.path(A), IsEmpty());
    game.finger.stroke({10});
    EXPECT_THAT(game.path(A + Far), IsEmpty());
    EXPECT_EQ(game.breaks, 1);
    // The strokes so far that touched a line all worked on line a and count as one move together.
    // Pressing a dot of line b makes the second.
    EXPECT_EQ(game.board.noOfMoves(), 1);
    game.finger.stroke({2});
    EXPECT_EQ(game.board.noOfMoves(), 2);
}

TEST(Board, ACutIsProvisionalUntilTheFingerLifts) {
    Game game(crossing('.'));
    game.finger.stroke({10, 14});
    // Line b runs over 13, which line a holds. Until the finger lifts, line a is drawn only up to
    // 12 but keeps its highlight over all five cells, so going back to 8 can restore it whole.
    game.finger.press({2, 7, 8, 13});
    EXPECT_THAT(game.board.drawingOf(game.line(A)).stroke, ElementsAre(10, 11, 12));
    EXPECT_THAT(game.board.drawingOf(game.line(A)).highlight, ElementsAre(10, 11, 12, 13, 14));
    EXPECT_THAT(game.board.drawingOf(game.line(B)).highlight, IsEmpty());
    game.finger.drag({8});
    game.finger.lift();
    EXPECT_TRUE(game.board.isComplete(game.line(A)));

    // This stroke picks up line b at its loose end on 8 and lifts while it still covers 13 and 12,
    // so the cut becomes final and line a keeps 10 and 11.
    game.finger.stroke({8, 13, 18, 17, 12});
    EXPECT_THAT(game.path(A), ElementsAre(10, 11));
    EXPECT_EQ(game.breaks, 1);
    // Taking 11 as well would leave line a with nothing but its own dot, and such a line is
    // emptied.
    game.finger.stroke({12, 11});
    EXPECT_THAT(game.path(A), IsEmpty());
}

TEST(Board, ABridgeCarriesOneLineEachWay) {
    Game game(crossing('+'));
    game.finger.stroke({2, 7, 12, 17, 22});
    game.finger.stroke({10, 14});
    EXPECT_EQ(game.board.completedLines().size(), 2u);
    EXPECT_TRUE(game.board.drawingOf(game.line(A)).isAboveBridges);
    EXPECT_FALSE(game.board.drawingOf(game.line(B)).isAboveBridges);

    game.finger.stroke({12});
    EXPECT_THAT(game.path(A), ElementsAre(10, 11, 12)) << "the line drawn last is the one picked up";
    // Line b is started again and now enters the bridge from 13, sideways. Line a already crosses
    // that way, so it is cut back to the cell before the bridge.
    game.finger.stroke({2, 3, 8, 13, 12});
    EXPECT_THAT(game.path(A), ElementsAre(10, 11));
}

TEST(Board, AWalkThatBridgesLeadAstrayAddsNothing) {
    const auto walk = [](const std::vector<std::string>& rows, int from, int to) {
        const Board board(levelOf(rows));
        // The result leaves out the starting cell, so an empty path means that no step was
        // possible, not that the walk stood still.
        return getPath(board, Cells{from}, to, A);
    };
    EXPECT_THAT(walk({".....", ".....", ".+...", "..+..", "....."}, 3, 12), IsEmpty()) << "circles its target";
    EXPECT_THAT(walk({".......", "...+...", ".+.....", "......."}, 0, 10), IsEmpty()) << "doubles back";
    EXPECT_THAT(walk({"+..", "..."}, 0, 4), IsEmpty()) << "leaves the board";
    // The walk goes up onto the bridge on 3, has to go straight on to 6 and can still turn to 7.
    // In the case above, going straight on from the bridge on 3 would leave the two-row board.
    EXPECT_THAT(walk({"...", "+..", "..."}, 0, 7), ElementsAre(3, 6, 7));
}

TEST(Board, AFastStrokeIsFinishedOntoItsPartner) {
    for (const auto& [pace, joined] : {std::pair{50ms, true}, {200ms, false}}) {
        Game game(crossing('.'));
        game.finger.pace = pace;
        game.finger.stroke({10, 11, 12, 13});
        EXPECT_EQ(game.board.isComplete(game.line(A)), joined);
        game.finger.pace = 50ms;
        // In the first round the line is already joined, so the tap cuts it back to 13 and the
        // quick pace joins it again.
        game.finger.stroke({13});
        EXPECT_TRUE(game.board.isComplete(game.line(A))) << "a quick tap on the loose end";
    }
    Game bridged(levelOf({".A.", "a+.", "..."}));
    bridged.finger.pace = 50ms;
    // The partner on 7 is next to 4, but reaching it would mean a turn on the bridge, so even a
    // quick stroke is not finished.
    bridged.finger.stroke({3, 4});
    EXPECT_THAT(bridged.path(A), ElementsAre(3, 4));
}

TEST(Board, OnlyTheLatestSixStepsSetAStrokesSpeed) {
    MovingAverage average(Board::DragTimeMAWindowSize);
    // Seven samples go in, so the 9.0 drops out. The rest add up to 0.9, and a sixth of that is
    // 0.15.
    for (const float sample : {9.0f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.4f}) {
        average.addSample(sample);
    }
    EXPECT_NEAR(average.average(), 0.15, 1e-5);
}

TEST(Board, ALineFromAMultiLineDotBecomesThePlainDots) {
    Game game(withTwoLineDot());
    game.finger.press({4, 1, 2});
    // Dot a could still go to either partner, so the line has no colour yet. On lifting, it is
    // turned round to start from the plain dot on 2 and takes that dot's colour.
    EXPECT_EQ(game.board.drawingOf(game.line(A)).colorNumber, 0);
    game.finger.lift();
    EXPECT_THAT(game.path(A), IsEmpty());
    EXPECT_THAT(game.path(B + Far), ElementsAre(2, 1, 4));
    EXPECT_EQ(game.board.drawingOf(game.line(B + Far)).colorNumber, 2);

    game.finger.pace = 50ms;
    // Cell 5 touches both partners, on 2 and on 8. The new line to 2 replaces the one through 1
    // instead of being added to it.
    game.finger.stroke({4, 5});
    EXPECT_THAT(game.path(B + Far), ElementsAre(2, 5, 4)) << "the partner in the lower row comes first";
    EXPECT_EQ(game.board.completedLines().size(), 1u) << "joining a joined partner again leaves no phantom";
}

TEST(Board, ALooseLineBlocksTheWin) {
    Game game(withTwoLineDot());
    game.finger.stroke({4, 7, 8});
    game.finger.stroke({4, 5, 2});
    // Both partners are joined by now. This third line covers the last four cells but ends on 6,
    // where there is no dot.
    game.finger.stroke({4, 1, 0, 3, 6});
    EXPECT_EQ(game.board.getGridFillPercentage(), 100);
    EXPECT_FALSE(game.board.isSolved());
}

TEST(Board, AMultiLineDotsCellIsTintedByTheLineDrawnThroughItLast) {
    Game game(withTwoLineDot());
    game.finger.stroke({4, 7, 8});
    EXPECT_THAT(game.board.drawingOf(game.line(A + Far)).highlight, ElementsAre(8, 7, 4));
    // Both lines still contain cell 4, but its tint passes to the newer one, so the older
    // highlight ends at 7.
    game.finger.stroke({4, 5, 2});
    EXPECT_THAT(game.board.drawingOf(game.line(A + Far)).highlight, ElementsAre(8, 7));
    EXPECT_THAT(game.board.drawingOf(game.line(B + Far)).highlight, ElementsAre(2, 5, 4));
}

/// Dots a (cell 5) and A (cell 9) have two lines each and share colour 1; a's other partner is on cell 0, and has two.
Level withJoinedMultiDots() {
    Level level{{5, 3}, 3};
    // Each pair of dots has exactly one colour in common: 01 for dots 1 and 2, 02 for dots 1 and
    // 3, 03 for dots 2 and 3.
    level.dots = {{1, {0, 1}, "0102", 2, {2, 3}}, {2, {4, 1}, "0301", 2, {1, 3}}, {3, {0, 0}, "0203", 2, {1, 2}}};
    return level;
}

TEST(Board, ALineBetweenMultiColourDotsTakesTheirSharedColour) {
    Game game(withJoinedMultiDots());
    game.finger.stroke({5, 9});
    game.finger.stroke({5, 0});
    EXPECT_EQ(game.board.drawingOf(game.line(1, 0)).colorNumber, 1);
    EXPECT_EQ(game.board.drawingOf(game.line(1, 1)).colorNumber, 2);
    game.finger.stroke({5});
    EXPECT_THAT(game.board.completedLines(), ElementsAre(&game.line(1, 0))) << "the latest line gives way";
}

// A colour string is read two digits at a time. "0102" leaves the choice open until the partner's
// "0301" settles it as 1, while "01" is settled from the first cell. The single digit "1" is not a
// pair and never gives a colour.
TEST(Board, AMultiLineDotGivesItsLinesAColourOnlyByPairsOfDigits) {
    const struct {
        const char* from;
        const char* to;
        int whileDrawn;
        int whenJoined;
    } cases[] = {
        {"0102", "0301", 0, 1},
        {"0102", "1", 0, 0},
        {"01", "0301", 1, 1},
        {"1", "0301", 0, 0},
    };
    for (const auto& test : cases) {
        Level level = withJoinedMultiDots();
        level.dots[0].color = test.from;
        level.dots[1].color = test.to;
        Game game(level);
        game.finger.press({5, 9});
        EXPECT_EQ(game.board.drawingOf(game.line(1, 0)).colorNumber, test.whileDrawn) << test.from << " " << test.to;
        game.finger.lift();
        EXPECT_EQ(game.board.drawingOf(game.line(1, 0)).colorNumber, test.whenJoined) << test.from << " " << test.to;
    }
}

TEST(Board, AStrokeOntoAPlainDotTakesOnlyThatDotsOwnLineAndOnlyIfItEndsThere) {
    Game game(withTwoLineDot());
    game.finger.stroke({2, 1, 4});
    game.finger.stroke({4, 5, 2, 5});
    EXPECT_THAT(game.path(B + Far), ElementsAre(2, 1, 4)) << "the stroke left the dot again";
    game.finger.stroke({4, 5, 2});
    EXPECT_THAT(game.path(B + Far), ElementsAre(2, 5, 4));
    EXPECT_THAT(game.board.completedLines(), ElementsAre(&game.line(B + Far)));
    EXPECT_EQ(game.breaks, 1);

    // Dots a (cell 0) and b (cell 4) both name A (cell 2), which names b alone.
    Level level{{5, 1}, 2};
    level.dots = {{A, {0, 0}, "01", 1, {A + Far}}, {A + Far, {2, 0}, "01", 1, {B}}, {B, {4, 0}, "01", 1, {A + Far}}};
    Game shared(level);
    shared.finger.stroke({0, 1, 2});
    // Dot A names only b as its partner, so the line from a is not A's own and stays when b's line
    // arrives on the same dot.
    shared.finger.stroke({4, 3, 2});
    EXPECT_THAT(shared.board.completedLines(), ElementsAre(&shared.line(A), &shared.line(B)));
    EXPECT_EQ(shared.breaks, 0);
}

TEST(Hints, ComeShortestFirstAndSkipWhatIsDrawn) {
    Game game(levelOf({"c..C", "b..B", "aA.."}));
    Hints hints(game.board, solutionText({{{B, 0, {4, 5, 6, 2, 3, 7}}, {3, 0, {8, 9, 10, 11}}, {A, 0, {0, 1}}}}));
    // Drawn from the other end, the line still counts as done. The line from 4 to 7 does not,
    // because the solution goes through 6, 2 and 3.
    game.finger.stroke({1, 0});
    game.finger.stroke({4, 7});
    // Two lines are still to come, with four and six cells, and the one with four goes first.
    EXPECT_EQ(hints.next()->id, 3);
    EXPECT_EQ(game.finger.takeHints(hints, 9), 2) << "the line joined by another way is drawn again";
    EXPECT_TRUE(game.board.isSolved());

    EXPECT_FALSE(game.board.tile(0).hasCheckMark);
    EXPECT_TRUE(game.board.tile(8).hasCheckMark && game.board.tile(11).hasCheckMark);
    // Touching a line that a hint drew takes the check marks off both of its dots.
    game.finger.stroke({9});
    EXPECT_FALSE(game.board.tile(8).hasCheckMark || game.board.tile(11).hasCheckMark);
}

TEST(Hints, ReplaceTheLineToTheSamePartnerOnAFullDot) {
    Game game(withJoinedMultiDots());
    game.finger.stroke({5, 9});
    game.finger.stroke({5, 0});
    Hints hints(game.board, solutionText({{{1, 0, {5, 10, 11, 12, 13, 14, 9}}}}));
    // Dot 1 already has its two lines. The hint has to replace the one to cell 9, not the latest
    // one, which a tap would remove.
    game.finger.takeHints(hints, 1);
    EXPECT_THAT(game.line(1, 0).points, ElementsAre(5, 10, 11, 12, 13, 14, 9));
    EXPECT_THAT(game.line(1, 1).points, ElementsAre(5, 0));
}

TEST(Hints, PreferTheNamedLinesAndNeedASoundSolution) {
    Game game(levelOf({"b.B", "aA."}));
    Hints hints(game.board, solutionText({{{B, 0, {3, 4, 5}}, {A, 0, {0, 1}}}}));
    // Line a is shorter and would otherwise come first.
    EXPECT_EQ(hints.nextOf(7, 0)->id, B);
    EXPECT_EQ(Hints(game.board, "").next(), nullptr);
    // Cell 6 is outside this grid of six cells, so the solution yields no hint at all.
    EXPECT_EQ(Hints(game.board, solutionText({{{A, 0, {0, 6}}}})).next(), nullptr);

    // The delay does not simply shrink with length: it falls to 5 ms at 55 points and is 10 ms
    // again at 56.
    for (const auto& [points, delay] : {std::pair{4, 66ms}, {10, 50ms}, {55, 5ms}, {56, 10ms}}) {
        EXPECT_EQ(Hints::stepDelay(points), delay);
    }
}

TEST(LineShape, ACornerIsAQuarterCircleFromTheCellBeforeToTheCellAfter) {
    const Grid grid{3, 3};
    for (const int from : {1, 3, 5, 7}) {
        for (const int to : {1, 3, 5, 7}) {
            const auto points = linePoints(grid, Cells{from, 4, to});
            // Opposite neighbours of the centre add up to 8, as 1 and 7 or 3 and 5 do, and a
            // straight run needs only its two ends.
            if (from + to == 8) {
                EXPECT_EQ(points.size(), 2u);
            } else if (from != to) {
                ASSERT_EQ(points.size(), 27u);
                // The arc begins a quarter of the way from the centre to the cell before and ends
                // equally far towards the cell after, with 25 points between the two outer ones.
                EXPECT_LT((points[1] - lerp({1, 1}, points[0], 0.25f)).length(), 0.01);
                EXPECT_LT((points[25] - lerp({1, 1}, points[26], 0.25f)).length(), 0.01);
            }
        }
    }
}

}  // namespace
}  // namespace pellow
