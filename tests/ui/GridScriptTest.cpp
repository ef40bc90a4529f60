/*
 * Drives the game board with simulated touches and time, then checks what the player sees and what
 * the HUD is told. A test usually opens a level with play, draws with stroke or press, lets time
 * pass with run, and reads hud, the board's solution or a screenshot. Wins, hint results and
 * animations arrive in later frames, so a run must stand between the action and those checks.
 * Values that shape the opening, such as levelNo or demo, are set before play.
 */
#include <gmock/gmock.h>

#include "engine/draw/Bitmap.h"
#include "engine/widgets/Text.h"
#include "model/Codes.h"
#include "model/records/Designer.h"
#include "store/DatabaseManager.h"
#include "support/BoardStage.h"
#include "support/Boards.h"
#include "ui/board/DotView.h"
#include "ui/kit/Look.h"

namespace pellow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GridScriptTest : public testing::Test, protected BoardStage {
protected:
    // Runs after each test body, so an exception that was caught and logged on the way still fails
    // a test whose own checks all pass.
    ~GridScriptTest() override { EXPECT_EQ(log.escapedExceptions(), 0); }

    std::string symbolOf(int dotId) const {
        const Text& label = *grid->view().dot(dotId)->node().getInChildren<Text>();
        return label.isLive() ? label.text() : "";
    }
    std::vector<Color> dotColors() const {
        std::vector<Color> colors;
        for (const Dot& dot : grid->levelData().dots) {
            colors.push_back(grid->view().dot(dot.id)->colors().front());
        }
        return colors;
    }
    /// The colour on screen this many cells from a cell's centre.
    Color seenAt(int tileId, Vec2 offset = {}) {
        // Pixel rows count downwards while offsets count upwards, hence the -1. At a pitch of 100,
        // an offset of {0, 0.4} reads 40 pixels above the centre.
        const Vec2 pixel = pixelOf(tileId) + offset * Vec2{1, -1} * grid->view().pitch();
        return graphics.screenshot().pixels().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // Rows are written from the top down, but cells count from the bottom left: a and A are cells
    // 0 and 2, b and B are cells 3 and 8. The two lines below fill all nine cells.
    const Level small = levelOf({"..B", "b..", "a.A"});
    const std::vector<int> lineA{0, 1, 2};
    const std::vector<int> lineB{3, 6, 7, 4, 5, 8};
    // The line of b stands first, so solution[0] is lineB and solution[1] is lineA. Tests index it
    // by that order.
    const LevelSolution answer{{{2, 0, lineB}, {1, 0, lineA}}};
};

TEST_F(GridScriptTest, AFullBoardWinsOnceAndAnEmptyCellBringsOneNotice) {
    state().levelNo = 7;
    play(small);
    EXPECT_EQ(hud.levelText, "LEVEL 7");
    stroke(lineA);
    // Joins b to B by the short way and leaves cells 6 and 7 empty, so both pairs are connected
    // but the board is not full.
    stroke({3, 4, 5, 8});
    run(1s);
    EXPECT_EQ(hud.fillNotices, 1);
    EXPECT_THAT(hud.wins, IsEmpty());

    stroke(lineB);
    EXPECT_TRUE(grid->IsLevelCompleteOrJustFinished());
    // Taken before any further frame runs: the reported time must be that of the winning stroke,
    // not of the later frame that announces the win.
    const float timeBeforeWin = grid->time();
    run(1s);
    ASSERT_EQ(hud.wins.size(), 1u);
    EXPECT_EQ(hud.wins[0].time, timeBeforeWin);
    // Three strokes make two moves but three completed lines, because drawing b's line again adds
    // to the second count only.
    EXPECT_EQ(hud.wins[0].moves, 2);
    EXPECT_EQ(hud.linesCompleted, 3);
}

TEST_F(GridScriptTest, ASwipeWithinOneFrameLosesNoCellAndMayEndOffTheBoard) {
    hud.demo = true;
    play(small);
    press({3, 6, 7, 4, 5}, 0s);
    // No pointer event falls on cell 8, the end of the line. It has to be found on the straight
    // way from cell 5 to this point off the board.
    theEngine.pointer().move({5, 5});
    theEngine.pointer().release();
    EXPECT_THAT(grid->board().solution().solution, ElementsAre(answer.solution[0]));
    EXPECT_EQ(hud.demoCalls, "show down up ");
}

TEST_F(GridScriptTest, TouchesAndTimeWaitForTheLastDot) {
    // Uses open instead of play, since the test needs the time in which the dots are still coming
    // in. Cells 0 and 8 are the A pair, one above the other.
    open(levelText(levelOf({"abcdefgh", "ABCDEFGH"})));
    stroke({0, 8}, 400ms);
    EXPECT_EQ(grid->time(), 0);
    EXPECT_EQ(hud.linesCompleted, 0);
    run(400ms);
    stroke({0, 8});
    EXPECT_EQ(hud.linesCompleted, 1);
}

TEST_F(GridScriptTest, OnlyRealPlayCountsAsTime) {
    play(small);
    const float before = grid->time();
    // Each flag has to stop the time by itself, so they are raised one after the other.
    for (bool* hold : {&hud.paused, &hud.screenOpen}) {
        *hold = true;
        run(5s);
        *hold = false;
    }
    theEngine.setPaused(true);
    clock.advance(1h);
    theEngine.setPaused(false);
    // Play time must not follow the device's date, or this step back would show in the difference
    // below.
    clock.shiftDeviceDate(-2h);
    grid->resetLevel();
    run(74600ms);
    EXPECT_NEAR(grid->time() - before, 74.6, 0.21);
    EXPECT_EQ(hud.timeText, "1:15");
    // Seven checks fit one for every ten seconds of play. The ten seconds held above would have
    // brought an eighth if they counted.
    EXPECT_EQ(hud.adBreakChecks, 7);

    hud.adBreakDue = true;
    run(30s);
    // Once a break is due the checks stop, though 30 more seconds would have room for three.
    EXPECT_EQ(hud.adBreakChecks, 7);
}

TEST_F(GridScriptTest, AHintBlocksTheFingerAndIsReportedAfterItsStroke) {
    play(small, answer);
    grid->showHint();
    grid->showHint();
    stroke({3, 6}, 0s);
    run(400ms);
    // The first hint draws lineA, although it stands second in the solution. The finger's stroke
    // to cell 6 left nothing.
    EXPECT_THAT(grid->board().solution().solution, ElementsAre(answer.solution[1]));
    EXPECT_FALSE(grid->board().tile(6).isUsed);
    EXPECT_THAT(hud.hintResults, IsEmpty());

    grid->showHint();
    run(1s);
    grid->showHint();
    run(1s);
    // Four calls to showHint give two results, one for each line, and the second line wins.
    EXPECT_THAT(hud.hintResults, ElementsAre(true, true));
    EXPECT_EQ(hud.wins.size(), 1u);
}

TEST_F(GridScriptTest, AHintThatCannotBeCompletedIsNotASuccess) {
    // The solution's line stops at cell 6 and never reaches B at cell 8, so the hint is drawn but
    // joins nothing.
    play(small, {{{2, 0, {3, 6}}}});
    grid->showHint();
    run(1s);
    EXPECT_THAT(hud.hintResults, ElementsAre(false));
}

TEST_F(GridScriptTest, AHintThatIsCutShortFreesTheBoardAndIsNotPaid) {
    play(small, answer);
    grid->showHint();
    run(60ms);
    grid->node().setActive(false);
    run(FrameLength);
    grid->node().setActive(true);
    EXPECT_THAT(hud.hintResults, ElementsAre(false));
    EXPECT_FALSE(grid->board().isDrawing());

    // Compares with the count at this point, so the check does not depend on what the interrupted
    // hint did to it.
    const int linesCompleted = hud.linesCompleted;
    stroke(lineB);
    EXPECT_EQ(hud.linesCompleted, linesCompleted + 1) << "the finger reaches the cells again";
}

TEST_F(GridScriptTest, CheckMarksTakeThePlaceOfLettersUntilTheirLineChanges) {
    globals().gameSettings.colorBlind = true;
    play(small, answer);
    grid->showHint();
    run(1s);
    stroke(lineB, 0s);
    // Dots 1 and 36 are the ends of the hinted line. Dot 2 keeps its letter because the finger
    // drew its line.
    EXPECT_EQ(symbolOf(1) + symbolOf(36) + symbolOf(2), "✓✓B");
    // Starts in the middle of the hinted line and goes back to its dot, which changes the line and
    // brings its letters back.
    stroke({1, 0});
    EXPECT_EQ(symbolOf(1) + symbolOf(36), "AA");

    grid->showHint();
    run(1s);
    globals().gameSettings.colorBlind = false;
    EventBusManager::publishEvent(EvtType::ColorBlindSettingChange);
    // Switching the letters off empties dot 2, but the check mark of the hinted line stays.
    EXPECT_EQ(symbolOf(1) + symbolOf(2), "✓");
}

TEST_F(GridScriptTest, LettersFitTheirDiscAndStandOutOnADarkOne) {
    globals().gameSettings.colorBlind = true;
    Level level = levelOf({"aA"});
    // Two digits for each line: 13, 23 and 13 are the thirteenth, twenty-third and thirteenth
    // letters, M, W and M, a wide text for one disc.
    level.dots[0].color = "132313";
    level.dots[0].maxNoOfLines = 3;
    level.dots[0].validLineIds.resize(3, level.dots[1].id);
    // The nineteenth colour is a dark magenta, on which black letters need their light edge.
    level.dots[1].color = "19";
    play(level);

    const DotView& wide = *grid->view().dot(level.dots[0].id);
    const Text& letters = *wide.node().getInChildren<Text>();
    EXPECT_EQ(letters.text(), "MWM");
    EXPECT_FALSE(letters.isTruncated());
    EXPECT_LT(letters.textBounds().width, wide.diameter());

    bool hasOutline = false;
    // Looks along the row through the centre, from 0.2 cells left to 0.2 right in steps of 0.02,
    // and stops at the first light pixel.
    for (int step = -10; step <= 10 && !hasOutline; ++step) {
        hasOutline = seenAt(1, {step * 0.02, 0}).r > 200;
    }
    EXPECT_TRUE(hasOutline) << "black on dark magenta";
}

TEST_F(GridScriptTest, LaterLevelsShuffleTheirColoursUntilTheThemeChanges) {
    const Level level = levelOf({"abcdef", "ABCDEF"});
    state().levelNo = 14;
    play(level);
    const auto inOrder = dotColors();
    EXPECT_EQ(inOrder.front(), uiGlobals().gameTheme.dotColor(1));

    state().levelNo = 15;
    play(level);
    EXPECT_NE(dotColors(), inOrder);
    // A shuffle may only move the colours about: none may be lost or added.
    EXPECT_THAT(dotColors(), testing::UnorderedElementsAreArray(inOrder));
    EventBusManager::publishEvent(EvtType::ThemeChange);
    EXPECT_EQ(dotColors(), inOrder);
}

TEST_F(GridScriptTest, TheBoardFitsTheScreen) {
    // A width of 984 gives 98.4 for ten columns and 196.8 for five. Six columns would allow 164,
    // but twelve rows hold the pitch to 100.
    for (const auto& [size, pitch] : {std::pair{Grid{10, 10}, 98.4F}, {{5, 5}, 196.8F}, {{6, 12}, 100.0F}}) {
        play({size});
        EXPECT_FLOAT_EQ(grid->view().pitch(), pitch);
        EXPECT_GT(pixelOf(0).y, pixelOf(size.width).y) << "row 0 is the lowest";
    }

    Node& banner = theEngine.persistent().addChild().dockTop(kit::HeaderHeight);
    Node& strip = theEngine.persistent().addChild().place(Anchor::Bottom, {0, 160});
    hud.hudBars = {.topBanner = &banner, .bottomStrip = &strip};
    // The board is the play area: its tray spans the column from one gap under the banner to one gap over the
    // boosters, which keep their place above the foot, and the board stands in the tray's middle.
    for (const Grid shape : {Grid{6, 12}, Grid{5, 5}}) {
        play({shape});
        // The window changes under an open board, so the layout has to follow without a new play.
        // The strip's offset grows with the height: 160 * 2400 / 1920 = 200.
        for (const auto& [size, stripOffset] : {std::pair{Vec2{1080, 2400}, 200.0F}, {{1080, 1920}, 160.0F}}) {
            theEngine.resize(size);
            const Rect board = grid->view().node().worldRect();
            const Node* tray = grid->node().find("BoardTray");
            ASSERT_NE(tray, nullptr);
            const Rect area = tray->worldRect();
            EXPECT_FLOAT_EQ(strip.offset().y, stripOffset) << size.y;
            EXPECT_NEAR(banner.worldRect().y - area.max().y, kit::Gap, 0.5) << size.y;
            EXPECT_NEAR(area.y - strip.worldRect().max().y, kit::Gap, 0.5) << size.y;
            EXPECT_NEAR(area.center().y, board.center().y, 0.5) << size.y;
            EXPECT_NEAR(area.width, 1080 - 2 * kit::Margin, 0.5) << size.y;
            EXPECT_GE(area.max().y - board.max().y, kit::Gap) << size.y;
        }
    }
}

TEST_F(GridScriptTest, ABridgeShowsBothOfItsLinesWithTheHorizontalOneOnTop) {
    play(levelOf({".B.", "a+A", ".b."}));
    stroke({3, 4, 5});
    stroke({1, 4, 7});
    run(2s);
    const Theme& theme = uiGlobals().gameTheme;
    EXPECT_EQ(seenAt(4), theme.dotColor(1));
    // Far enough above the centre to clear the horizontal line, so the vertical one shows.
    EXPECT_EQ(seenAt(4, {0, 0.4}), theme.dotColor(2));
    EXPECT_NEAR(seenAt(3, {-0.4, 0.4}).b, 53, 1) << "the cells of a line are tinted";
}

TEST_F(GridScriptTest, AJoinedLinesTintRisesFromNothingAndOvershootsALittle) {
    play(levelOf({"a.A"}));
    stroke({0, 1, 2});
    const auto tint = [&] { return seenAt(1, {0, 0.4}).b; };
    run(FrameLength);
    EXPECT_LT(tint(), 12);
    int highest = 0;
    // The peak may fall in any frame, so every one is sampled. The tint rests at 53, and only an
    // overshoot gets past 58.
    for (int frame = 0; frame < 60; ++frame) {
        run(FrameLength);
        highest = std::max<int>(highest, tint());
    }
    EXPECT_GT(highest, 58);
    EXPECT_NEAR(tint(), 53, 1);
}

TEST_F(GridScriptTest, ABadLevelLeavesAnEmptyBoardAndStillFreesTheHud) {
    Owner listener;
    int announcements = 0;
    EventBusManager::subscribe(EvtType::OnTilesAnimCompletion, listener, [&] { ++announcements; });
    open(R"({"width":3})", solutionText(answer));
    grid->showHint();
    run(1s);
    // The announcement must come even without a usable level, as listeners wait for it.
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(hud.fillNotices, 0);

    open("");
    run(1s);
    EXPECT_EQ(hud.fillNotices, 1);
    EXPECT_THAT(hud.wins, IsEmpty());
}

TEST_F(GridScriptTest, TheLevelTestShowsTheSolutionWithoutWinning) {
    uiGlobals().testLevels = true;
    play(small, answer);
    EXPECT_EQ(grid->board().getGridFillPercentage(), 100);
    EXPECT_THAT(hud.wins, IsEmpty());
}

TEST_F(GridScriptTest, SolvingOnesOwnLevelStoresTheLinesAsItsSolution) {
    DatabaseManager database(folder / "data", packageDir());
    database.SaveDesignedLevel({._id = "mine"});
    state().gamePlayMode = GamePlayMode::OWN_DESIGNED_LEVELS;
    state().levelUUID = "mine";
    play(small);
    // Drawn in the order of answer, b before a, since the stored solution is compared with it as a
    // whole.
    stroke(lineB);
    stroke(lineA);
    run(1s);
    EXPECT_EQ(parseSolution(database.GetDesignedLevelById("mine")->levelSolution, small), answer);
}

TEST_F(GridScriptTest, DroppedCellsLandWhereTheyWere) {
    play(small);
    const Vec2 place = pixelOf(6);
    bool landed = false;
    grid->start(grid->view().animateTiles({*grid, [&] { landed = true; }}));
    run(400ms);
    // Both cells share the top row, so a smaller y means that cell 6 is still higher up in its
    // fall.
    EXPECT_LT(pixelOf(6).y, pixelOf(8).y) << "the upper left corner comes last";
    EXPECT_FALSE(landed);
    run(1s);
    EXPECT_TRUE(landed);
    EXPECT_NEAR(pixelOf(6).y, place.y, 0.01);
}

TEST_F(GridScriptTest, TheHelpersDrawWithoutCharge) {
    play(small, answer);
    press({0, 1});
    grid->animateAutoCompletion(2, false);
    theEngine.pointer().release();
    run(1s);
    EXPECT_EQ(hud.linesCompleted, 1);

    grid->levelHelp = HintHelperDef{.hintId1 = 1, .hintId2 = 0};
    grid->showHelpHint();
    run(2s);
    EXPECT_EQ(hud.wins.size(), 1u);
    // Unlike showHint, neither helper may add a result, even though the second one completes the
    // winning line.
    EXPECT_THAT(hud.hintResults, IsEmpty());
}

}  // namespace
}  // namespace pellow
