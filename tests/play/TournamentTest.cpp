/*
 * Plays a tournament through its menu, its level list and its three kinds of game, and checks what
 * the screen shows against what the database holds. Tests go from Home through openMenu() into the
 * list, often by enterLevel(), which unlocks one level by hand; they then solve it with the solver
 * of its kind and read the stored row through levels(). That lookup goes by the tournament in the
 * current game state, so the tournament has to be entered first. Further tests measure nodes and
 * pixels of the same scenes at several window shapes.
 */
#include "base/Numbers.h"
#include "drive/Sight.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Text.h"
#include "model/Constants.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "model/UIGlobals.h"
#include "play/PlayTest.h"
#include "services/AppManager.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"
#include "ui/kit/Surface.h"
#include "ui/shell/ScreensManager.h"
#include "ui/tournament/GameCore.h"
#include "ui/tournament/MG1Core.h"
#include "ui/tournament/TournamentMenu.h"

namespace pellow::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(TournamentTime, UsesThePluralOnlyAboveTwo) {
    // The number is cut to whole units, but the plural goes by the uncut time: 121 minutes are 2
    // whole hours and a little more than two, so "2 Hours", while exactly 2h gives "2 Hour".
    // Minutes take over below one hour and follow the same rule.
    const std::pair<TimeSpan, const char*> cases[] = {{190min, "3 Hours"}, {121min, "2 Hours"},   {2h, "2 Hour"},
                                                      {90min, "1 Hour"},   {59min, "59 Minutes"}, {2min, "2 Minute"}};
    for (const auto& [remaining, text] : cases) {
        EXPECT_EQ(TournamentMenu::timeText(remaining), text);
    }
}

class TournamentTest : public PlayTest {
protected:
    // Level numbers count from 1, while levels() is indexed from 0, hence the FirstMaze - 1 in the
    // tests. Level 1 is a board of the main game.
    static constexpr int FirstMaze = 2;
    static constexpr int FirstNumberGame = 3;

    GameState& state() { return *globals().currentGameState; }
    // Asks the database manager anew at each call and answers a copy, so a vector kept from before
    // a solve does not show the result booked by it.
    std::vector<TournamentLevel> levels() {
        return DatabaseManager::instance().GetLevelsByTournamentId(state().tourId);
    }

    /// From Home to the menu, past the rules.
    void openMenu() {
        tap("onBtnTournamentClick");
        play("until text RULES\nuntil screen Help\nback\nuntil tappable onBtnPlayClick");
    }

    /// Enters the tournament and starts this level as if those before it had been reached.
    void playLevel(int levelNo, std::optional<std::string> levelDetail = {}, const std::string& player = "player") {
        startOnHome(0, player);
        enterLevel(levelNo, std::move(levelDetail));
    }
    // Must be called on Home. It serves mazes and number games: for a board of the main game it
    // would wait for the scene MiniGame in vain. Without a levelDetail the level keeps the one it
    // is stored with.
    void enterLevel(int levelNo, std::optional<std::string> levelDetail = {}) {
        openMenu();
        // Entering by the menu's button comes before the lookup below, because levels() goes by
        // the tourId of the current game state.
        play("tap onBtnPlayClick\nuntil scene Levels");
        TournamentLevel level = levels().at(levelNo - 1);
        level.isLocked = Status::NO;
        level.levelDetail = levelDetail.value_or(level.levelDetail);
        DatabaseManager::instance().SaveTournamentLevel(level);
        // The list on screen was built while the level was still locked; loading the scene again
        // builds it from the row just saved, so that the level can be tapped.
        game().load("Levels");
        tap("Level " + std::to_string(levelNo));
        game().untilScene(level.levelType == LevelType::Maze ? "MazeGame" : "MiniGame");
        game().frame();
    }

    void swipe(MazeSwipe way) {
        // The drag starts in the middle of the window and is a quarter of its width long, up and
        // down as well as sideways: in a window 540 wide it starts at x = 270 and covers 135
        // pixels. The differences of comparisons give -1, 0 or 1, and y grows downwards.
        const Vec2 from = engine().viewport().windowSize() / 2;
        const Vec2 heading{(way == MazeSwipe::Right) - (way == MazeSwipe::Left),
                           (way == MazeSwipe::Down) - (way == MazeSwipe::Up)};
        game().drag(from, from + heading * from.x / 2, 0.05s);
        awaitTrail();
    }

    // Both a swipe and a hint set the trail moving, so the tests wait here before they read the
    // maze's current cell or swipe again.
    void awaitTrail() {
        game().until([] { return GameCore::instance().isLineAnimationFinished(); }, "the trail");
    }

    // Looks up the current cell in the solution before each swipe and heads for the cell after it.
    // It can therefore take over part-way, for instance after a hint, and does not care how many
    // cells a swipe has covered. The trail must stand on the solution. The bound of one swipe per
    // solution cell ends the loop if swipes stop having an effect; the caller's own checks then
    // fail.
    void solveMaze() {
        const auto maze = globals().ldata;
        for (std::size_t swipes = 0; !maze->isGameFinished && swipes < maze->solution.size(); ++swipes) {
            swipe(maze->wayBetween(maze->curCell, *std::next(std::ranges::find(maze->solution, maze->curCell))));
        }
    }

    // Taps the values from 1 upwards, so no right tap may have been made before; a wrong one does
    // no harm. The values of all pages stand in one list, and the remainder gives the place on the
    // page: with 9 tiles a page, a value at index 10 is on the second page, in tile1.
    void solveNumbers() {
        for (int value = 1; value <= MG1Core::instance().game()->level().lastValue(); ++value) {
            const auto& values = MG1Core::instance().game()->level().values;
            const int tiles = MG1Core::instance().game()->level().grid().tileCount();
            game().tap("tile" + std::to_string((std::ranges::find(values, value) - values.begin()) % tiles));
        }
    }

    /// In the scene of its game, once that has loaded.
    void solveLevel(const TournamentLevel& level) {
        if (level.levelType == LevelType::Maze) {
            play("until scene MazeGame\nwait 0.1");
            solveMaze();
        } else if (level.levelType == LevelType::MiniGame) {
            play("until scene MiniGame\nwait 0.1");
            solveNumbers();
        } else {
            game().untilScene("Game");
            game().untilBoardReady();
            game().solve(0.02s);
        }
    }

    /// The count that the profile screen shows beside "Tournaments Completed".
    std::string tournamentsCompletedShown() {
        tap("tabProfile");
        game().untilScreen("Profile");
        // The count has no name to look for, so it is reached from its caption: the caption's
        // grandparent is the row, and the row's last child holds the number. A change to the
        // nesting of that row has to be followed here.
        const Text* caption = textIn(ScreensManager::instance().screen(ScreenType::Profile)->node(),
                                     Texts::ProfileTexts::tournamentsCompleted);
        const Node& row = *caption->node().parent()->parent();
        return row.child(row.childCount() - 1).get<Text>()->text();
    }
    // Searches depth first, the node itself before its children, for a text that matches as a
    // whole; answers null if there is none.
    static const Text* textIn(const Node& node, std::string_view text) {
        if (const Text* own = node.get<Text>(); own && own->text() == text) {
            return own;
        }
        for (const auto& child : node.children()) {
            if (const Text* found = textIn(*child, text)) {
                return found;
            }
        }
        return nullptr;
    }

    /// Plays for a few seconds between long stays in the back button's dialog, in the settings opened from it and from
    /// the banner, and in the background.
    void pauseEveryWay() {
        // Four of these seconds are play: the first 2, the 1 after Resume, and the 1 after the
        // settings opened from the banner are closed. The "wait 1" at the end of the first script
        // still passes in the dialog. The tests that expect a clock of 0:04 rest on this sum, so a
        // changed wait here changes them too.
        play("wait 2\nback\nuntil screen GameInfoDialog\nwait 30\ntap onBtnSettingsClick\nwait 30\nback\nwait 1");
        play("tap Resume\nwait 1\ntap onBtnSettingsClick\nuntil screen SettingScreen\nwait 30\nback\nwait 1");
        game().background(600s);
        // The dialog need not open on the return from the background; where it does, it has to be
        // closed before the level can be solved.
        if (game().isOpen("GameInfoDialog")) {
            play("wait 20\ntap Resume");
        }
    }

    /// Closes whatever lies over the screen that ends a level, and goes on.
    void goOn() {
        // Matches by a part of the name, so that it finds the end screens of different kinds of
        // level, such as NormalLevelCompletionScreen.
        const auto isLevelEnd = [](const std::string& screen) { return screen.find("LevelCompletion") != screen.npos; };
        game().until([&] { return std::ranges::any_of(game().screens(), isLevelEnd); }, "the level's end");
        // Gives other screens a moment to open over the level's end. The loop then looks at the
        // topmost screen before it goes back, so it closes what lies above the end screen but not
        // that screen itself, whose Next button is needed below.
        game().wait(1s);
        while (!isLevelEnd(game().screens().back())) {
            play("back\nwait 0.5");
        }
        tap("onBtnNextLevel");
    }
};

TEST_F(TournamentTest, IsPlayedFromHomeToItsEndThroughAllThreeGames) {
    startOnHome();
    openMenu();
    EXPECT_TRUE(game().shows("0/10"));
    tap("onBtnPlayClick");
    game().untilTappable("Level 1");
    EXPECT_FALSE(game().canTap("Level 2"));
    tap("Level 1");

    // This list is read once, before play, and serves for the numbers and types alone. Nothing
    // opens a level by hand here: goOn() taps Next, and solveLevel() waits for the scene that this
    // leads to.
    for (const TournamentLevel& level : levels()) {
        SCOPED_TRACE(level.levelNo);
        solveLevel(level);
        goOn();
    }

    play("until scene Tournament\nuntil text 10/10\nuntil text RESULTS will be announced");
    EXPECT_THAT(game().screens(), ElementsAre("TournamentMenu"));
    EXPECT_FALSE(game().canTap("onBtnPlayClick"));
    // Read again after play, so that the times and scores are those stored by the games.
    for (const TournamentLevel& level : levels()) {
        EXPECT_EQ(level.score, Constants::SuperScore - level.time);
    }
    play("back\nuntil scene Home");
    EXPECT_EQ(tournamentsCompletedShown(), "1");
    EXPECT_EQ(DatabaseManager::instance().GetUserProfile()->tourCount, 1);
}

// The count is booked with the tournament's last level: a result that cannot be stored counts nothing, and its retry
// counts the tournament once.
TEST_F(TournamentTest, TheLastLevelCountsTheTournamentInTheProfileWithItsResult) {
    startOnHome();
    openMenu();
    play("tap onBtnPlayClick\nuntil scene Levels");
    // Puts the tournament one level short of its end: everything is unlocked, and all but the last
    // level are completed, so that solving a single level finishes the tournament.
    std::vector<TournamentLevel> stored = levels();
    for (TournamentLevel& level : stored) {
        level.isLocked = Status::NO;
        level.status = level.levelNo < static_cast<int>(stored.size()) ? GameLevelStatus::COMPLETED : level.status;
        level.time = 20;
        DatabaseManager::instance().SaveTournamentLevel(level);
    }
    game().load("Levels");
    tap("Level " + std::to_string(stored.size()));
    // The trigger is made only now, with the level open but not solved, and it refuses new rows of
    // UserProfile alone. That the level's own row is not completed either, as checked below, shows
    // that the two are stored together or not at all.
    Connection(dataDir() / Constants::DatabaseName, Connection::Access::ReadWrite)
        .executeScript("CREATE TRIGGER refuse BEFORE INSERT ON UserProfile BEGIN SELECT RAISE(ABORT, 'refused'); END");
    solveLevel(stored.back());
    game().untilText("Your result could not be saved.");
    EXPECT_EQ(DatabaseManager::instance().GetUserProfile()->tourCount, 0);
    EXPECT_NE(levels().back().status, GameLevelStatus::COMPLETED);

    Connection(dataDir() / Constants::DatabaseName, Connection::Access::ReadWrite).executeScript("DROP TRIGGER refuse");
    tap("Retry");
    // The retry is awaited in the database rather than on screen, since the count is read from
    // there straight afterwards.
    game().until([&] { return levels().back().status == GameLevelStatus::COMPLETED; }, "the retry");
    EXPECT_EQ(DatabaseManager::instance().GetUserProfile()->tourCount, 1);
    play("load Home\nuntil scene Home\nwait 1");
    EXPECT_EQ(tournamentsCompletedShown(), "1");
}

// Next starts the maze from a state of its own, so that it books none of the hints of the board before it.
TEST_F(TournamentTest, TheGameAfterABoardWithAHintBooksNoHintOfItsOwn) {
    startOnHome();
    openMenu();
    play("tap onBtnPlayClick\nuntil tappable Level 1\ntap Level 1\nuntil scene Game");
    game().untilBoardReady();
    tap("onBtnHintClick");
    game().wait(3s);
    game().solve();
    goOn();
    play("until scene MazeGame\nwait 0.1");
    solveMaze();
    game().untilScreen("NormalLevelCompletionScreen");
    std::vector<std::pair<std::string, int>> booked;
    // The hint taken on the board is booked under "TM" with a quantity of -1. If the maze booked
    // it a second time, the list would hold two entries and ElementsAre would fail.
    for (const HintsStats& stat : globals().hintsStats) {
        if (stat.src == "TM") {
            booked.emplace_back(stat.tag1, stat.qty);
        }
    }
    EXPECT_THAT(booked, ElementsAre(std::pair<std::string, int>("1", -1)));
}

TEST_F(TournamentTest, AFinishedLevelStaysFinishedAndCannotBePlayedAgain) {
    playLevel(FirstNumberGame);
    solveNumbers();
    // A new start makes sure that the finished level is known from storage and not just from the
    // running game. Waiting until Level 4 can be tapped shows that the list is ready, so a Level 3
    // that cannot be tapped is really closed and not merely late.
    start();
    game().awaitStartUp();
    play("load Tournament\nuntil tappable onBtnPlayClick\ntap onBtnPlayClick\nuntil tappable Level 4");
    EXPECT_FALSE(game().canTap("Level 3"));
}

TEST_F(TournamentTest, TheMenuMovesOnToTheNextTournamentWhenTheTimeIsUp) {
    now_ = DateTime(2026, 3, 3, 23, 59, 30);
    startOnHome();
    openMenu();
    const int first = globals().tourObj->_id;
    EXPECT_TRUE(game().shows("3 Minutes"));
    // The 570 steps of 0.32 seconds push the clock on by 182.4 seconds, with a frame after each
    // for the menu to follow. untilText then sits out whatever is left before the next tournament
    // appears.
    for (int step = 0; step < 3 * 190; ++step) {
        game().clock().advance(0.32s);
        game().frame();
    }
    game().untilText("48 Hours");
    EXPECT_EQ(globals().tourObj->_id, first + 1);
}

TEST_F(TournamentTest, EachStateShowsItsOwnCountdownOrButton) {
    startOnHome();
    openMenu();
    auto& menu = *engine().canvas().getInChildren<TournamentMenu>();
    // A copy, so the states and dates tried out here do not change the tournament held in the
    // globals.
    Tournament tournament = *globals().tourObj;
    tournament.serverTime = "2026-03-02T00:00:00";
    tournament.startDt = "2026-03-02T00:30:00";
    tournament.resultDt = "2026-03-02T05:00:00";
    // From the server's time to the start it is 30 minutes, but the menu is expected to say 33,
    // three minutes more. On the 5 hours to the results such an addition would not show, because
    // timeText() cuts to whole hours.
    const std::tuple<int, const char*, const char*> cases[] = {
        {TournamentState::SCHEDULED, "BEGINS IN", "33 Minutes"},
        {TournamentState::CLOSED_RTBA, "RESULTS IN", "5 Hours"},
        {TournamentState::CLOSED_RA, "Results", tournament.tourTitle.c_str()}};
    for (const auto& [tourState, first, second] : cases) {
        SCOPED_TRACE(tourState);
        tournament.state = tourState;
        menu.show(tournament);
        game().frame();
        EXPECT_TRUE(game().shows(first) && game().shows(second));
        EXPECT_FALSE(game().canTap("onBtnPlayClick"));
    }
    // The last case has left the menu in CLOSED_RA, so this is the state in which the button must
    // open the leaderboard.
    play("tap onBtnLBClick\nuntil screen TourLB");
}

TEST_F(TournamentTest, AnUnreadableDateLeadsHomeThroughTheErrorDialog) {
    startOnHome();
    openMenu();
    Tournament tournament = *globals().tourObj;
    tournament.endDt = "soon";
    engine().canvas().getInChildren<TournamentMenu>()->show(tournament);
    play("until text Connectivity Issue\nuntil screen InfoDialog\nback\nuntil scene Home");
}

TEST_F(TournamentTest, WithNoServerOrNoNetworkTheMenuLeadsBackHome) {
    startOnHome(0, "player", {"tournaments=false"});
    tap("onBtnTournamentClick");
    play("until screen Loader\nwait 2");
    // Without an answer from the server the loader stays up and no dialog comes; the player's way
    // out is the back key. Offline, below, the error dialog appears instead.
    EXPECT_THAT(game().screens(), ElementsAre("TournamentMenu", "Loader"));
    // Tournaments are switched on again first, so that the missing network is the one cause left
    // for the second half.
    play("back\nuntil scene Home\nset tournaments=true\nset online=false");
    play("load Tournament\nuntil text Connectivity Issue\nuntil screen InfoDialog\nback\nuntil scene Home");
}

TEST_F(TournamentTest, AMazesCardShowsNoColorRaceEvenWhileThePlayerRaces) {
    startOnHome(25);
    // These taps join a race on Home, up to the search for opponents. The way back to Home
    // afterwards is needed because enterLevel() starts from there.
    for (const char* button : {"OpenEventScreen", "OnStartClick", "OnAvatarTileClick2", "OnAvatarContinueClick"}) {
        tap(button);
    }
    play("until text Searching for opponents\nback\nuntil tappable OnPlayClick\ntap OnBtnBack\nuntil scene Home");
    enterLevel(FirstMaze);
    solveMaze();
    play("until screen NormalLevelCompletionScreen\nwait 1");
    // The card's node has to exist, but inactive. The text "You" is checked as well, in case the
    // race is drawn by something else.
    EXPECT_FALSE(engine().canvas().find("ColorRace")->activeInTree());
    EXPECT_FALSE(game().shows("You"));
}

TEST_F(TournamentTest, AMazeThatSharesItsNumberWithTheLastCampaignLevelEarnsNoIslandPiece) {
    // The number serves twice: as the count of campaign levels solved, which makes 5 the last of
    // them, and as the tournament level played. That level has to be a maze, since solveMaze()
    // plays it.
    constexpr int MazeOnAPieceLevel = 5;
    startOnHome(MazeOnAPieceLevel);
    enterLevel(MazeOnAPieceLevel);
    solveMaze();
    play("until screen NormalLevelCompletionScreen\nuntil tappable onBtnNextLevel\ntap onBtnNextLevel\nwait 2");
    EXPECT_FALSE(game().isOpen("MetaVerseManager"));
}

TEST_F(TournamentTest, TheMazeStandsInTheMiddleOfATrayThatSpansItsColumnWithTheButtonsRightUnderIt) {
    struct Layout {
        Rect tray;
        Rect maze;
        float headerBottom = 0;
        float buttonsTop = 0;
        float belowButtons = 0;
    };
    // In window pixels, two units each.
    const auto layout = [] {
        const LevelData& maze = *globals().ldata;
        Layout seen;
        Rect panel;
        for (const SeenNode& one : seenNodes()) {
            if (one.name() == "GamePanel") {
                panel = one.pixelRect();
            } else if (one.name() == "MazeTray") {
                seen.tray = one.pixelRect();
            } else if (one.name() == "TopBanner") {
                seen.headerBottom = one.pixelRect().max().y;
            } else if (one.name() == "onBtnUndoClick") {
                seen.buttonsTop = one.pixelRect().y;
                // The space between buttons and banner is summed in two steps: minus the bottom of
                // the button here, plus the top of the banner below. With a bottom at 800 and a
                // banner at 830 that makes 30. Since this line assigns and the other adds, the
                // button must come before the banner in seenNodes().
                seen.belowButtons = -one.pixelRect().max().y;
            } else if (one.name() == "Banner") {
                seen.belowButtons += one.pixelRect().y;
            }
        }
        // The maze is as large as its panel lets it be, in the middle of it.
        const float side = std::min(panel.width / maze.cols, panel.height / maze.rows);
        // The smaller of the two ratios keeps the cells square: a panel of 500 by 800 with 5
        // columns and 5 rows gives a side of 100 and a maze of 500 by 500, with the spare height
        // shared above and below.
        const Vec2 size{side * maze.cols, side * maze.rows};
        seen.maze = Rect::around(panel.center(), size);
        return seen;
    };
    startOnHome();
    play("size 540x960");
    enterLevel(FirstMaze);
    const Layout usual = layout();
    play("size 540x1200\nwait 0.1");
    const Layout tall = layout();
    for (const Layout& seen : {usual, tall}) {
        // kit::Gap is in units, and two units make a pixel, so half of it is one gap in the pixels
        // measured here.
        EXPECT_NEAR(seen.tray.y - seen.headerBottom, kit::Gap / 2, 1);
        EXPECT_NEAR(seen.buttonsTop - seen.tray.max().y, kit::Gap / 2, 1);
        EXPECT_NEAR(seen.maze.center().y, seen.tray.center().y, 1);
        EXPECT_GE(seen.maze.y - seen.tray.y, kit::Gap / 2 - 2);
        // The outer walls are drawn over the maze's edge, so a maze as wide as its column keeps a gap inside the tray.
        EXPECT_GE(std::min(seen.maze.x - seen.tray.x, seen.tray.max().x - seen.maze.max().x), kit::Gap / 2 - 2);
    }
    // The tall window's height goes to the tray, and the buttons keep their place on the banner.
    EXPECT_GT(tall.tray.height, usual.tray.height + 100);
    EXPECT_NEAR(tall.belowButtons, usual.belowButtons, 2);
}

TEST_F(TournamentTest, AMazeWhoseResultCannotBeStoredSaysSoAndARetryStoresIt) {
    playLevel(FirstMaze);
    const auto refuse = [&](const char* sql) {
        Connection(dataDir() / Constants::DatabaseName, Connection::Access::ReadWrite).executeScript(sql);
    };
    // Set up after playLevel(), which saves the level itself when it unlocks it. From here on an
    // update of the level's row is refused, until the trigger is dropped through the same helper.
    refuse("CREATE TRIGGER refuse BEFORE UPDATE ON TournamentLevel BEGIN SELECT RAISE(ABORT, 'refused'); END");
    solveMaze();
    game().untilText("Your result could not be saved.");
    EXPECT_THAT(game().screens(), ElementsAre("ChoiceDialog"));
    EXPECT_NE(levels()[FirstMaze - 1].status, GameLevelStatus::COMPLETED);

    refuse("DROP TRIGGER refuse");
    tap("Retry");
    game().untilScreen("NormalLevelCompletionScreen");
    EXPECT_EQ(levels()[FirstMaze - 1].status, GameLevelStatus::COMPLETED);
}

TEST_F(TournamentTest, TheMazeUndoesHintsAndNamesItsLevelAtTheEnd) {
    playLevel(FirstMaze);
    const auto maze = globals().ldata;
    swipe(maze->solutionTurns[0].direction);
    EXPECT_NE(maze->curCell, maze->startCell);
    tap("onBtnUndoClick");
    EXPECT_EQ(maze->curCell, maze->startCell);

    const int coins = globals().userProfile->coins;
    // The player holds one hint at this point. It is used up and the coins stay as they were, and
    // the trail runs on to the cell of the solution's second turn.
    tap("UseHint");
    awaitTrail();
    EXPECT_EQ(maze->curCell, maze->solutionTurns[1].cell);
    EXPECT_EQ(globals().userProfile->remainingHints, 0);
    EXPECT_EQ(globals().userProfile->coins, coins) << "the held hint is all it costs";
    // Right after a hint the button refuses taps. The next tap that gets through finds no hint
    // left, and so opens the shop instead of moving the trail.
    EXPECT_FALSE(game().canTap("UseHint"));
    tap("UseHint");
    play("until screen ShopManager\nback\nwait 1");

    solveMaze();
    game().untilScreen("NormalLevelCompletionScreen");
    game().wait(1s);
    EXPECT_FALSE(game().shows("LEVEL 0"));
    EXPECT_EQ(levels()[FirstMaze - 1].status, GameLevelStatus::COMPLETED);
}

TEST_F(TournamentTest, TheNumberGameCountsWrongTapsButNotTimeInTheBackground) {
    playLevel(FirstNumberGame);
    // The first number due is 1, so the tap on 2 is wrong but still counts as a move: with a last
    // value of 18, the level ends with 19 moves. The 600 seconds in the background would break the
    // limit of 60 if they were counted.
    play("tap 2\nbackground 600\nuntil screen GameInfoDialog\nback\nwait 1");
    solveNumbers();
    const TournamentLevel level = levels()[FirstNumberGame - 1];
    EXPECT_EQ(level.moves, MG1Core::instance().game()->level().lastValue() + 1);
    EXPECT_GE(level.time, 1);
    EXPECT_LT(level.time, 60);
}

TEST_F(TournamentTest, ResetStartsTheNumberGameOverInItsOwnScene) {
    playLevel(FirstNumberGame);
    play("tap 2\nwait 1\nback\nuntil screen GameInfoDialog\ntap onBtn1");
    // The reset leads through the scene Empty. Without this wait, untilScene("MiniGame") could be
    // met at once by the scene that is about to be left, and the taps would go to the old game.
    game().until([] { return engine().sceneName() == "Empty"; }, "the hop");
    game().untilScene("MiniGame");
    game().frame();
    EXPECT_EQ(state().levelNo, FirstNumberGame);
    solveNumbers();
    // The wrong tap before the reset is not counted.
    EXPECT_EQ(levels()[FirstNumberGame - 1].moves, MG1Core::instance().game()->level().lastValue());
}

TEST_F(TournamentTest, TheMiniGamesCountNoTimeUnderTheirPausesInTheirResult) {
    for (const auto& [levelNo, shown] : {std::pair{FirstMaze, "00:04"}, {FirstNumberGame, "0:04"}}) {
        SCOPED_TRACE(levelNo);
        // Another player for each game, so that the second one starts with a tournament of its
        // own, not with the one already begun.
        playLevel(levelNo, {}, "player" + std::to_string(levelNo));
        pauseEveryWay();
        EXPECT_TRUE(game().shows(shown));
        // The pauses come to more than ten minutes, so a result under 20 seconds shows that none
        // of them got into the stored time either, not just into the clock on screen.
        levelNo == FirstMaze ? solveMaze() : solveNumbers();
        EXPECT_LT(levels()[levelNo - 1].time, 20);
    }
}

TEST_F(TournamentTest, TheMiniGamesShowTheCoinsAndTheirShopHoldsTheClock) {
    for (const int levelNo : {FirstMaze, FirstNumberGame}) {
        playLevel(levelNo, {}, "player" + std::to_string(levelNo));
        EXPECT_TRUE(game().shows(groupedText(globals().userProfile->coins))) << levelNo;
        // The 90 seconds in the shop are more than the 60 allowed for the result below, so a clock
        // that ran on behind the shop would be noticed.
        play("tap onBtnShopClick\nuntil screen ShopManager\nwait 90\nback\nwait 1");
        EXPECT_FALSE(game().isOpen("ShopManager"));
        levelNo == FirstMaze ? solveMaze() : solveNumbers();
        game().until([&] { return levels()[levelNo - 1].status == GameLevelStatus::COMPLETED; }, "the result");
        EXPECT_LT(levels()[levelNo - 1].time, 60) << levelNo;
    }
}

// The shop opened by the maze's hint button changes what its banner and its button show, and they show it at once.
TEST_F(TournamentTest, AHintBoughtInTheMazesShopShowsOnItsCoinsAndItsButton) {
    startOnHome(0);
    // Set before the level is entered, so that the maze opens with these numbers. With no hint
    // held, the hint button leads to the shop, where one costs 100: 215 coins become 115.
    AppManager::instance().editProfile([](UserProfile& player) {
        player.coins = 215;
        player.remainingHints = 0;
    });
    enterLevel(FirstMaze);
    EXPECT_THAT(textsIn("onBtnShopClick"), ElementsAre("215"));
    EXPECT_THAT(textsIn("UseHint"), ElementsAre("0"));
    play("wait 1\ntap UseHint\nuntil screen ShopManager\ntap onListViewBtnClick:hint\nback\nwait 0.5");
    EXPECT_THAT(game().screens(), IsEmpty());
    EXPECT_THAT(textsIn("onBtnShopClick"), ElementsAre("115"));
    EXPECT_THAT(textsIn("UseHint"), ElementsAre("1"));

    // So do coins won by the maze's own video.
    play("tap onBtnVideoAdClick\nuntil tappable onBtnOk\ntap onBtnOk\nwait 0.5");
    EXPECT_THAT(game().screens(), IsEmpty());
    // How much the video pays is left open: the banner must agree with the profile, and the
    // profile must hold more than the 115 from before.
    EXPECT_THAT(textsIn("onBtnShopClick"), ElementsAre(groupedText(globals().userProfile->coins)));
    EXPECT_GT(globals().userProfile->coins, 115);
}

// A hint costs what the level being played says, and a tournament's level is its own, however far the campaign has
// come: the maze's shop sells it at the first tier to a player whose next campaign level is in the third.
TEST_F(TournamentTest, TheMazesShopPricesAHintByTheTournamentsLevel) {
    startOnHome(299);
    AppManager::instance().editProfile([](UserProfile& player) {
        player.coins = 1000;
        player.remainingHints = 0;
    });
    enterLevel(FirstMaze);
    play("wait 1\ntap UseHint\nuntil screen ShopManager\nwait 0.5");
    // The button may show other texts beside its price, hence Contains. The purchase below
    // confirms the price by what is left: 1000 - 100 = 900.
    EXPECT_THAT(textsIn("onListViewBtnClick:hint"), testing::Contains("100"));
    tap("onListViewBtnClick:hint");
    EXPECT_EQ(globals().userProfile->coins, 900);
    play("back\nwait 0.5");
    EXPECT_THAT(textsIn("onBtnShopClick"), ElementsAre("900"));
}

TEST_F(TournamentTest, TheMazeGoesOnWhenTheShopThatWasOpenInTheBackgroundCloses) {
    playLevel(FirstMaze);
    // No hint is left, so the hint button opens the shop.
    globals().userProfile->remainingHints = 0;
    play("wait 2\ntap UseHint\nuntil screen ShopManager\nwait 1");
    game().background(60s);
    play("back\nwait 0.5");
    EXPECT_THAT(game().screens(), IsEmpty());
    // The clock stood at about two seconds when the shop opened. Waiting for 00:05 checks both
    // ways: a clock that stayed stopped would not reach it, and one that had counted the 60
    // seconds in the background would be past it already.
    game().untilText("00:05");
    solveMaze();
    game().untilScreen("NormalLevelCompletionScreen");
    EXPECT_LT(levels()[FirstMaze - 1].time, 20);
}

/// Window pixels, top down.
std::vector<Rect> seen(const std::function<bool(const SeenNode&)>& which) {
    std::vector<Rect> rects;
    for (const SeenNode& node : seenNodes()) {
        if (which(node)) {
            rects.push_back(node.pixelRect());
        }
    }
    return rects;
}

// Edges that touch count as inside, and half a pixel is allowed for rounding.
bool encloses(const Rect& outer, const Rect& inner) {
    constexpr float Slack = 0.5F;
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.max().x <= outer.max().x + Slack &&
           inner.max().y <= outer.max().y + Slack;
}

/// The card that holds all of `parts`, which lies inside the window.
void expectOneCardAround(const std::vector<Rect>& parts, Vec2 window) {
    // An empty list has to be refused here, because all_of holds for no parts at all and every
    // card would then match.
    ASSERT_FALSE(parts.empty());
    const auto cards = seen([&](const SeenNode& node) {
        return node.name() == "Card" &&
               std::ranges::all_of(parts, [&](const Rect& part) { return encloses(node.pixelRect(), part); });
    });
    // Exactly one: two would mean that cards are nested around the parts, none that some part
    // sticks out of its card.
    ASSERT_EQ(cards.size(), 1U);
    EXPECT_TRUE(encloses({0, 0, window.x, window.y}, cards[0]));
}

TEST_F(TournamentTest, TheLevelsAndTheNumberGameStandInACardAtEveryShape) {
    playLevel(FirstNumberGame);
    const std::string message = MG1Core::instance().game()->level().levelMsg;
    for (const Vec2 window : {Vec2{540, 960}, Vec2{540, 1200}, Vec2{720, 960}}) {
        SCOPED_TRACE(window.y / window.x);
        game().resize(window);
        game().wait(0.5s);
        const auto tiles = seen([](const SeenNode& node) { return node.name().starts_with("tile"); });
        const auto said = seen([&](const SeenNode& node) { return node.text() == message; });
        ASSERT_EQ(said.size(), 1U);
        std::vector<Rect> parts = tiles;
        parts.push_back(said[0]);
        // The message is measured along with the tiles, so it has to lie in the same card as they
        // do.
        expectOneCardAround(parts, window);
        // The message heads the tiles, not the window.
        const float tilesTop = std::ranges::min(tiles, {}, &Rect::y).y;
        EXPECT_LT(said[0].max().y, tilesTop);
        EXPECT_LT(tilesTop - said[0].max().y, 60);
        // Together they stand in the middle of the card, as a board stands in its tray.
        const Rect card = seen([&](const SeenNode& node) {
                              return node.name() == "Card" && encloses(node.pixelRect(), tiles[0]);
                          }).at(0);
        // The tile with the largest y stands in the lowest row, so its lower edge ends the block.
        // The space above the message is then compared with the space below this edge.
        const float tilesBottom = std::ranges::max(tiles, {}, &Rect::y).max().y;
        // A tile stands a few pixels inside its cell.
        EXPECT_NEAR(said[0].y - card.y, card.max().y - tilesBottom, 5);
    }

    game().load("Levels");
    game().untilTappable("Level 1");
    for (const Vec2 window : {Vec2{540, 960}, Vec2{540, 1200}, Vec2{720, 960}}) {
        SCOPED_TRACE(window.y / window.x);
        game().resize(window);
        game().wait(0.5s);
        auto parts = seen([](const SeenNode& node) { return node.name().starts_with("Level "); });
        // Counted before the stage's caption joins the list, so that a level missing from the
        // window is noticed.
        EXPECT_EQ(parts.size(), levels().size());
        parts.push_back(seen([](const SeenNode& node) { return node.text() == "Stage 1"; }).at(0));
        expectOneCardAround(parts, window);
    }
}

// A new level lights up as it lands on the stage; a window that changes its shape, during the landing or after it,
// must not draw it locked again and start it falling anew.
TEST_F(TournamentTest, AResizeLeavesTheOpenLevelLitWhereItStands) {
    const auto shownAt = [](Vec2 pixel) {
        return Graphics::instance().screenshot().pixels().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    startOnHome(0);
    openMenu();
    play("tap onBtnPlayClick\nuntil scene Levels");
    for (const auto before : {0.2s, 1.5s}) {
        SCOPED_TRACE(before.count());
        // Each round starts from the same shape; otherwise the second one would resize to the size
        // it already has, and nothing would change.
        game().resize({540, 960});
        game().load("Levels");
        game().untilTappable("Level 1");
        game().wait(before);
        game().resize({540, 1200});
        game().wait(0.3s);
        const auto at = [&](const std::string& name) {
            return seen([&](const SeenNode& node) { return node.name() == name; }).at(0);
        };
        const Rect open = at("Level 1");
        const Rect locked = at("Level 2");
        // A locked level does not fall, so the neighbour in the same row marks the height at which
        // the open one must rest.
        EXPECT_EQ(open.y, locked.y) << "the open level still falls";
        const Color face = shownAt(open.pointAt({0.1F, 0.5F}));
        EXPECT_LE(std::max({std::abs(face.r - kit::Green.face.r), std::abs(face.g - kit::Green.face.g),
                            std::abs(face.b - kit::Green.face.b)}),
                  3)
            << "the open level is drawn locked";
    }
}

TEST_F(TournamentTest, TheMiniGamesDrawTheirColoursInTheKitsTones) {
    const auto shownAt = [](Vec2 pixel) {
        return Graphics::instance().screenshot().pixels().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    const auto near = [](Color a, Color b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 3;
    };
    // The first page is coloured with the gold's lower edge, as a stored level may be.
    playLevel(FirstNumberGame, R"({"levelMsg":"Tap the numbers in order, from 1 to 18","rows":3,"cols":3,"pages":2,)"
                               R"("values":[9,7,3,6,1,4,2,5,8,12,10,18,11,14,13,15,16,17],)"
                               R"("colors":[{"r":217,"g":148,"b":26,"a":255},{"r":155,"g":107,"b":255,"a":255}]})");
    game().wait(1s);
    const auto tiles = seen([](const SeenNode& node) { return node.name().starts_with("tile"); });
    ASSERT_EQ(tiles.size(), 9U);
    for (const Rect& tile : tiles) {
        // The stored colour is 217, 148, 26, yet the tile must show the face of the kit's gold: a
        // colour from data picks a tone and is not drawn as it is.
        EXPECT_TRUE(near(shownAt(tile.pointAt({0.15F, 0.3F})), kit::Gold.face));
    }
    EXPECT_EQ(MG1Core::instance().node().find("tile0")->get<MG1Tile>()->label().color(), kit::WellColor)
        << "white would not read on the gold";

    // Unlocked by hand, because the game is already inside the tournament and enterLevel() would
    // start from Home.
    TournamentLevel maze = levels().at(FirstMaze - 1);
    maze.isLocked = Status::NO;
    DatabaseManager::instance().SaveTournamentLevel(maze);
    game().load("Levels");
    game().untilTappable("Level 2");
    tap("Level 2");
    game().untilScene("MazeGame");
    game().wait(1s);
    const Theme& theme = uiGlobals().gameTheme;
    const Rect dot = seen([](const SeenNode& node) { return node.name() == "movingCell"; }).at(0);
    EXPECT_TRUE(near(shownAt(dot.center()), kit::nearestTone(theme.dotColor(2)).face));
    // Guards the check above: if the theme's own colour were as close as the tone's face, the
    // match would not prove that the tone was used.
    EXPECT_FALSE(near(shownAt(dot.center()), theme.dotColor(2)));
}

TEST_F(TournamentTest, ABrokenMiniGameBuildsNoBoardAndCanBeLeft) {
    // Four cells are announced but a single value is given, so no maze can be built. The same
    // detail is then loaded in the number game's scene, where it has no values at all. In both, a
    // drag must do no harm and the way out through the dialog must work.
    playLevel(FirstMaze, R"({"rows":2,"cols":2,"mazeData":[0]})");
    for (const auto* scene : {"MazeGame", "MiniGame"}) {
        game().load(scene);
        play("until text cannot be played\ndrag 100 500 400 500\nback\nuntil screen GameInfoDialog");
        play("tap Exit\nuntil scene Levels");
    }
}

}  // namespace
}  // namespace pellow::test
