/*
 * Plays the level designer through its screens: choosing a grid, drawing, test play, saving,
 * sharing, and browsing friends' packs and rankings. The fixture's helpers build on each other,
 * from the menu to a grid and then to a filled grid, and opening the menu starts the game, so a
 * test that must keep a running game has to take those steps itself. Friends' packs are put
 * straight into the local database, and globals().uiTarget, set before the LevelDesigner scene
 * loads, says whose packs to open. Results are read from the screens, from the shared design and
 * from the stored packs and levels.
 */
#include <fmt/format.h>

#include "engine/draw/Graphics.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "model/records/Designer.h"
#include "platform/Prefs.h"
#include "platform/SignIn.h"
#include "platform/local/LocalPlatform.h"
#include "platform/local/LocalSharing.h"
#include "play/PlayTest.h"
#include "services/AppManager.h"
#include "services/designer/DesignedLevels.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"
#include "ui/designer/FriendsLists.h"
#include "ui/designer/InputFieldPanelManager.h"
#include "ui/designer/LDGridScript.h"
#include "ui/designer/LDLeaderboard.h"
#include "ui/shell/ScreenRegistry.h"

namespace pellow::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class DesignerTest : public PlayTest {
protected:
    // Starts the game each time it is called, so a second call within a test also serves as a
    // restart, after which the designer has to work from what was stored.
    void openMenu() {
        startOnHome(3);
        tap("onBtnDesignerClick");
        game().untilScreen("LDMenu");
    }
    /// An empty grid of three by three, for a player who has designed before.
    /// Turns the wheels through `sizes`, each a step of a wheel at a time, and draws the grid they show.
    void openGrid(std::initializer_list<const char*> sizes) {
        openMenu();
        // Without these marks the designer treats the player as new. An information dialog then
        // covers the grid selector, and a filled board brings the first design's "WOW!" and not
        // the offer to convert dots.
        prefs().setInt(FirstTimeLDKey, Status::YES);
        prefs().setInt("FirstTimeOnLD", Status::YES);
        tap("onBtnDesignLevelClick");
        for (const char* item : sizes) {
            tap(item);
            // The wheel needs time to come to rest before the next size is within reach of a tap.
            game().wait(0.5s);
        }
        tap("onBtnOkClick");
        game().wait(0.5s);
    }
    // The wheels stand at 5 to begin with, so each needs two steps, by way of 4, to reach 3.
    void openSmallGrid() { openGrid({"Rows:4", "Columns:4", "Rows:3", "Columns:3"}); }
    // Tiles are numbered row by row from 0, so the three strokes fill the rows 0 to 2, 3 to 5 and
    // 6 to 8. The full board then brings the offer to convert dots, which is still open when this
    // returns.
    void fillSmallGrid() { play("stroke 0 2\nstroke 3 5\nstroke 6 8\nuntil text Convert dots"); }
    // The entries can be tapped only once the menu has unfolded, hence the wait between the two
    // taps.
    void choose(std::string_view entry) {
        tap("onBtnDropMenuClick");
        game().wait(0.4s);
        tap(entry);
    }
    void back(std::string_view toScreen) {
        game().back();
        game().untilScreen(toScreen);
    }
    // After a test play or a designed level the button for the next level leads back to the
    // designer, not on to another level.
    void solveAndLeave() {
        game().untilScene("Game");
        game().untilBoardReady();
        game().solve();
        tap("onBtnNextLevel");
        game().untilScene("LevelDesigner");
    }
    template <class T>
    static T& screen(ScreenType type) {
        // The cast is to a reference, so a screen of another type throws std::bad_cast and fails
        // the test at once.
        return dynamic_cast<T&>(*ScreensManager::instance().screen(type));
    }
    /// The first text of each row of a screen's list, as shown from the top.
    static std::vector<std::string> firstTexts(ScreenType type) {
        std::vector<std::string> texts;
        for (const auto& row : screen<IScreen>(type).node().getInChildren<ListViewZembra>()->Items()) {
            texts.push_back(row.leftText1);
        }
        return texts;
    }

    /// Plays the first level of a friend's pack of this many levels of one design, each locked but the first, from
    /// the friend's packs in the level browser. Answers the design.
    DesignExport playFriendsPack(int levels) {
        // The friend's levels are made from a design drawn here, so their texts are ones that the
        // designer itself writes.
        openSmallGrid();
        fillSmallGrid();
        const DesignExport texts = LDGridScript::instance().saveLevel();
        DatabaseManager& database = DatabaseManager::instance();
        database.SaveDesignedLevelPack(
            {._id = "pack", .creatorId = "ada", .status = FriendLevelsPackStatus::Published});
        for (int levelNo = 1; levelNo <= levels; ++levelNo) {
            // The same two texts go into each level; the levels differ in id, number and lock.
            // With two levels, level1 is open and level2 is locked.
            database.SaveDesignedLevel({._id = fmt::format("level{}", levelNo),
                                        .packId = "pack",
                                        .levelNo = levelNo,
                                        .levelDetail = texts.levelDetail,
                                        .levelSolution = texts.levelSolution,
                                        .isLocked = levelNo == 1 ? Status::NO : Status::YES});
        }
        // The scene reads its target as it loads, so this has to be set first. Assigning the whole
        // struct also clears what an earlier target left in the other fields.
        globals().uiTarget = {.screen = ScreenName::LDFriendsPacks, .selectedFriendId = "ada"};
        game().load("LevelDesigner");
        tap("Play");
        game().untilScene("Levels");
        tap("Level 1");
        game().untilScene("Game");
        return texts;
    }

    // This refers to the design being edited and changes with it. A test that wants to compare
    // later has to take a copy first.
    static const Level& design() { return LDGridScript::instance().design().levelData(); }
    static std::vector<DesignedLevelPack> packs() {
        return AppManager::instance().GetDesignedLevelPacksFromLocal(globals().userProfile->userId);
    }
    static std::vector<DesignedLevel> savedLevels() {
        // Looks at the first pack only, and at() throws if the player has no pack yet.
        return AppManager::instance().GetDesignedLevelsFromLocal(packs().at(0)._id);
    }
};

TEST_F(DesignerTest, ALevelWithABridgeIsDrawnTestedEditedSavedSharedAndPlayedAfterARestart) {
    openMenu();
    tap("onBtnDesignLevelClick");
    game().untilScreen("InfoDialogSmall");
    back("GridSelector");
    tap("onBtnOkClick");
    // On a grid of five columns, tiles 2 to 22 are the middle column and 10 to 14 the middle row.
    // The two lines cross on tile 12, which makes the bridge, and cover 9 of the 25 tiles, too few
    // for a test.
    play("until text 5 x 5\nwait 0.5\nstroke 2 22\nstroke 10 11 12 13 14");
    choose("Test Level");
    game().untilText("Please fill all the boxes");
    // Each stroke takes one corner square of four tiles. These 16 and the 9 of the cross fill all
    // 25.
    play("stroke 0 1 6 5\nstroke 3 4 9 8\nstroke 15 16 21 20\nstroke 18 19 24 23\nuntil screen ChoiceDialog");
    game().back();
    choose("Test Level");
    solveAndLeave();

    // The corner line drawn as 0 1 6 5 had an end on tile 0. Redrawing it takes that dot away,
    // which tells the edited level from the one that was tested.
    play("until text 5 x 5\nstroke 6\nstroke 0 5");
    EXPECT_EQ(globals().currentGameState->gamePlayMode, GamePlayMode::NORMAL);
    const Level edited = design();
    EXPECT_THAT(edited.bridges, SizeIs(1));
    EXPECT_EQ(edited.getDotAtTile(0), nullptr);

    choose("Save");
    game().untilScreen("SaveLevel");
    tap("packsDropdown");
    tap("New");
    game().untilScreen("InputDialogSmall");
    // Leaving the name dialog without a name must make no pack and leave the default one chosen.
    back("SaveLevel");
    EXPECT_TRUE(game().shows("Default Pack"));
    tap("packsDropdown");
    tap("New");
    play("until screen InputDialogSmall\ntype Bridges\nkey Enter\nuntil screen SaveLevel");
    tap("onBtnSaveClick");
    tap("onBtnPostFBClick");
    // The picture is named after the level's id. It has to be there once the level is posted, and
    // is gone again when the player leaves the share screen.
    const Path picture = dataDir() / (savedLevels().at(0)._id + ".jpg");
    EXPECT_TRUE(Picture::fromFile(picture));
    EXPECT_THAT(platform::LocalPlatform::instance().localSharing().sharedItems().at(0).text,
                EndsWith(" \n" + Constants::storeRedirectUrl()));
    back("MyPacks");
    EXPECT_FALSE(std::filesystem::exists(picture));

    // From here on the game has been started anew, so the pack, its dates and its level come from
    // the store.
    openMenu();
    tap("onBtnMyPacksClick");
    play("until text Bridges\nuntil text 1 Level\nuntil text Updated on 2 March, 2026");
    tap("View");
    game().untilText("Created on 2 March, 2026");
    game().untilText("Designed By: " + globals().userProfile->firstName);
    tap("Play");
    // The dots are compared with the copy taken after the edit, so saving the level as it was
    // first tested would fail here.
    EXPECT_EQ(parseLevel(globals().currentGameState->levelDetail).dots, edited.dots);
    solveAndLeave();
    game().untilScreen("MyLevels");
    // Coming back from play has to rebuild the screens beneath the level list too, or the back key
    // would have nowhere to go.
    EXPECT_THAT(game().screens(), ElementsAre("LDMenu", "MyPacks", "MyLevels"));
}

TEST_F(DesignerTest, OkMakesTheGridThatTheWheelsShowThoughTheyStillTurn) {
    openMenu();
    prefs().setInt("FirstTimeOnLD", Status::YES);
    tap("onBtnDesignLevelClick");
    game().untilScreen("GridSelector");
    game().wait(0.5s);
    for (const char* wheel : {"Rows", "Columns"}) {
        const Node& node = *screen<IScreen>(ScreenType::GridSelector).node().find(wheel);
        const Vec2 at = engine().viewport().toPixel(node.worldPosition());
        // Each wheel is turned one step, from 5 to 4, and OK is tapped with no wait in between,
        // while both are still moving.
        game().wheel(at, 1);
    }
    tap("onBtnOkClick");
    game().untilText("4 x 4");
    // 4 by 4 makes 16 tiles. A grid made from the sizes before the turn would have 25.
    EXPECT_EQ(design().tileCount(), 16);
}

TEST_F(DesignerTest, TheBoardGrowsToItsTrayAndStandsInItsMiddleAtEveryShape) {
    // Five columns of twelve rows: as tall as a design can be, so that the tray's height holds the board.
    openGrid({"Rows:6", "Rows:8", "Rows:10", "Rows:12"});
    // The three shapes are a usual phone, a taller one and a wider one, so a board that is sized
    // or centred by the width alone would miss the tray in some of them.
    for (const char* size : {"540x960", "540x1200", "720x960"}) {
        play(fmt::format("size {}\nwait 0.5", size));
        const Rect tray = engine().canvas().find("BoardTray")->worldRect();
        const Rect board = engine().canvas().find("Paper")->worldRect();
        EXPECT_NEAR(board.height, tray.height, 1) << size;
        EXPECT_NEAR(board.center().y, tray.center().y, 1) << size;
        EXPECT_NEAR(board.center().x, tray.center().x, 1) << size;
    }
}

TEST_F(DesignerTest, LeavingATestPlayAnyWayReturnsToTheDrawingAsItWas) {
    openSmallGrid();
    fillSmallGrid();
    // The first step back goes from the offer to the save screen, and the next one from there to
    // the drawing.
    back("SaveLevel");
    play("back\nwait 0.5");
    // A copy, since design() refers to the live drawing, which the test plays below replace or
    // restore.
    const Level drawn = design();
    // The level is left by the back key after the win, by Home from the dialog, by the button for
    // the next level, and by Home after a reset has loaded the scene again.
    const char* const ways[] = {"solve\nuntil tappable onBtnNextLevel\nback",
                                "back\nuntil tappable OnBtnHomeClick\ntap OnBtnHomeClick",
                                "solve\nuntil tappable onBtnNextLevel\ntap onBtnNextLevel",
                                "tap onBtnResetClick\nuntil scene Game\nwait 2\nback\nuntil tappable OnBtnHomeClick\n"
                                "tap OnBtnHomeClick"};
    for (const char* leave : ways) {
        SCOPED_TRACE(leave);
        choose("Test Level");
        game().untilScene("Game");
        game().untilBoardReady();
        play(leave);
        // Leaves time for anything the finished level still has under way, so that the checks look
        // at the drawing as it stays.
        game().wait(2s);
        game().untilScene("LevelDesigner");
        game().untilText("3 x 3");
        EXPECT_EQ(design().dots, drawn.dots);
        EXPECT_EQ(design().tileCount(), drawn.tileCount());
        EXPECT_EQ(globals().currentGameState->gamePlayMode, GamePlayMode::NORMAL);
    }
}

TEST_F(DesignerTest, AShareToFacebookThatNoServerTakesEndsItsLoaderWithTheFailure) {
    openSmallGrid();
    platform::facebook().signIn({});
    play("wait 0.5\ntype Robin\nkey Enter\nwait 0.5");
    // The rest is about a player who is signed in; without that the share would take another path,
    // so the test stops here.
    ASSERT_TRUE(platform::facebook().isLoggedIn());
    // Makes the next design count as the first, whose save goes straight to the share screen
    // without asking for a pack.
    prefs().setInt(FirstTimeLDKey, 0);
    // One line winds through all nine tiles: along 0 1 2, back along 5 4 3, and along 6 7 8.
    play("stroke 0 2 5 3 6 8\nuntil text WOW!");
    tap("Save");
    game().untilScreen("LevelShare");
    tap("onBtnPostFBClick");
    game().wait(1s);
    EXPECT_FALSE(game().isOpen("Loader"));
    EXPECT_TRUE(game().shows("Oops! Something went wrong :( \n Please, try again."));
    // The picture was made for the post, so a failed post has to take it away as well.
    EXPECT_FALSE(std::filesystem::exists(dataDir() / (savedLevels().at(0)._id + ".jpg")));
    play("back\nuntil screen LevelShare");
    EXPECT_TRUE(game().canTap("onBtnPostFBClick"));
}

TEST_F(DesignerTest, PostWithoutTheLevelsPictureSaysItWentWrongAndSharesNothing) {
    openMenu();
    // The picture is left empty when it could not be taken as the level was saved.
    pushScreen(ScreenType::LevelShare, LevelShareData{.currentLevelId = "level"});
    game().untilScreen("LevelShare");
    tap("onBtnPostFBClick");
    game().untilScreen("InfoDialog");
    EXPECT_TRUE(game().shows("Oops! Something went wrong :( \n Please, try again."));
    // Besides the message, nothing may be left of the attempt: no shared item, and no empty
    // picture file under the level's id.
    EXPECT_THAT(platform::LocalPlatform::instance().localSharing().sharedItems(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "level.jpg"));
    back("LevelShare");
    EXPECT_TRUE(game().canTap("onBtnPostFBClick"));
}

TEST_F(DesignerTest, TheFirstDesignGoesIntoTheDefaultPack) {
    openSmallGrid();
    prefs().setInt(FirstTimeLDKey, 0);
    play("stroke 0 2 5 3 6 8\nuntil text WOW!");
    tap("Save");
    game().untilScreen("LevelShare");
    // Saving the first design asked for no pack, yet the level must be found in one when the
    // player leaves the share screen.
    back("MyPacks");
    EXPECT_TRUE(game().shows("Default Pack"));
    EXPECT_THAT(savedLevels(), SizeIs(1));

    tap("onBtnNewLevelClick");
    game().untilScreen("GridSelector");
    back("MyPacks");
}

/// Builds the triangles of a frame whenever something changed, as a window does. That is when the glyphs and pictures
/// of what it shows are rasterised, between the pictures that are taken of it.
class WindowFrames : public Owner {
public:
    WindowFrames() {
        engine().onFrameEnd.connect(*this, [] {
            // Layout comes first, so that the triangles are built from the places things have in
            // this frame.
            engine().layOut();
            if (engine().needsRedraw()) {
                engine().markDrawn();
                Graphics::instance().buildFrame();
            }
        });
    }
};

TEST_F(DesignerTest, TheFirstDesignsPictureIsTakenAfterTheWindowHasShownMuchElse) {
    startOnHome(3);
    // Has to live until the end of the test: the frames it builds between the pictures are what
    // fills the glyph pages.
    const WindowFrames frames;
    // At these sizes, found by trying, the glyphs that Home and the designer bring fill a glyph page that the pictures
    // of Home copied down to its bottom, just before the designer takes its picture. What they show may change, and
    // the page fill up elsewhere; the engine's test of a page filled to its bottom holds the rule itself.
    play("size 1090x1937\nwait 1");
    for (const char* size : {"1080x1920", "720x1280"}) {
        play(fmt::format("size {}\nwait 0.5", size));
        game().shot(dataDir() / "home.png");
    }
    play("size 1090x1937\nwait 0.5");
    tap("onBtnDesignerClick");
    game().untilScreen("LDMenu");
    prefs().setInt("FirstTimeOnLD", Status::YES);
    tap("onBtnDesignLevelClick");
    game().wait(1s);
    // These are the steps of openSmallGrid, taken here because that helper starts the game again
    // and would lose the glyph pages built up so far.
    for (const char* item : {"Rows:4", "Columns:4", "Rows:3", "Columns:3", "onBtnOkClick"}) {
        tap(item);
        game().wait(0.5s);
    }
    play("stroke 0 2 5 3 6 8\nuntil text WOW!");
    tap("Save");
    game().untilScreen("LevelShare");
    tap("onBtnPostFBClick");

    const Picture picture = Picture::fromFile(dataDir() / (savedLevels().at(0)._id + ".jpg"));
    const Vec2 screen = engine().viewport().screenSize();
    // The viewport's size is in floating point and the picture's in whole pixels, so it is rounded
    // before they are compared.
    EXPECT_EQ(picture.width(), std::lround(screen.x));
    EXPECT_EQ(picture.height(), std::lround(screen.y));
    EXPECT_EQ(game().errors(), 0);
}

TEST_F(DesignerTest, AMultiColorDotSurvivesSavingTwiceAndABadGroupIsDropped) {
    openSmallGrid();
    fillSmallGrid();
    tap("Yes 2 color");
    // Tiles 0 and 2 are the two ends of the same line, the first row. A dot cannot join a line to
    // itself, so the save is refused with a message.
    play("wait 0.2\ntap cell0\ntap cell2");
    choose("Save");
    game().untilText("opposite endpoints");

    // Tiles 2 and 5 are ends of two different lines, the first and the second row, so this group
    // is accepted.
    play("wait 0.3\ntap cell2\ntap cell5");
    choose("Save");
    game().untilScreen("SaveLevel");
    // Leaving the save screen and choosing Save again goes through the conversion of the dots
    // twice; the second pass must not spoil what the first one made.
    game().back();
    choose("Save");
    game().untilScreen("SaveLevel");
    tap("onBtnSaveClick");
    const Level saved =
        parseLevel(DatabaseManager::instance().GetDesignedLevelById(savedLevels().at(0)._id)->levelDetail);
    // The joined dot stands at column 2 of row 0, which is tile 2. The level is read back from the
    // store, so this covers writing and parsing as well as the conversion.
    EXPECT_EQ(saved.dots.back(), (Dot{35, {2, 0}, "0102", 2, {0, 1}}));
    EXPECT_THAT(saved.getDotById(1)->validLineIds, ElementsAre(35));
}

TEST_F(DesignerTest, FillingAgainUnfoldsTheMenuOnceAndBackOffersAReset) {
    openSmallGrid();
    fillSmallGrid();
    back("SaveLevel");
    // Drawing back from tile 8 to 7 empties tile 8, and drawing to it again fills the board. The
    // menu then unfolds by itself, and the long wait lets it fold up again.
    play("back\nstroke 8 7\nwait 0.3\nstroke 7 8\nuntil tappable Test Level\nwait 5.5");
    EXPECT_FALSE(game().canTap("Test Level"));
    // The same two strokes fill the board once more, but the menu has already shown itself and
    // must stay folded.
    play("stroke 8 7\nwait 0.3\nstroke 7 8\nwait 1");
    EXPECT_FALSE(game().canTap("Test Level"));

    game().back();
    tap("Reset");
    EXPECT_THAT(design().dots, IsEmpty());
    // With nothing drawn there is nothing to lose, so back now leaves at once and offers no reset.
    back("LDMenu");
}

TEST_F(DesignerTest, ComingBackFromATestWithoutALevelStillLeaves) {
    openMenu();
    globals().uiTarget.screen = ScreenName::LDDesigner;
    // Together with the empty level text below, this is the state of a test play that has lost its
    // level. The scene has nothing to restore, but its back button must still work.
    globals().currentGameState->gamePlayMode = GamePlayMode::TEST_DESIGNED_LEVELS;
    globals().currentGameState->levelDetail.clear();
    game().load("LevelDesigner");
    tap("onBtnBackClick");
    game().untilScene("Home");
}

TEST_F(DesignerTest, ListsWithNothingToShowCloseWithTheirMessage) {
    openMenu();
    for (const char* button : {"onBtnFriendsPackClick", "onBtnMyPacksClick"}) {
        tap(button);
        game().wait(1.5s);
        back("LDMenu");
        EXPECT_THAT(game().screens(), ElementsAre("LDMenu"));
    }
    // No pack is stored for this friend, so the friend's page and the list of friends beneath it
    // each give their own message, and the back key has to close one after the other.
    globals().uiTarget = {.screen = ScreenName::LDFriendsPacks, .selectedFriendId = "nobody"};
    play("load LevelDesigner\nuntil text Connectivity\nback\nuntil text No designed packs\nback");
    EXPECT_THAT(game().screens(), ElementsAre("LDMenu"));
}

TEST_F(DesignerTest, ListsWithNoRowsSayWhyWhereTheRowsWouldBe) {
    openMenu();
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online);
        game().set(fmt::format("online={}", online));
        tap("onBtnFriendsPackClick");
        game().untilText(online ? Texts::fpNoFriendsHavingPacksMsg : Texts::noInternetMsg);
        // A dialog that opened late would be missed by an immediate check, so the page is given
        // time to show one.
        game().wait(0.5s);
        EXPECT_FALSE(game().isOpen("InfoDialog"));
        EXPECT_TRUE(game().canTap("onBtnMyPacks")) << "the page's own button stays in reach";
        back("LDMenu");
        game().wait(0.5s);
        EXPECT_THAT(game().screens(), ElementsAre("LDMenu"));
    }
    game().set("online=true");

    pushScreen(ScreenType::LDLeaderboard,
               LDLeaderboardData{.packId = "pack", .leaderboardType = DesignedLevelLeaderboardTypes::Pack_LB});
    // Hands the screen a successful answer with no rows, which differs from a failure: the message
    // has to say that no friend has played, not that the server is busy.
    screen<LDLeaderboard>(ScreenType::LDLeaderboard).getLDLeaderboardCallback(Constants::Success, {});
    game().untilText(Texts::ldNoFriendsPlayedWholePackMsg);
    game().wait(0.5s);
    EXPECT_FALSE(game().isOpen("InfoDialog"));
    back("LDMenu");
    game().wait(0.5s);
    EXPECT_THAT(game().screens(), ElementsAre("LDMenu"));
}

TEST_F(DesignerTest, TheBackKeyLeavesAFriendsPacksForTheFriendsAndThenTheMenu) {
    openMenu();
    DatabaseManager::instance().SaveDesignedLevelPack({._id = "pack",
                                                       .creatorId = "ada",
                                                       .status = FriendLevelsPackStatus::Published,
                                                       .firstName = "Ada",
                                                       .facebookId = "42",
                                                       .totalLevel = 1});
    // Opens the friend's packs directly, so the list of friends was never on screen. The back key
    // has to bring it up all the same, and only then lead to the menu.
    globals().uiTarget = {.screen = ScreenName::LDFriendsPacks, .selectedFriendId = "ada"};
    play("load LevelDesigner\nuntil text 1 Level\nback\nuntil text View\nwait 0.5");
    EXPECT_THAT(game().screens(), ElementsAre("LDMenu", "FriendsHavingPacks"));
    back("LDMenu");
    game().wait(0.5s);
    EXPECT_THAT(game().screens(), ElementsAre("LDMenu"));
}

TEST_F(DesignerTest, AMessageBringsTheBannerOnlyWhereThePageBeneathShowsIt) {
    openMenu();
    tap("onBtnFriendsPackClick");
    game().untilText("No designed packs");
    EXPECT_FALSE(game().shows("A stand-in for a banner")) << "it would cover the list's own button";
    back("LDMenu");
    // Takes the designer's own menu away, so that the dialog opened next stands on a page that
    // does show the banner.
    popScreen(ScreenType::LDMenu);
    pushScreen(ScreenType::InfoDialog, InfoData{});
    game().wait(1s);
    EXPECT_TRUE(game().shows("A stand-in for a banner"));
}

TEST_F(DesignerTest, RequestsThatNoServerAnswersEndTheirLoaderAtOnce) {
    openMenu();
    tap("onBtnFriendsPackClick");
    // The loader must be gone within this second; a request left waiting for a timeout would still
    // show it.
    game().wait(1s);
    EXPECT_FALSE(game().isOpen("Loader"));
    EXPECT_TRUE(game().shows("No designed packs from your friends yet.\nInvite them to join you."));
    back("LDMenu");

    // No pack has this id, so the list stays empty and has to say so once its loader is gone.
    pushScreen(ScreenType::MyLevels, MyLevelsData{.myPackId = "none"});
    game().wait(1s);
    EXPECT_FALSE(game().isOpen("Loader"));
    EXPECT_TRUE(game().shows("This pack is empty. \n Create some new Levels now."));
}

TEST_F(DesignerTest, AFriendsPackIsListedAndRankedWhenTheAnswersCome) {
    openMenu();
    DatabaseManager::instance().SaveDesignedLevelPack({._id = "pack",
                                                       .creatorId = "ada",
                                                       .title = "Knots",
                                                       .updatedAt = "2026-03-01 10:00:00 SSS",
                                                       .status = FriendLevelsPackStatus::Published,
                                                       .firstName = "Ada",
                                                       .facebookId = "42",
                                                       .totalLevel = 5});
    // The packs' server answers with a failure, and what is stored here is shown.
    tap("onBtnFriendsPackClick");
    play("until text Ada\nuntil text NEW");
    tap("View");
    // The creator's header says what its count is.
    play("until screen FriendsPacks\nuntil text 0/5\nuntil text Updated on 1 March, 2026\nuntil text 5 Levels");
    // The ranking's failure is said where its rows would be, and the back key leaves it.
    tap("Leaderboard");
    game().untilScreen("LDLeaderboard");
    game().untilText(Texts::serverBusyMsg);
    EXPECT_FALSE(game().isOpen("InfoDialog"));
    play("back\nuntil screen FriendsPacks\nwait 0.5");
    EXPECT_THAT(game().screens(), ElementsAre("LDMenu", "FriendsHavingPacks", "FriendsPacks"));

    // A ranking that comes before the failure is shown.
    pushScreen(ScreenType::LDLeaderboard,
               LDLeaderboardData{.packId = "pack", .leaderboardType = DesignedLevelLeaderboardTypes::Pack_LB});
    // Times are shown as minutes and seconds without hours: 59 becomes 0:59, and 3725, which is 62
    // times 60 and 5 more, becomes 62:05.
    screen<LDLeaderboard>(ScreenType::LDLeaderboard)
        .getLDLeaderboardCallback(Constants::Success,
                                  {{.firstName = "Cy", .time = 59}, {.firstName = "Bo", .time = 3725}});
    play("until text 0:59\nuntil text 62:05\nuntil text Designed By: Ada\nwait 0.5");
    EXPECT_FALSE(game().isOpen("InfoDialog"));
    // A ranking keeps its places, though friends go by name.
    EXPECT_THAT(firstTexts(ScreenType::LDLeaderboard), ElementsAre("Cy", "Bo"));
    tap("onBtnShareClick");
    EXPECT_TRUE(Picture::fromFile(dataDir() / "screenshot.jpg"));
}

TEST_F(DesignerTest, FriendsGoByNameAndLevelsByNumber) {
    openMenu();
    // The newest come first from the store.
    for (const auto& [name, date] : {std::pair{"Ada", "2026-02-01 10:00:00"}, {"Zoe", "2026-03-01 10:00:00"}}) {
        DatabaseManager::instance().SaveDesignedLevelPack({._id = name,
                                                           .creatorId = name,
                                                           .updatedAt = date,
                                                           .status = FriendLevelsPackStatus::Published,
                                                           .firstName = name,
                                                           .facebookId = name});
    }
    tap("onBtnFriendsPackClick");
    game().untilText("Zoe");
    EXPECT_THAT(firstTexts(ScreenType::FriendsHavingPacks), ElementsAre("Ada", "Zoe"));

    // Ten levels are needed to tell the two orders apart: sorted as text, Level 10 would come
    // between Level 1 and Level 2.
    for (int levelNo = 1; levelNo <= 10; ++levelNo) {
        DatabaseManager::instance().SaveDesignedLevel(
            {._id = std::to_string(levelNo), .packId = "mine", .levelNo = levelNo});
    }
    pushScreen(ScreenType::MyLevels, MyLevelsData{.myPackId = "mine", .fromLocalOnly = true});
    game().untilText("Level 1");
    EXPECT_THAT(firstTexts(ScreenType::MyLevels),
                testing::ElementsAreArray({"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6", "Level 7",
                                           "Level 8", "Level 9", "Level 10"}));
}

TEST_F(DesignerTest, AFriendsPackOpensInTheLevelBrowserWhenItsLevelsCome) {
    const DesignExport texts = playFriendsPack(1);
    EXPECT_EQ(globals().currentGameState->gamePlayMode, GamePlayMode::FRIEND_DESIGNED_LEVELS);
    // The level being played must hold the very text that was stored for the friend, not one that
    // was written anew on the way.
    EXPECT_EQ(globals().currentGameState->levelDetail, texts.levelDetail);
}

// The next level of a friend's pack opens with the win that is stored, and stays locked, in the pack's list as in the
// saved game, while the saved game refuses the win.
TEST_F(DesignerTest, AFriendsPackKeepsItsNextLevelLockedWhileAWinCannotBeStored) {
    playFriendsPack(2);
    DatabaseManager& database = DatabaseManager::instance();
    game().untilBoardReady();
    // Looks at the second level in both places at each call, the list in memory and the stored
    // row, and fails if they disagree, whatever the answer is.
    const auto secondLocked = [&] {
        const auto inList = globals().designedLevelsLinkedList->next->value.isLocked;
        EXPECT_EQ(database.GetDesignedLevelById("level2")->isLocked, inList) << "the list follows the saved game";
        return inList == Status::YES;
    };
    ASSERT_TRUE(secondLocked());

    Connection dataFile{dataDir() / Constants::DatabaseName, Connection::Access::ReadWrite};
    // The trigger refuses a single insert that storing a win needs. The unlocking of the next
    // level belongs to the same win, so it must not get through on its own.
    dataFile.executeScript(
        "CREATE TRIGGER refuse BEFORE INSERT ON OwedCoins BEGIN SELECT RAISE(ABORT, 'refused'); END");
    game().solve();
    game().untilText("Your result could not be saved.");
    EXPECT_TRUE(secondLocked());

    dataFile.executeScript("DROP TRIGGER refuse");
    // Retry has to store the win already earned; the level is not solved a second time.
    tap("Retry");
    game().untilScreen("NormalLevelCompletionScreen");
    EXPECT_FALSE(secondLocked());
}

TEST_F(DesignerTest, AFriendsLevelLongerThanAnyDesignIsListedWithoutItsTextAndCannotBePlayed) {
    startOnHome();
    DatabaseManager& database = DatabaseManager::instance();
    const GameLevel readable = database.GetLevelByNo(1).value();
    // A sound level, but longer than any that the designer writes.
    const std::string padded = std::string(1 << 20, ' ') + readable.levelDetail;
    database.SaveDesignedLevelPack({._id = "pack", .creatorId = "ada", .status = FriendLevelsPackStatus::Published});
    for (const int levelNo : {1, 2}) {
        database.SaveDesignedLevel({._id = fmt::format("level{}", levelNo),
                                    .packId = "pack",
                                    .creatorId = "ada",
                                    .levelNo = levelNo,
                                    .levelDetail = levelNo == 1 ? padded : readable.levelDetail,
                                    .levelSolution = readable.levelSolution,
                                    .isLocked = levelNo == 1 ? Status::NO : Status::YES});
    }
    globals().uiTarget = {.screen = ScreenName::LDFriendsPacks, .selectedFriendId = "ada"};
    game().load("LevelDesigner");
    tap("Play");
    game().untilScene("Levels");
    EXPECT_THAT(globals().designedLevels, SizeIs(2));
    for (const DesignedLevel& listed : globals().designedLevels) {
        EXPECT_EQ(listed.levelDetail.size() + listed.levelSolution.size(), 0U) << "the list holds no texts";
    }

    // The length matters when the level is opened, not when it is listed, so the pack still shows
    // and the player can go past this level.
    tap("Level 1");
    game().untilText("This level cannot be played.");
    tap("onBtnSkipUnplayableClick");
    // Level 2 was stored as locked and level 1 was never won, yet skipping a level that cannot be
    // played has to lead on to it.
    game().untilText("LEVEL 2");
    game().untilBoardReady();
    EXPECT_EQ(globals().currentGameState->levelDetail, readable.levelDetail);
    // The friend's level stays as it came.
    EXPECT_EQ(database.GetDesignedLevelById("level1")->levelDetail, padded);
}

/// Stands in for a designed level's ranking, to tell which level it was opened for.
class RankingOfLevel : public Screen<LDLeaderboardData> {
public:
    // Static because the game makes the screen itself from the registry, so the test has no object
    // to ask.
    static inline std::string levelId;

private:
    void build() override {}
    void Init(const LDLeaderboardData& data) override { levelId = data.levelId; }
};

// By the time the completion screen opens, the game state holds the pack's next level.
TEST_F(DesignerTest, TheRanksOnAPacksCompletionScreenAreOfTheLevelJustPlayed) {
    startOnHome();
    DatabaseManager& database = DatabaseManager::instance();
    const GameLevel level = database.GetLevelByNo(1).value();
    database.SaveDesignedLevelPack({._id = "pack", .creatorId = "ada", .status = FriendLevelsPackStatus::Published});
    for (const int levelNo : {1, 2}) {
        database.SaveDesignedLevel({._id = fmt::format("level{}", levelNo),
                                    .packId = "pack",
                                    .creatorId = "ada",
                                    .levelNo = levelNo,
                                    .levelDetail = level.levelDetail,
                                    .levelSolution = level.levelSolution,
                                    .isLocked = levelNo == 1 ? Status::NO : Status::YES});
    }
    ScreenRegistry::instance().add<RankingOfLevel>(ScreenType::LDLeaderboard);
    // A static member outlives a single test, so a value from before could pass for this one's
    // result.
    RankingOfLevel::levelId.clear();
    globals().uiTarget = {.screen = ScreenName::LDFriendsPacks, .selectedFriendId = "ada"};
    game().load("LevelDesigner");
    tap("Play");
    game().untilScene("Levels");
    tap("Level 1");
    game().untilBoardReady();
    play("solve\nuntil tappable onBtnLevelLeaderBoard\ntap onBtnLevelLeaderBoard\nuntil screen LDLeaderboard");
    EXPECT_EQ(RankingOfLevel::levelId, "level1");
}

TEST_F(DesignerTest, ALongPackListOpensAboveSaveAndANameNotGivenKeepsThePackChosen) {
    openSmallGrid();
    // Nine packs and the entry for a new one make the list longer than the room it has, so it must
    // be limited in height and scroll.
    for (int pack = 1; pack <= 9; ++pack) {
        DesignedLevelPack named{.title = fmt::format("Pack {}", pack)};
        AppManager::instance().SaveDesignedLevelPack(named);
    }
    fillSmallGrid();
    back("SaveLevel");
    game().wait(1s);
    // The test does not rely on the order in which the packs are listed; whichever one is on show
    // counts as the pack chosen at first.
    const std::string first = game().shows("Pack 9") ? "Pack 9" : "Pack 1";
    tap("packsDropdown");
    game().wait(0.4s);
    const Rect list = engine().canvas().find("List")->worldRect();
    const Rect save = screen<IScreen>(ScreenType::SaveLevel).node().find("onBtnSaveClick")->worldRect();
    // Heights count upwards on the canvas: the list's lower edge must not come below the top of
    // the Save button, and its upper edge must stay on the canvas.
    EXPECT_GE(list.y, save.y + save.height);
    EXPECT_LE(list.y + list.height, engine().canvas().rect().height);

    // The last row is reached by dragging the list.
    const Vec2 middle = engine().viewport().toPixel(list.center());
    game().drag(middle, middle - Vec2{0, 600}, 0.3s);
    game().wait(0.5s);
    tap("New");
    game().untilScreen("InputDialogSmall");
    back("SaveLevel");
    EXPECT_TRUE(game().shows(first));
    EXPECT_FALSE(game().shows("Select pack name"));
    tap("onBtnSaveClick");
    game().untilScreen("LevelShare");
    const std::vector<DesignedLevelPack> stored = packs();
    // The title leads to the stored pack, and the level has to be in that one; merely being saved
    // somewhere is not enough.
    const auto chosen = std::ranges::find(stored, first, &DesignedLevelPack::title);
    ASSERT_NE(chosen, stored.end());
    EXPECT_THAT(AppManager::instance().GetDesignedLevelsFromLocal(chosen->_id), SizeIs(1));
}

TEST_F(DesignerTest, ADoubleTapOnSaveStoresOneLevel) {
    openSmallGrid();
    fillSmallGrid();
    back("SaveLevel");
    game().wait(1s);
    auto& save = *screen<IScreen>(ScreenType::SaveLevel).node().find("onBtnSaveClick");
    const Vec2 at = engine().viewport().toPixel(save.worldPosition());
    // The button's place is worked out beforehand, and both presses go to that point with no wait
    // between them, so the second comes before the screen can have gone.
    play(fmt::format("down {0} {1}\nup\ndown {0} {1}\nup", at.x, at.y));
    // The first save also makes the pack, so a second one that got through could show up as
    // another pack or as another level.
    EXPECT_THAT(packs(), SizeIs(1));
    EXPECT_THAT(savedLevels(), SizeIs(1));
}

// The first level makes its pack. A saved game that refuses the level keeps the pack out as well: after a restart the
// player has no empty pack, and a second try stores the two, which the analytics count once.
TEST_F(DesignerTest, ALevelThatCannotBeStoredLeavesNoNewPackBehind) {
    openSmallGrid();
    fillSmallGrid();
    back("SaveLevel");
    // This connection stays open across the restart, so that the trigger can be dropped later on.
    Connection dataFile{dataDir() / Constants::DatabaseName, Connection::Access::ReadWrite};
    // Only the insert of the level is refused. The pack's own row would be accepted, so it stays
    // out of the saved game only if both are stored together or not at all.
    dataFile.executeScript(
        "CREATE TRIGGER refuse BEFORE INSERT ON DesignedLevel BEGIN SELECT RAISE(ABORT, 'refused'); END");
    tap("onBtnSaveClick");
    game().untilText("the level was not saved");
    EXPECT_TRUE(game().isOpen("SaveLevel"));

    play("restart\nuntil scene Home");
    EXPECT_THAT(packs(), IsEmpty());
    dataFile.executeScript("DROP TRIGGER refuse");
    openSmallGrid();
    fillSmallGrid();
    back("SaveLevel");
    tap("onBtnSaveClick");
    game().untilScreen("LevelShare");
    EXPECT_THAT(packs(), SizeIs(1));
    EXPECT_THAT(savedLevels(), SizeIs(1));
    // The journal covers the failed try as well as the good one, so a count of one for each event
    // shows that the failure was not counted.
    const std::vector<std::string> events = platform::LocalPlatform::instance().journal("analytics");
    for (const char* event : {"\"LD_Pack\"", "\"LD_Level\""}) {
        const auto names = [&](const std::string& line) { return line.find(event) != std::string::npos; };
        EXPECT_EQ(std::ranges::count_if(events, names), 1) << event;
    }
}

TEST_F(DesignerTest, TheNamePanelTakesOnlyALongEnoughNameAndSlidesAway) {
    openMenu();
    auto& panel = screen<IScreen>(ScreenType::LDMenu).node().addChild("Panel").stretch().add<InputFieldPanelManager>();
    std::vector<std::string> names;
    // The panel is set up by itself on the menu, and its answers are gathered in a list, so a name
    // that is passed on twice or too early shows as well.
    panel.init("Name", "Saved", "", 25, 6, {}, {panel, [&](const std::string& name) { names.push_back(name); }});
    tap("inputFieldPackName");
    // Seven characters are typed, but spaces do not count towards the six required: a, b, c and d
    // are only four.
    play("type a b c d\ntap onBtnOkClick\nuntil text at least 6 characters\nwait 0.5");
    // The two letters are added to the text still in the field. "a b c def" has six letters
    // without its spaces, so it is accepted, and the spaces are kept in the name.
    play("tap inputFieldPackName\ntype ef\ntap onBtnOkClick\nuntil text Saved\nwait 1.5");
    EXPECT_THAT(names, ElementsAre("a b c def"));
    // Once it has slid away the panel must no longer take taps, or the name could be sent again.
    EXPECT_FALSE(game().canTap("onBtnOkClick"));
}

}  // namespace
}  // namespace pellow::test
