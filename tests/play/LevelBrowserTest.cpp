/*
 * Checks how levels are divided into pages of thirty, how the two browsing scenes show and turn
 * those pages, and how a tapped level starts. The page arithmetic is tested alone on a made-up
 * list, and the other tests play the running game and wait for texts, scenes or tappable levels.
 * Much passes through globals(): the game state holds the mode, which has to be set before a
 * browsing scene loads, and a level's start puts a new state in its place. Positions on the screen
 * are compared in window pixels, where y grows downwards, or in world units, where it grows
 * upwards.
 */
#include <fmt/core.h>

#include <functional>
#include <map>

#include "drive/Bands.h"
#include "drive/Sight.h"
#include "engine/scene/Engine.h"
#include "model/Constants.h"
#include "model/Globals.h"
#include "model/records/Designer.h"
#include "platform/local/LocalPlatform.h"
#include "platform/local/LocalSharing.h"
#include "play/PlayTest.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"
#include "ui/kit/Look.h"
#include "ui/levels/ESLevelsUIManager.h"
#include "ui/levels/LevelsPage.h"
#include "ui/levels/LevelsUIManager.h"
#include "ui/social/ListViewManager.h"

namespace pellow::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Walks the whole tree from the given node, itself included, and does not ask whether a node is
// active, so hidden components count too.
template <class T>
int countOf(const Node& node) {
    int count = node.get<T>() ? 1 : 0;
    for (const auto& child : node.children()) {
        count += countOf<T>(*child);
    }
    return count;
}

// Numbers start at one, so level n stands at position n - 1, which the cases below rely on.
std::vector<LevelBrowser> numbered(int count) {
    std::vector<LevelBrowser> levels;
    for (int levelNo = 1; levelNo <= count; ++levelNo) {
        levels.push_back({.levelNo = levelNo});
    }
    return levels;
}

// In the first case 300 campaign levels fill ten pages and the locked page makes eleven; level 31
// opens the second page. With the last of 4440 levels open there is no locked page, just 4440 / 30
// = 148. The tournament's 31 levels need two pages and get no locked one. A level played last
// decides the landing, 45 giving page 2, and one beyond the list lands on the last page.
TEST(LevelPages, CountsThePagesAndFindsWhereToLand) {
    const struct {
        int levels, mode, lastUnlocked, played;
        int pages, current, landing;
    } cases[] = {
        {300, GamePlayMode::NORMAL, 31, 0, 11, 2, 2},         {4440, GamePlayMode::NORMAL, 4440, 45, 148, 148, 2},
        {300, GamePlayMode::NORMAL, 30, 999, 11, 1, 11},      {31, GamePlayMode::TOURNAMENT, 1, 0, 2, 1, 1},
        {61, GamePlayMode::DAILY_CHALLENGE, 500, 0, 3, 3, 3}, {0, GamePlayMode::NORMAL, 1, 0, 0, 0, 0},
    };
    for (const auto& one : cases) {
        const auto levels = numbered(one.levels);
        // An open level past the end of the list has no position: 500 among 61 levels is passed as
        // -1, and the last page, the third, counts as the current one.
        const bool isListed = one.lastUnlocked <= one.levels;
        // The reader copies a slice whose first position counts from zero, and it does not check
        // its range, so LevelPages must ask within the count it was given.
        const LevelPages pages(
            {.count = one.levels,
             .lastUnlockedLevelNo = one.lastUnlocked,
             .lastUnlockedPosition = isListed ? one.lastUnlocked - 1 : -1,
             .read = [&](int first,
                         int count) { return std::vector(levels.begin() + first, levels.begin() + first + count); }},
            one.mode, one.played);
        EXPECT_EQ(std::tuple(pages.noOfPages(), pages.currentPage(), pages.landingPage()),
                  std::tuple(one.pages, one.current, one.landing));
    }
}

class LevelBrowserTest : public PlayTest {
protected:
    // Follows the pointer at each call, because the start of a level puts another GameState there
    // and a reference kept from before would still show the old one.
    GameState& state() { return *globals().currentGameState; }

    void browse(std::string_view scene, int mode = GamePlayMode::NORMAL) {
        state().gamePlayMode = mode;
        game().load(scene);
    }
    /// Stores a friend's pack of levels, "level1" to "level3" or more, of which the first ones are open, and opens it.
    void browsePack(int open, int count = 3) {
        DatabaseManager& db = DatabaseManager::instance();
        // The levels of the pack share one board, the campaign's third, so what tells them apart
        // is their id and their place.
        const GameLevel board = db.GetLevelByNo(3).value();
        for (int levelNo = 1; levelNo <= count; ++levelNo) {
            db.SaveDesignedLevel({._id = "level" + std::to_string(levelNo),
                                  .packId = "pack",
                                  .levelNo = levelNo,
                                  .levelDetail = board.levelDetail,
                                  .levelSolution = board.levelSolution,
                                  .isLocked = levelNo <= open ? Status::NO : Status::YES});
        }
        // The pack's id has to stand in both places before the scene that shows the pack loads.
        globals().uiTarget.selectedPackId = globals().uiPrevious.selectedPackId = "pack";
        browse("Levels", GamePlayMode::FRIEND_DESIGNED_LEVELS);
    }
};

// With 44 levels completed, 45 is open and 46 is locked, both on the second stage, which runs from
// 31 to 60.
TEST_F(LevelBrowserTest, BothBrowsersStartAnOpenLevelAndLeadBackHome) {
    startOnHome(44);
    for (const auto* scene : {"LevelsEnhancedScroller", "Levels"}) {
        SCOPED_TRACE(scene);
        // Coming from Home the browser lands on the stage of the open level. Set again in each
        // round, as the end of the round before leaves another value.
        globals().previousScene = "Home";
        browse(scene);
        game().untilText("Stage - 2");
        EXPECT_TRUE(game().canTap("Level 45"));
        EXPECT_FALSE(game().canTap("Level 46"));

        // A drag to the right brings the stage before.
        play("drag 100 500 450 500\nuntil text Stage - 1");
        game().wait(0.5s);
        tap("Level 7");
        game().untilScene("Game");
        EXPECT_EQ(state().levelDetail, DatabaseManager::instance().GetLevelByNo(7)->levelDetail);

        // Coming from the game the browser lands on the stage of the level just played, here 7,
        // instead of the open level's.
        globals().previousScene = "Game";
        browse(scene);
        game().untilText("Stage - 1");
        play("back\nuntil scene Home");
    }
}

// A level left for the list brings the browser to its page, the first time only: opened again, it shows the stage
// that the player has reached.
TEST_F(LevelBrowserTest, ALevelLeftForTheListBringsItsPageOnce) {
    // Level 7 is one of the 44 completed, so playing it again leaves 45 the open level. That keeps
    // the two landings apart: stage 1 for the level left, stage 2 for the progress.
    startOnHome(44, "player", {"ui.olderLevelCompletion=true"});
    tap("onBtnFreePlayClick");
    play("until text Stage - 2\n tap onBtnFirstClick\n until tappable Level 7\n wait 0.5\n tap Level 7");
    game().untilBoardReady();
    play("solve");
    game().until(
        [&] {
            // Closes whatever comes up over the completion screen but spares that screen itself,
            // since going back from it leaves for the list, which is the step tested below.
            const auto open = game().screens();
            if (!open.empty() && open.back() != "NormalLevelCompletionScreen") {
                game().back();
            }
            game().wait(0.2s);
            return game().canTap("onBtnNextLevel");
        },
        "the completion screen");
    game().back();
    game().untilScene("Levels");
    game().untilText("Stage - 1");
    EXPECT_TRUE(game().canTap("Level 8"));

    game().load("Levels");
    game().untilText("Stage - 2");
    EXPECT_TRUE(game().canTap("Level 45"));
}

TEST_F(LevelBrowserTest, ASavedGameThatRefusesToOpenTheLevelsSaysSoAndLeadsBackHome) {
    // The first start creates the saved game, and the game has to quit before another connection
    // changes it. The trigger then makes each update of a level fail from the next start on, while
    // reading still works.
    startOnHome(5).quit();
    Connection(dataDir() / Constants::DatabaseName, Connection::Access::ReadWrite)
        .executeScript("CREATE TRIGGER refuse BEFORE UPDATE ON GameLevel BEGIN SELECT RAISE(ABORT, 'refused'); END");
    start().awaitStartUp();
    game().load("Home");
    tap("onBtnFreePlayClick");
    game().untilText("The saved game could not be read or changed, so the levels cannot be shown.");
    // A failure must not pass for an empty list, which has a message of its own.
    EXPECT_FALSE(game().shows("There are no levels here yet."));
    tap("OK");
    game().untilScene("Home");
}

// 4400 is the open level, on page 147 of 148. Jumping from there to the first page and back must
// not leave the buttons of the pages on the way behind.
TEST_F(LevelBrowserTest, HoldsOnlyTheButtonsInViewAtTheEndOfTheCampaign) {
    startOnHome(4399);
    for (const auto* scene : {"LevelsEnhancedScroller", "Levels"}) {
        SCOPED_TRACE(scene);
        browse(scene);
        game().untilTappable("Level 4400");
        play("tap onBtnFirstClick\nuntil tappable Level 1\nwait 1");
        // Two pages' worth, 60 buttons, is the most allowed; buttons for the whole campaign would
        // be 4440.
        EXPECT_LE(countOf<LevelButton>(engine().canvas()), 2 * LevelPages::NoOfLevelsPerPage);
        play("tap onBtnCurrentClick\nuntil tappable Level 4400");
    }
}

TEST_F(LevelBrowserTest, TheButtonsBelowThePagesLeaveAGapAboveTheBannerAndTheLevelsAboveThem) {
    startOnHome(124);
    browse("LevelsEnhancedScroller");
    game().untilTappable("Level 125");
    for (const char* size : {"size 540x960", "size 720x960", "size 540x1200"}) {
        play(std::string(size) + "\nwait 0.1");
        float captionsBottom = 0;
        // Starts at the largest value so that the first button seen replaces it.
        float buttonsTop = std::numeric_limits<float>::max();
        float levelsBottom = 0;
        float bannerTop = 0;
        // Pixel y grows downwards, so a bottom edge is max().y and the banner has the largest
        // values. A banner that is not seen leaves bannerTop at 0 and fails the first check.
        for (const SeenNode& seen : seenNodes()) {
            const Rect shown = seen.pixelRect();
            if (seen.text() == "First" || seen.text() == "Ranking") {
                captionsBottom = std::max(captionsBottom, shown.max().y);
            } else if (seen.name() == "onBtnFirstClick") {
                buttonsTop = std::min(buttonsTop, shown.y);
            } else if (seen.name() == "Level 150") {
                levelsBottom = shown.max().y;
            } else if (seen.name() == "Banner") {
                bannerTop = shown.y;
            }
        }
        // Window pixels, two units each.
        EXPECT_GE(bannerTop - captionsBottom, kit::Gap / 2) << size;
        EXPECT_GE(buttonsTop - levelsBottom, kit::Gap / 2) << size;
    }
}

// A taller window keeps the scrolling browser's rows as far apart as at 9:16, under the title, and what it adds
// gathers over the buttons at the foot, at 9:20 and on a phone taller still.
TEST_F(LevelBrowserTest, ATallerWindowKeepsTheScrollingBrowsersRowsTogether) {
    startOnHome(124);
    browse("LevelsEnhancedScroller");
    game().untilTappable("Level 125");
    // Levels 121 and 126 head two neighbouring rows of five. Both are looked up anew at each call,
    // after the window has changed its size.
    const auto pitch = [] {
        return engine().canvas().find("Level 121")->worldRect().y - engine().canvas().find("Level 126")->worldRect().y;
    };
    const float made = pitch();
    for (const char* size : {"540x1200", "540x1260", "540x1320"}) {
        play(fmt::format("size {}\nwait 0.5", size));
        EXPECT_NEAR(pitch(), made, 1) << size;
        EXPECT_THAT(tallWindowFaults(), IsEmpty()) << size;
        EXPECT_TRUE(game().canTap("Level 125")) << size;
    }
}

/// A stage's level buttons as the player sees them, row by row from the top, each row's centres from the left, and
/// what the stage's card leaves above and below them.
struct StageRows {
    // Window pixels: one inner list for each row, so its size is the number of buttons in the row.
    std::vector<std::vector<float>> centres;
    float above = 0;
    float below = 0;
};

// Takes two passes over the nodes, because the stage's card is known by enclosing the rows, whose
// extent the first pass has to find. Other nodes may be named "Card" as well. If none encloses the
// rows, cardBottom stays 0 and `below` turns negative, which the caller's comparison does not
// accept.
StageRows stageRows() {
    std::map<float, std::vector<float>> rows;
    float rowsTop = std::numeric_limits<float>::max();
    float rowsBottom = 0;
    float titleBottom = 0;
    for (const SeenNode& seen : seenNodes()) {
        const Rect shown = seen.pixelRect();
        if (seen.name().starts_with("Level ")) {
            // Buttons of a row share the rounded y of their centres, and the map's rising keys put
            // the rows in order from the top.
            rows[std::round(shown.center().y)].push_back(shown.center().x);
            rowsTop = std::min(rowsTop, shown.y);
            rowsBottom = std::max(rowsBottom, shown.max().y);
        } else if (seen.text().starts_with("Stage ")) {
            titleBottom = shown.max().y;
        }
    }
    float cardBottom = 0;
    for (const SeenNode& seen : seenNodes()) {
        const Rect card = seen.pixelRect();
        if (seen.name() == "Card" && card.y < rowsTop && card.max().y > rowsBottom) {
            cardBottom = card.max().y;
        }
    }
    StageRows stage{.above = rowsTop - titleBottom, .below = cardBottom - rowsBottom};
    for (auto& [y, centres] : rows) {
        // The order in which nodes are seen says nothing of left and right, and the caller takes
        // the first and last as the row's ends.
        std::ranges::sort(centres);
        stage.centres.push_back(centres);
    }
    return stage;
}

// Five to a row whatever the shape of the window, each row centred and the block in the middle of the room that the
// card leaves under the title.
TEST_F(LevelBrowserTest, AShortStageStandsFiveToARowInTheMiddleOfItsCard) {
    // The tournament shows its rules in a Help screen first, which has to be closed before its
    // play button can be tapped.
    const auto tournament = [this] {
        startOnHome(0, "tournament");
        tap("onBtnTournamentClick");
        play("until text RULES\nuntil screen Help\nback\ntap onBtnPlayClick\nuntil scene Levels");
        game().untilTappable("Level 1");
    };
    // Seven levels leave a second row of two, which shows whether a short row is centred or starts
    // at the left.
    const auto pack = [this] {
        startOnHome(0, "pack");
        browsePack(1, 7);
        game().untilTappable("Level 1");
    };
    const struct {
        const char* stage;
        std::function<void()> open;
        std::vector<std::size_t> rows;
    } cases[] = {{"the tournament's", tournament, {5, 5}}, {"a friend's pack of seven", pack, {5, 2}}};
    for (const auto& one : cases) {
        one.open();
        for (const auto& [width, height] : {std::pair{540, 960}, {540, 1200}, {720, 960}, {1080, 2520}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", one.stage, width, height));
            // Past the open level's bounce.
            play(fmt::format("size {}x{}\nwait 1.5", width, height));
            const StageRows stage = stageRows();
            std::vector<std::size_t> counts;
            // A row is centred when its outer centres are equally far from the window's sides: at
            // a width of 540, centres at 100 and 440 add up to 540. The sum works for the row of
            // two as well.
            for (const auto& row : stage.centres) {
                counts.push_back(row.size());
                // Centred in the window, a pitch apart.
                EXPECT_NEAR(row.front() + row.back(), static_cast<float>(width), 2);
                // The first row's pitch holds for the others, so a short row must not spread out.
                for (std::size_t i = 1; i < row.size(); ++i) {
                    EXPECT_NEAR(row[i] - row[i - 1], stage.centres[0][1] - stage.centres[0][0], 1);
                }
            }
            EXPECT_EQ(counts, one.rows);
            EXPECT_GT(stage.above, 0);
            // The two may differ by a tenth of their sum: 50 above and 60 below pass, as 10 is
            // less than 11, while 40 and 50 do not, as 10 is more than 9.
            EXPECT_NEAR(stage.above, stage.below, 0.1F * (stage.above + stage.below));
        }
    }
}

// Page 147 holds the levels 4381 to 4410 and page 148 the last thirty. Level 4400 is open, so 4401
// on the same page shows its number but cannot be tapped.
TEST_F(LevelBrowserTest, EveryPageShowsItsOwnLevelsWhereverThePlayerTurnsTo) {
    startOnHome(4399);
    for (const auto* scene : {"LevelsEnhancedScroller", "Levels"}) {
        SCOPED_TRACE(scene);
        browse(scene);
        game().untilText("Stage - 147");
        game().untilTappable("Level 4400");
        EXPECT_TRUE(game().canTap("Level 4381"));
        EXPECT_TRUE(game().shows("4410"));
        EXPECT_FALSE(game().canTap("Level 4401"));

        play("tap onBtnLastClick\nuntil text Stage - 148\nwait 1");
        EXPECT_TRUE(game().shows("4411"));
        EXPECT_TRUE(game().shows("4440"));
        EXPECT_FALSE(game().canTap("Level 4411"));

        // The drag to the left leads on to the second stage, whose first, middle and last levels
        // are tried.
        play(
            "tap onBtnFirstClick\nuntil tappable Level 30\nwait 1\ndrag 450 500 100 500\nuntil text Stage - 2\nwait 1");
        for (const int levelNo : {31, 45, 60}) {
            EXPECT_TRUE(game().canTap("Level " + std::to_string(levelNo))) << levelNo;
        }
        // A number of page 147 still on show would mean that a page kept its old levels.
        EXPECT_FALSE(game().shows("4381"));
        play("tap onBtnCurrentClick\nuntil text Stage - 147\nwait 1");
        tap("Level 4390");
        game().untilScene("Game");
        EXPECT_EQ(state().levelNo, 4390);
        EXPECT_EQ(state().levelDetail, DatabaseManager::instance().GetLevelByNo(4390)->levelDetail);
    }
}

// Level 131 is open, so building starts at page 5 and goes on with its neighbours 4 and 6. Then
// the player turns to page 11, which is built next, and the rest follows in rising order instead
// of outwards.
TEST_F(LevelBrowserTest, ThePagedBrowserBuildsOutwardsUntilThePlayerTurnsAway) {
    startOnHome(130);
    engine().loadScene("Levels");
    game().untilScene("Levels");
    std::vector<int> order;
    const auto watchUntil = [&](std::size_t built) {
        // Notes each page the first time it is found built. Pages that turned up between two looks
        // would be noted in rising order, so the sequence can be relied on while they come one at
        // a time.
        const auto enoughBuilt = [&] {
            for (int page = 1; page <= 11; ++page) {
                if (LevelsUIManager::instance().isPageBuilt(page) && std::ranges::count(order, page) == 0) {
                    order.push_back(page);
                }
            }
            return order.size() >= built;
        };
        game().until(enoughBuilt, "the pages");
    };
    game().frame();
    watchUntil(3);
    // The pager counts from zero, so 10 is the eleventh page, the locked one. It is not built yet,
    // and the loader has to cover the wait.
    engine().canvas().getInChildren<Pager>()->showPage(10);
    EXPECT_TRUE(game().shows("Stages Locked"));
    EXPECT_TRUE(engine().canvas().find("ScreenLoader")->active());
    watchUntil(11);
    EXPECT_THAT(order, ElementsAre(5, 4, 6, 11, 1, 2, 3, 7, 8, 9, 10));
    EXPECT_FALSE(engine().canvas().find("ScreenLoader")->active());
}

TEST_F(LevelBrowserTest, ThePagedBrowserBuildsAPageEveryQuarterSecondOutwardsFromWhereItLands) {
    const struct {
        const char* player;
        int completed;
        /// The level played last, where the browser lands: none for the open level.
        int played;
        std::vector<int> order;
    } cases[] = {
        // 280 levels completed open 570: nineteen stages and the locked page, landing on the tenth. The left side
        // runs out first.
        {"far", 280, 0, {10, 9, 11, 8, 12, 7, 13, 6, 14, 5, 15, 4, 16, 3, 17, 2, 18, 1, 19, 20}},
        // 130 levels completed keep the short list of ten stages and the locked page; a level of the tenth stage
        // played from there lands on it, and the right side runs out after one page.
        {"near", 130, 280, {10, 9, 11, 8, 7, 6, 5, 4, 3, 2, 1}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.player);
        startOnHome(one.completed, one.player);
        // The last level played is set by starting it before the list opens. Level 280 stands on
        // page 10, as pages 1 to 9 end at 270.
        if (one.played > 0) {
            openLevel(one.played);
        }
        game().load("Levels");
        const Seconds opened = game().clock().monotonic();
        const int pages = static_cast<int>(one.order.size());
        // Stops here on a wrong number of pages, as the wait below would otherwise never see its
        // count reached.
        ASSERT_EQ(LevelsUIManager::instance().pages().noOfPages(), pages);
        std::vector<std::pair<int, Seconds>> built;
        game().until(
            [&] {
                for (int page = 1; page <= pages; ++page) {
                    if (LevelsUIManager::instance().isPageBuilt(page) &&
                        std::ranges::count(built, page, &std::pair<int, Seconds>::first) == 0) {
                        built.emplace_back(page, game().clock().monotonic() - opened);
                    }
                }
                return std::ssize(built) == pages;
            },
            "every page");
        // The first page stands at the opening and each further one a quarter of a second later:
        // the eleventh after 2.5 seconds, the twentieth after 4.75. One frame of difference is
        // allowed either way.
        for (std::size_t step = 0; step < built.size(); ++step) {
            EXPECT_EQ(built[step].first, one.order[step]) << step;
            EXPECT_NEAR(built[step].second.count(), 0.25 * static_cast<double>(step), Driver::FrameTime.count())
                << step;
        }
    }
}

TEST_F(LevelBrowserTest, AFriendsLevelTakesItsIdAndItsPlaceInThePackIntoTheGame) {
    startOnHome();
    browsePack(3);
    tap("Level 2");
    game().untilScene("Game");
    EXPECT_EQ(state().levelUUID, "level2");
    // Stops before the node is followed. Its link to the next level is what shows that the place
    // in the pack came along.
    ASSERT_TRUE(state().designedLevelLLNode);
    EXPECT_EQ(state().designedLevelLLNode->next->value._id, "level3");
}

// Next starts each level of the pack from the store, in its own place in the pack, so that each win opens the next.
TEST_F(LevelBrowserTest, NextPlaysAFriendsPackOnAndEachWinOpensTheLevelAfterIt) {
    // Only level 1 is open at first, so finding the next ones unlocked proves that each win was
    // stored.
    startOnHome();
    browsePack(1);
    DatabaseManager& db = DatabaseManager::instance();
    tap("Level 1");
    for (const std::string next : {"level2", "level3"}) {
        SCOPED_TRACE(next);
        game().untilScene("Game");
        game().untilBoardReady();
        game().solve();
        // Holding the played state keeps its memory in use, so the new state cannot get the same
        // address and be taken for the old one.
        const std::shared_ptr<GameState> played = globals().currentGameState;
        play("until tappable onBtnNextLevel\ntap onBtnNextLevel");
        // The scene is "Game" before and after the tap, so waiting for the scene alone would
        // return at once with the level just solved.
        game().until([&] { return globals().currentGameState != played; }, "the next level's start");
        game().untilScene("Game");
        EXPECT_EQ(state().levelUUID, next);
        EXPECT_EQ(db.GetDesignedLevelById(next)->isLocked, Status::NO);
        ASSERT_TRUE(state().designedLevelLLNode);
        EXPECT_EQ(state().designedLevelLLNode->value._id, next);
        // The next level must not take over the time and moves of the one before.
        EXPECT_EQ(std::tuple(state().time, state().moves), std::tuple(0, 0));
    }
}

TEST_F(LevelBrowserTest, ModesWithoutLevelsAndAnOfflineRankingLeaveThePlayerAWayOut) {
    startOnHome();
    // This mode has no levels of its own in the browser, and the way back leads to the list of
    // challenges instead of Home.
    browse("Levels", GamePlayMode::FRIEND_CHALLENGE);
    play("back\nuntil scene FriendChallenges");
    tap("onBtnBackClick");
    game().untilScene("Home");

    game().set("online=false");
    browse("LevelsEnhancedScroller");
    // Without a connection the ranking must not stay open over the levels, so no screen is
    // expected here.
    tap("onStageLbClick");
    game().wait(0.5s);
    EXPECT_THAT(game().screens(), ElementsAre());
}

TEST_F(LevelBrowserTest, AnEmptyPageLeadsToWhatWouldFillIt) {
    startOnHome();
    play("load FriendChallenges\nwait 1");
    ASSERT_TRUE(game().shows("A stand-in for a banner"));
    tap("onBtnShareClick");
    const auto& shared = platform::LocalPlatform::instance().localSharing().sharedItems();
    // Stops before the first item is read in case nothing was shared.
    ASSERT_EQ(shared.size(), 1U);
    EXPECT_THAT(shared[0].text, ::testing::EndsWith(Constants::storeRedirectUrl()));
    // The share sheet sends the game to the background; back from it, the page is as it was.
    game().background(30s);
    game().wait(1s);
    EXPECT_EQ(game().scene(), "FriendChallenges");
    EXPECT_THAT(game().screens(), ElementsAre());
    EXPECT_TRUE(game().shows("A stand-in for a banner"));

    // An empty list of packs leads into the designer, which opens with the choice of a grid.
    play("load LevelPacks\nwait 1");
    tap("onBtnDesignLevelsClick");
    game().untilScreen("GridSelector");
    EXPECT_EQ(game().scene(), "LevelDesigner");
    play("back\nwait 0.5\nback\nwait 0.5\nback\nuntil scene Home");
}

// Drives the list on its own, without a board around it. The calls have an order:
// initListviewManager() with the number of rows, addItem() for each, then itemsCompleted().
TEST_F(LevelBrowserTest, ARankingFillsAScreenfulAtOnceAndTheRestInBatches) {
    startOnHome();
    auto& list = engine().canvas().addChild().stretch().add<ListViewManager>();
    std::string tapped;
    const auto fill = [&](int rows) {
        list.initListviewManager(rows, true);
        // The row's hidden key goes into the name of its left image's button and comes back as the
        // argument when it is tapped.
        list.OnLeftImageClick = {list, [&](const std::string& key) { tapped = key; }};
        for (int rank = 1; rank <= rows; ++rank) {
            list.addItem({.hiddenField1 = "player" + std::to_string(rank)});
        }
        list.itemsCompleted();
    };
    // No frame passes between filling and the first check, so the 20 rows are made within the
    // calls and the next ten by the batches that follow.
    fill(45);
    EXPECT_EQ(list.itemIndex(), 20);
    game().wait(0.3s);
    EXPECT_EQ(list.itemIndex(), 30);

    // The list is filled again with fewer rows than before. Rows left from the first filling may
    // stay in itemList(), so the active ones are counted.
    fill(5);
    game().wait(0.6s);
    EXPECT_EQ(std::ranges::count_if(list.itemList(), [](auto* row) { return row->node().active(); }), 5);
    tap("onLeftImageClick:player2");
    EXPECT_EQ(tapped, "player2");
}

}  // namespace
}  // namespace pellow::test
