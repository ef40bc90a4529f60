/*
 * Plays levels in the Game scene and checks what surrounds the board: how a win or a skip is
 * stored, shown and paid, what hints cost, when ads break in and when the clock stands still. A
 * test opens a level, draws lines from the stored solution or solves it whole, and compares the
 * live profile and state with what the database kept. Screens that follow a win are often blanked,
 * so that their record can be read without playing them. Storage failures are brought about by a
 * trigger in the data file.
 */
#include "engine/draw/Picture.h"
#include "engine/widgets/Text.h"
#include "model/Constants.h"
#include "model/UIGlobals.h"
#include "platform/Prefs.h"
#include "platform/local/LocalDocumentStore.h"
#include "platform/local/LocalPlatform.h"
#include "play/GameTest.h"
#include "services/account/CloudProfile.h"
#include "services/ads/AdsManager.h"
#include "services/levels/LevelEnd.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"
#include "ui/board/BoardView.h"
#include "ui/game/hud/HandDemoManager.h"
#include "ui/game/hud/HintsAnimationManager.h"
#include "ui/kit/Look.h"
#include "ui/shell/ScreenType.h"
#include "ui/shell/ScreensManager.h"
#include "ui/shell/records/Ads.h"
#include "ui/shell/records/Completion.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ScreenType;

class HudTest : public GameTest {
protected:
    static GameLevel stored(int levelId) { return DatabaseManager::instance().GetLevelById(levelId).value(); }
    // Looked up at each call, so that it is the hand of the scene that is open now.
    static Node& hand() { return *engine().canvas().find("demoImage")->find("hand"); }
    /// What the hint button says besides its icon: the hints held, or the price.
    static std::vector<std::string> hintButtonTexts() {
        std::vector<std::string> texts;
        // A std::function, because the lambda has to call itself for the children.
        const std::function<void(const Node&)> collect = [&](const Node& node) {
            const Text* text = node.get<Text>();
            // Hidden nodes are passed over, so a price that is switched off while a hint is held
            // does not count as shown.
            if (text && node.activeInTree() && !text->text().empty()) {
                texts.push_back(text->text());
            }
            for (const auto& child : node.children()) {
                collect(*child);
            }
        };
        collect(*engine().canvas().find("onBtnHintClick"));
        return texts;
    }
    LevelCompletionData completion(ScreenType type = NormalLevelCompletionScreen) {
        return recordOf<LevelCompletionData>(type);
    }

    /// Makes the data file refuse one kind of write, as a damaged or locked one may, until `allowWrites`.
    void refuseWrites(const std::string& write) {
        // The trigger is part of the file's schema, so it also binds the game's own connection.
        // ABORT fails the one statement and undoes it; whether the rest of a transaction goes too
        // is up to the game. The name is fixed, so allowWrites must come before a second refusal.
        dataFile().executeScript("CREATE TRIGGER refuse BEFORE " + write +
                                 " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    void allowWrites() { dataFile().executeScript("DROP TRIGGER refuse"); }
    // Each call opens a connection of its own, which closes at the end of the statement that uses
    // it.
    Connection dataFile() { return {dataDir() / Constants::DatabaseName, Connection::Access::ReadWrite}; }

    void allowAdBreaks() {
        startAt(101);
        for (const char* key : {"installDt", Globals::interstialDtKey}) {
            prefs().setDate(key, DateTime::now().addDays(-5));
        }
        // The running game keeps this date in memory as well, so changing the preference alone
        // would not be enough.
        globals().lastIntShownDT = DateTime::now().addDays(-5);
    }
    void awaitAdBreak() {
        allowAdBreaks();
        game().until([] { return hud().isAdBreakDue(); }, "an ad break");
    }
};

TEST_F(HudTest, TheHandTeachesLevelOneUntilItIsWon) {
    startAt(1);
    EXPECT_TRUE(game().shows(state().levelMsg));
    EXPECT_TRUE(hand().active());
    game().wait(5.5s);
    EXPECT_FALSE(hand().active()) << "It rests after three strokes";

    game().stroke(solutionLine(0), 0.03s);
    game().wait(0.3s);
    ASSERT_TRUE(hand().active());
    // With the first line drawn, the hand must move on to another one and so lie over none of its
    // cells.
    for (const int cell : solutionLine(0)) {
        EXPECT_FALSE(grid().view().cell(cell).worldRect().contains(hand().worldPosition()));
    }

    win();
    // This mark is what keeps the hand away when level 1 is opened again below.
    EXPECT_EQ(prefs().getInt("DemoDone"), Status::YES);
    openLevel(1);
    EXPECT_FALSE(hand().active());
}

TEST_F(HudTest, AWinIsStoredAndShownAndNoButtonCanDropIt) {
    startAt(3);
    blank({NormalLevelCompletionScreen});
    // Read before the win, because the state has moved on to level 4 by the time it is checked.
    const int levelId = state().levelId;
    game().wait(2s);
    game().solve(0.03s);
    // Both keys fall between the last stroke and the completion of the level, when the win could
    // still be lost.
    play("back \n tap onBtnResetClick");
    game().until([] { return grid().isGameCompleted(); }, "the win");
    play("back \n wait 1");

    EXPECT_THAT(game().screens(), ElementsAre("NormalLevelCompletionScreen"));
    const LevelStats shown = completion().levelstats;
    EXPECT_EQ(shown.levelNo, 3);
    EXPECT_GE(shown.time, 2);
    // Whole seconds, cut and not rounded: 2950 ms are shown as 2.
    EXPECT_EQ(shown.time, shown.colorRacePlayMs / 1000);
    // The score falls by one for each second, so 2 seconds give 999,998.
    EXPECT_EQ(stored(levelId).score, 1'000'000 - shown.time);
    EXPECT_EQ(stored(levelId).moves, grid().levelData().noOfLines);
    EXPECT_EQ(state().levelNo, 4);
    EXPECT_EQ(prefs().getInt("LevelSinceIslands"), 1);
    EXPECT_FALSE(game().canTap("onBtnHintClick"));
}

// The count of new levels is committed with the result. A game killed before it wrote its settings finds the count
// again at the next start, and a level won before never counts twice.
TEST_F(HudTest, ANewLevelCountsTowardsIslandsOnceThoughTheSettingsWereNotWritten) {
    startAt(3);
    blank({NormalLevelCompletionScreen});
    win();
    ASSERT_EQ(prefs().getInt("LevelSinceIslands"), 1);
    // Puts the saved settings back to where they stood before the win, while the database keeps
    // the count it committed.
    prefs().setInt("LevelSinceIslands", 0);
    prefs().save();

    game().restart();
    game().awaitStartUp();
    EXPECT_EQ(prefs().getInt("LevelSinceIslands"), 1);
    blank({NormalLevelCompletionScreen});
    // Level 3 was won before and adds nothing, and level 4 is new, so the count goes from 1 to 2.
    for (const int levelNo : {3, 4}) {
        openLevel(levelNo);
        win();
    }
    EXPECT_EQ(prefs().getInt("LevelSinceIslands"), 2);
}

// A result that the database refuses is not shown as won: nothing is owed, counted or moved on, and the player is
// told. A retry books it once the database takes it, and pays what the completion screen then shows.
TEST_F(HudTest, AWinThatCannotBeStoredIsNotShownAsWonAndARetryBooksIt) {
    startAt(3);
    // A copy, as profile() refers to the live record that the win would change.
    const UserProfile before = profile();
    const int levelId = state().levelId;
    const auto islandCount = [] { return DatabaseManager::instance().storedCount("LevelSinceIslands"); };
    const auto islandCountBefore = islandCount();
    // Only one of the writes that make up a result is refused. The checks below show that the
    // others are taken back with it.
    refuseWrites("INSERT ON OwedCoins");
    win();
    game().untilText("Your result could not be saved.");
    // Used after the first refusal and again after a refused retry, so a retry may not leave
    // anything half booked either.
    const auto nothingBooked = [&](const char* when) {
        EXPECT_THAT(game().screens(), ElementsAre("ChoiceDialog")) << when;
        EXPECT_EQ(state().levelNo, 3) << when;
        EXPECT_EQ(profile().normalGameLevelsCompleted, before.normalGameLevelsCompleted) << when;
        EXPECT_EQ(profile().linesCount, before.linesCount) << when;
        EXPECT_NE(stored(levelId).status, GameLevelStatus::COMPLETED) << when;
        EXPECT_EQ(islandCount(), islandCountBefore) << when;
        EXPECT_FALSE(globals().IsAfLevelEventLogged(3)) << when << ": the settings wait for a booked end";
    };
    nothingBooked("refused");
    tap("Retry");
    game().wait(1s);
    EXPECT_TRUE(game().shows("Your result could not be saved."));
    nothingBooked("refused again");

    allowWrites();
    tap("Retry");
    game().untilScreen("NormalLevelCompletionScreen");
    EXPECT_EQ(stored(levelId).status, GameLevelStatus::COMPLETED);
    EXPECT_EQ(state().levelNo, 4);
    EXPECT_TRUE(globals().IsAfLevelEventLogged(3));
    tap("onBtnNextLevel");
    play("until text LEVEL 4 \n wait 1");
    // The coins are paid on the way to the next level, and once only, although the result was
    // offered for storing three times.
    EXPECT_EQ(profile().coins, before.coins + LevelEnd::LevelCoins);
    EXPECT_EQ(prefs().getInt("LevelSinceIslands"), 1);
}

TEST_F(HudTest, AWinThatCannotBeStoredIsGivenUpByHomeAndPaysNothingLater) {
    startAt(3);
    const int coins = profile().coins;
    // Here the level's own row is refused, where the test before refuses the coins owed.
    refuseWrites("UPDATE ON GameLevel");
    win();
    game().untilText("Your result could not be saved.");
    // Writes are let through again before leaving, so a result still waiting somewhere would now
    // succeed and show up in the checks.
    allowWrites();
    tap("Home");
    game().untilScene("Home");
    // The next start is when owed coins or a leftover count would be made good, so the profile is
    // checked after it.
    game().restart();
    game().awaitStartUp();
    game().wait(1s);
    EXPECT_EQ(profile().coins, coins);
    // Only levels 1 and 2, completed in the setup, may count.
    EXPECT_EQ(profile().normalGameLevelsCompleted, 2);
    EXPECT_TRUE(DatabaseManager::instance().allOwedCoins().empty());
    EXPECT_NE(DatabaseManager::instance().GetLevelByNo(3)->status, GameLevelStatus::COMPLETED);
}

TEST_F(HudTest, ASkipThatCannotBeStoredCostsNothingAndTheLevelGoesOn) {
    startAt(3);
    const int coins = profile().coins;
    // Past the skips that are explained first, so the tap skips at once without a question.
    prefs().setInt("LevelSkipCount", 5);
    // The day's copy for the cloud is due.
    prefs().deleteKey(CloudProfile::LastWriteKey);
    const auto cloudCoins = [] {
        const auto copy = platform::LocalPlatform::instance().localDocuments().read("UserProfile", profile().userId);
        // No copy at all reads as -1, which no purse here can equal.
        return copy.exists() ? copy.data->value("coins", -1) : -1;
    };
    const int cloudCoinsBefore = cloudCoins();
    refuseWrites("UPDATE ON GameLevel");
    tap("onBtnLevelSkipClick");
    game().untilText("The skip could not be saved, so it cost nothing.");
    EXPECT_EQ(profile().coins, coins);
    EXPECT_EQ(state().levelNo, 3);
    // Gives a copy sent too early the time to arrive before the two values are compared.
    game().wait(1s);
    EXPECT_EQ(cloudCoins(), cloudCoinsBefore) << "the cloud has no copy of a profile that was taken back";
    allowWrites();
    tap("onBtnOk");
    // Closing the message has to release the pause, or the player would go on with a clock that
    // stands.
    EXPECT_TRUE(clockRuns());

    tap("onBtnLevelSkipClick");
    game().untilText("LEVEL 4");
    EXPECT_EQ(profile().coins, coins - globals().levelSkipCost);
    EXPECT_EQ(DatabaseManager::instance().GetLevelByNo(3)->status, GameLevelStatus::COMPLETED);
    EXPECT_EQ(cloudCoins(), coins - globals().levelSkipCost) << "the day's copy follows the commit";
}

// The profile is stored with the end it belongs to: when it cannot be, neither the skip nor the win is kept, and
// the player is told as when the result itself is refused.
TEST_F(HudTest, AProfileThatCannotBeStoredKeepsTheSkipAndTheWinFromBeingBooked) {
    startAt(3);
    const int levelId = state().levelId;
    const int coins = profile().coins;
    const auto storedProfile = [] { return *DatabaseManager::instance().GetUserProfile(); };
    const int lines = storedProfile().linesCount;
    prefs().setInt("LevelSkipCount", 5);
    // A skip and a win both store the profile, so this one refusal serves for both halves of the
    // test.
    refuseWrites("INSERT ON UserProfile");
    tap("onBtnLevelSkipClick");
    game().untilText("The skip could not be saved, so it cost nothing.");
    tap("onBtnOk");
    EXPECT_EQ(profile().coins, coins);
    EXPECT_EQ(state().levelNo, 3);

    win();
    game().untilText("Your result could not be saved.");
    EXPECT_EQ(state().levelNo, 3);
    EXPECT_NE(stored(levelId).status, GameLevelStatus::COMPLETED);
    EXPECT_TRUE(DatabaseManager::instance().allOwedCoins().empty());
    allowWrites();
    tap("Retry");
    game().untilScreen("NormalLevelCompletionScreen");
    EXPECT_EQ(stored(levelId).status, GameLevelStatus::COMPLETED);
    // The lines are counted once, though the win was booked on the second attempt.
    EXPECT_EQ(storedProfile().linesCount, lines + grid().levelData().noOfLines);
    // The win's coins are still only owed while the completion screen is open, so the stored purse
    // has not changed.
    EXPECT_EQ(storedProfile().coins, coins);
}

TEST_F(HudTest, OnlyAPhoneWithMemoryToSpareThrowsConfetti) {
    startAt(3);
    blank({NormalLevelCompletionScreen});
    play("set device.android=true");
    // The limit itself belongs to the phones that celebrate: 3900 is too little and 4000 is
    // enough.
    for (const auto& [memory, celebrates] : {std::pair{3900, false}, {4000, true}}) {
        play(fmt::format("set device.memory={}", memory));
        openLevel(3);
        win();
        EXPECT_EQ(engine().canvas().find("winparticleEffect") != nullptr, celebrates) << memory;
        // The win is shown in the same way with or without confetti.
        EXPECT_TRUE(game().isOpen("NormalLevelCompletionScreen"));
    }
}

TEST_F(HudTest, TheConfettiFallsBeneathTheScreensThatFollowTheWin) {
    startAt(26);
    win();
    // Without a screen above the confetti the loop below would check nothing.
    ASSERT_TRUE(game().isOpen("DailyRewardManager"));
    const Node& confetti = *engine().canvas().find("winparticleEffect");
    for (const ScreenType type : ScreensManager::instance().openScreens()) {
        const Node& screen = ScreensManager::instance().screen(type)->node();
        // Sibling indices say what lies over what only between children of the same parent.
        ASSERT_EQ(screen.parent(), confetti.parent());
        EXPECT_LT(confetti.siblingIndex(), screen.siblingIndex()) << screenName(type);
    }
}

TEST_F(HudTest, AStageEndsOnlyTheFirstTimeAndTheDailyRewardIsOfferedOnce) {
    startAt(30);
    blank({NormalLevelCompletionScreen, DailyRewardManager, AdsPopup, ReviewUsScreen});
    editProfile([](UserProfile& player) { player.remainingHints = 2; });
    // Level 30 is won three times: the first win ends the stage, the second offers the daily
    // reward, and the third does neither.
    for (const auto& [endsStage, offersReward] : {std::pair{true, false}, {false, true}, {false, false}}) {
        win();
        if (offersReward) {
            EXPECT_FALSE(game().isOpen("NormalLevelCompletionScreen")) << "The rate prompt comes first";
        }
        if (game().isOpen("ReviewUsScreen")) {
            // The rate prompt holds back what follows, so it has to be answered before the
            // completion screen can be read.
            answer<ReviewUsScreenData>(ReviewUsScreen);
        }
        EXPECT_EQ(completion().isStageCompleted, endsStage);
        EXPECT_EQ(game().isOpen("DailyRewardManager"), offersReward);
        openLevel(30);
    }
    // Three wins of one level count as one new level.
    EXPECT_EQ(prefs().getInt("LevelSinceIslands"), 1);
}

TEST_F(HudTest, TheLastLevelOfAChallengeOrATournamentIsRewardedOverItsOwnScreen) {
    startAt(3);
    blank({DCstageCompletionScreen, DailyChallengeLevelCompletion, AdsPopup});
    for (const auto& [mode, screen, rewardType] :
         {std::tuple{GamePlayMode::DAILY_CHALLENGE, "DCstageCompletionScreen", RewardTypes::DAILYCHALLENGE},
          {GamePlayMode::TOURNAMENT, "DailyChallengeLevelCompletion", RewardTypes::TOURNAMENT}}) {
        openLevel(3);
        // Set after the level has opened, so that only the end of the level is played in this
        // mode.
        state().gamePlayMode = mode;
        const int coins = profile().coins;
        win();
        // front and back must not be called on an empty list.
        ASSERT_FALSE(game().screens().empty());
        EXPECT_EQ(game().screens().front(), screen);
        EXPECT_EQ(game().screens().back(), "InfoDialogSmall");
        // The reward keeps its amount in the field hints, yet it is paid here as coins.
        EXPECT_EQ(profile().coins - coins, AppManager::instance().getReward(rewardType).value().hints);
    }
}

TEST_F(HudTest, AHintIsPaidOnceDrawnAndThenCoolsDown) {
    // With neither coins nor hints, the first tap can only lead to the shop.
    startAt(3, 0);
    editProfile([](UserProfile& player) { player.remainingHints = 0; });
    play("tap onBtnHintClick \n until screen ShopManager");
    EXPECT_FALSE(clockRuns());
    // The coins arrive while the shop is open, and just enough of them for one hint.
    editProfile([](UserProfile& player) { player.coins = globals().hintCost; });
    game().back();
    EXPECT_TRUE(clockRuns());

    tap("onBtnHintClick");
    // The tap alone costs nothing yet. The price is taken within the next 2.8 seconds, when the
    // line has been drawn.
    EXPECT_EQ(profile().coins, globals().hintCost);
    game().wait(2.8s);
    EXPECT_EQ(profile().coins, 0);
    EXPECT_EQ(state().hintUsed, 1);
    EXPECT_GT(grid().board().getGridFillPercentage(), 0);
    // After 2.8 seconds the button is still locked although the hint is paid; 0.3 seconds later it
    // is free.
    EXPECT_FALSE(game().canTap("onBtnHintClick"));
    game().wait(0.3s);
    EXPECT_TRUE(game().canTap("onBtnHintClick"));
}

TEST_F(HudTest, AHintBoughtInTheShopIsSpentWithoutCoins) {
    start().complete(2);
    editProfile([](UserProfile& player) {
        player.remainingHints = 0;
        // The 40 coins left after buying one hint are too few for another, which the last step
        // needs to reach the shop.
        player.coins = globals().hintCost + 40;
    });
    openLevel(3);
    const int hintsUsed = profile().normalGameTotalHintsUsed;
    EXPECT_THAT(hintButtonTexts(), ElementsAre(std::to_string(globals().hintCost)));
    play("tap onBtnShopClick \n until screen ShopManager \n tap onListViewBtnClick:hint \n back \n wait 0.5");
    EXPECT_THAT(hintButtonTexts(), ElementsAre("1")) << "the held hint, and no price";

    tap("onBtnHintClick");
    game().wait(3.1s);
    // Read back from the database, so the spent hint is known to be stored and not just changed in
    // memory.
    const UserProfile stored = *DatabaseManager::instance().GetUserProfile();
    EXPECT_EQ(stored.coins, 40);
    EXPECT_EQ(stored.remainingHints, 0);
    EXPECT_EQ(stored.normalGameTotalHintsUsed, hintsUsed + 1);
    EXPECT_EQ(state().hintUsed, 1);
    EXPECT_GT(grid().board().getGridFillPercentage(), 0);
    EXPECT_THAT(hintButtonTexts(), ElementsAre(std::to_string(globals().hintCost)));

    play("tap onBtnHintClick \n until screen ShopManager");
    EXPECT_EQ(state().hintUsed, 1) << "with neither a hint nor the coins the shop opens";
}

TEST_F(HudTest, AHintWhoseLineCannotBeJoinedCostsNothing) {
    // A designed level may store a line that stops short of its partner.
    start().complete(2);
    const GameLevel level = stored(3);
    LevelSolution solution = parseSolution(level.levelSolution, parseLevel(level.levelDetail));
    // Cuts the first line down to two cells, so that it ends before its partner.
    solution.solution.front().points.resize(2);
    DatabaseManager::instance().SaveSolutionJson(level.id, solutionText(solution));
    editProfile([](UserProfile& player) { player.coins = globals().hintCost; });
    openLevel(3);

    tap("onBtnHintClick");
    game().wait(1s);
    EXPECT_TRUE(game().canTap("onBtnHintClick")) << "the button is free again at once";
    // Runs past the moment at which a drawn hint would have been charged.
    game().wait(2s);
    EXPECT_EQ(profile().coins, globals().hintCost);
}

TEST_F(HudTest, FiveSkipsAreExplainedAndASkipCarriesNoMovesOver) {
    startAt(3);
    win();
    const int lines = profile().linesCount;
    // Taken while the win's coins are still owed, so they appear as a gain in the sum at the end.
    const int coins = profile().coins;
    const int levelId = state().levelId;
    game().load("Game");
    game().untilBoardReady();

    prefs().setInt("LevelSkipCount", 3);
    // Answering No must leave the level in play; the next tap then asks again.
    play("tap onBtnLevelSkipClick \n wait 0.6 \n tap No");
    EXPECT_TRUE(clockRuns());
    play("tap onBtnLevelSkipClick \n wait 0.6 \n tap onBtnYesClick \n until text LEVEL 5");
    EXPECT_EQ(stored(levelId).status, GameLevelStatus::COMPLETED);
    // The skipped level gets no moves, and the lines of the win before it are not counted a second
    // time.
    EXPECT_EQ(stored(levelId).moves, 0);
    EXPECT_EQ(profile().linesCount, lines);

    tap("onBtnLevelSkipClick");
    game().untilText("LEVEL 6");
    // The win's coins, which loading the scene left unpaid, come with the next level's end.
    EXPECT_EQ(profile().coins, coins + LevelEnd::LevelCoins - 2 * globals().levelSkipCost);
    EXPECT_THAT(game().screens(), IsEmpty());
}

TEST_F(HudTest, SkippingTheLastLevelLeadsHome) {
    startAt(Constants::MaxNormalGameLevelNo);
    const int levelId = state().levelId;
    // A count high enough for the skip to go ahead without being explained.
    prefs().setInt("LevelSkipCount", 5);
    tap("onBtnLevelSkipClick");
    game().untilScene("Home");
    EXPECT_EQ(stored(levelId).status, GameLevelStatus::COMPLETED);
}

TEST_F(HudTest, ALevelThatCannotBeReadSaysSoOffersTheWayBackAndChargesNothing) {
    start().complete(4);
    editProfile([](UserProfile& player) { player.coins = 1000; });
    // The stored level breaks off after "height", so it cannot be parsed. The tip is written along
    // with it, to see that it stays hidden.
    DatabaseManager::instance().dbConn().execute(
        "UPDATE GameLevel SET levelDetail = ?, levelMsg = 'Fill every cell to finish' WHERE levelNo = 5",
        {R"({"width": 3, "height": )"});
    const UserProfile before = profile();
    prefs().setInt("LevelSkipCount", 5);
    game().level(5);
    game().untilText("This level cannot be played.");
    game().wait(1s);
    // The level's own tip would cover the message and speak of a board that is not there.
    EXPECT_FALSE(game().shows("Fill every cell to finish"));
    // With no board there is nothing to skip, hint at or reset, so none of these may be tapped and
    // cost something.
    for (const char* paid : {"onBtnLevelSkipClick", "onBtnHintClick", "onBtnResetClick", "onBtnVideoAdClick"}) {
        EXPECT_FALSE(game().canTap(paid)) << paid;
    }

    tap("onBtnBackGameClick");
    tap("OnBtnHomeClick");
    game().untilScene("Home");
    EXPECT_EQ(profile().coins, before.coins);
    EXPECT_EQ(profile().lives, before.lives);
    EXPECT_EQ(profile().normalGameLevelsCompleted, 4);
    EXPECT_NE(DatabaseManager::instance().GetLevelByNo(5)->status, GameLevelStatus::COMPLETED);
}

TEST_F(HudTest, TheClockRunsAgainAfterAScreenThatWasOpenInTheBackground) {
    startAt(3);
    // Coming back from the background must not start the clock while the settings still cover the
    // board.
    play("tap onBtnSettingsClick \n wait 1 \n background 5");
    EXPECT_FALSE(clockRuns());
    game().back();
    EXPECT_TRUE(clockRuns());

    play("back \n wait 0.6 \n background 5");
    EXPECT_FALSE(clockRuns());
    tap("Resume");
    EXPECT_TRUE(clockRuns());
    // The game spent twice 5 seconds in the background, so a time under 5 shows that they were not
    // counted.
    EXPECT_LT(grid().time(), 5);
}

TEST_F(HudTest, AnAdBreakEndsWithItsScreenEvenWithoutAnAd) {
    awaitAdBreak();
    // The break opens when a line is finished, not at the moment it falls due.
    game().stroke(solutionLine(0), 0.03s);
    EXPECT_TRUE(game().isOpen("AdBreakScreen"));
    EXPECT_TRUE(hud().isGamePaused());
    play("wait 0.5 \n back");
    EXPECT_TRUE(clockRuns());
    // No ad was seen, so the level does not count as one that has shown its ad.
    EXPECT_FALSE(AdsManager::instance().adBreakIntShownThisLevel);
    // The break is used up even so, and the next line must not open it again.
    game().stroke(solutionLine(1), 0.03s);
    EXPECT_THAT(game().screens(), IsEmpty());
}

TEST_F(HudTest, TheLineThatWinsOpensNoAdBreak) {
    allowAdBreaks();
    const auto lines = parseSolution(state().levelSolution, grid().levelData()).solution.size();
    // Draws all lines but the last. Written as line + 1 < lines because the count is unsigned and
    // lines - 1 would wrap around at zero.
    for (std::size_t line = 0; line + 1 < lines; ++line) {
        game().stroke(solutionLine(static_cast<int>(line)), 0.03s);
    }
    // The break has to be due before the last stroke, or its absence afterwards would prove
    // nothing.
    game().until([] { return hud().isAdBreakDue(); }, "an ad break");
    game().stroke(solutionLine(static_cast<int>(lines - 1)), 0.03s);
    EXPECT_FALSE(game().isOpen("AdBreakScreen"));
    EXPECT_FALSE(hud().isAdBreakDue());
    game().until([] { return grid().isGameCompleted(); }, "the win");
}

TEST_F(HudTest, TheClockStandsWhileAnAdOutlastsTheBreaksScreen) {
    awaitAdBreak();
    // From here on an ad stays open until it is closed by hand.
    game().watchAds(false);
    game().stroke(solutionLine(0), 0.03s);
    game().wait(4s);
    EXPECT_THAT(game().screens(), IsEmpty());
    // The break's own screen has gone by now, so the ad alone must be holding the clock.
    EXPECT_FALSE(clockRuns());
    tap("closeAd");
    EXPECT_TRUE(clockRuns());
    EXPECT_TRUE(AdsManager::instance().adBreakIntShownThisLevel);

    // The board opened again starts a level during which no ad break has shown, so that its end may show one.
    game().load("Game");
    game().untilBoardReady();
    EXPECT_FALSE(AdsManager::instance().adBreakIntShownThisLevel);
}

TEST_F(HudTest, OnlyTheFirstShareIsPaid) {
    startAt(3, 0);
    const int reward = AppManager::instance().getReward(RewardTypes::FBSHARE).value().hints;
    for (int share = 0; share < 2; ++share) {
        hud().firstNativeShare();
        game().wait(1.6s);
        // The purse starts empty and holds one reward after either share, so the second added
        // nothing.
        EXPECT_EQ(profile().coins, reward);
    }
    EXPECT_TRUE(Picture::fromFile(dataDir() / "shareImage.jpg"));
}

TEST_F(HudTest, TheDailyBestScorersCallThePlayerYouAndWakeWhoeverWaits) {
    startAt(3);
    std::vector<LeaderBoard> rows(2);
    rows[0].userId = "rival";
    rows[0].firstName = "Ada";
    rows[1].userId = profile().userId;
    int answers = 0;
    // Counts how often the waiting completion is woken.
    hud().levelCompletionMethod = {hud(), [&] { ++answers; }};

    // A failed answer drops its rows but still ends the waiting, since the completion would
    // otherwise hang on it.
    hud().getDailyLeaderBoardCallback(Status::NO, rows);
    EXPECT_FALSE(hud().isBestScorerRespPending);
    EXPECT_THAT(hud().weeklyBestScorer, IsEmpty());
    hud().getDailyLeaderBoardCallback(Constants::Success, rows);
    ASSERT_EQ(hud().weeklyBestScorer.size(), 2U);
    EXPECT_EQ(hud().weeklyBestScorer[0].firstName, "Ada");
    EXPECT_EQ(hud().weeklyBestScorer[1].firstName, "You");
    // One call for the failure and one for the success.
    EXPECT_EQ(answers, 2);
}

TEST_F(HudTest, TheLargestBoardKeepsClearOfBothBars) {
    start();
    openLevel(4399);
    ASSERT_EQ(grid().levelData().height, 12);
    for (const std::string size : {"540x960", "540x1200", "720x960"}) {
        play("size " + size + " \n wait 0.1");
        const Rect board = grid().view().node().worldRect();
        // World y grows upwards: the first gap lies between the board's top and the banner, the
        // second between its bottom and the strip.
        EXPECT_GE(hud().bars().topBanner->worldRect().y - board.max().y, kit::Margin) << size;
        EXPECT_GE(board.y - hud().bars().bottomStrip->worldRect().max().y, kit::Margin) << size;
    }
}

TEST_F(HudTest, TheLevelTestWalksOnForFreeAndLeavesACapture) {
    startAt(3, 0);
    uiGlobals().testLevels = true;
    // The test mode takes effect when the scene loads; level 3 then gives way to level 4 without a
    // tap.
    game().load("Game");
    game().untilText("LEVEL 4");
    // Walking on this way neither pays nor charges.
    EXPECT_EQ(profile().coins, 0);
    // The capture carries the number of the level that was just left.
    EXPECT_EQ(Picture::fromBytes(readFile(dataDir() / "screenshot_3.png").value()).size(), (Vec2{540, 807}));
}

TEST_F(HudTest, TheTappingHandAndTheRollingCounterRunToTheirEnds) {
    startAt(3);
    auto& counter = engine().canvas().addChild().stretch().add<HintsAnimationManager>();
    auto& tapper = engine().canvas().spawn<HandDemoManager>("tapper");
    int loops = 0;
    tapper.TargetUIObject = counter.node().find("onBtnHintsClick");
    tapper.startHandAnim(1, {tapper, [&](int count) { loops = count; }});
    // The counter starts at 7 and adds 40, so it has to end at 47.
    counter.startHintsAnimation(7, 40);

    game().wait(2s);
    EXPECT_TRUE(tapper.node().find("hand")->active());
    // Buttons take no taps while the animations run, and they must be given back when these end.
    EXPECT_FALSE(game().canTap("onBtnBackGameClick"));
    game().wait(2.4s);
    // Started with 1, the hand reports 2 to its callback at the end and hides itself.
    EXPECT_EQ(loops, 2);
    EXPECT_FALSE(tapper.node().find("hand")->active());
    EXPECT_TRUE(game().shows("47"));
    EXPECT_TRUE(game().canTap("onBtnBackGameClick"));
}

}  // namespace
}  // namespace pellow::test
