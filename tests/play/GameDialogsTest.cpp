/*
 * Opens the dialogs that lie over a level, taps their buttons and checks what reaches the profile,
 * the prefs, the database and the globals. A test first starts a level, then gets to a dialog
 * through the game's own buttons or pushes it with open. Dialogs that give an answer report it
 * through an onPop callback, which the tests collect in a list, so that a missing or a doubled
 * answer shows as well as a wrong one. Pauses between the steps let a screen open or close before
 * the next tap.
 */
#include "engine/widgets/Text.h"
#include "model/records/Challenges.h"
#include "platform/Prefs.h"
#include "play/GameTest.h"
#include "services/ads/AdsManager.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"
#include "store/Tables.h"
#include "ui/game/LeaveLevel.h"
#include "ui/game/dialogs/BalanceBanner.h"
#include "ui/shell/records/Ads.h"
#include "ui/shell/records/Game.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ScreenType;

class GameDialogsTest : public GameTest {
protected:
    // Returns only once a rewarded video is ready, so a test that taps a video button does not
    // depend on how fast the ad loads.
    void startWithVideo(int coins) {
        startAt(3, coins);
        game().until([] { return AdsManager::instance().isRewardedVideoAvailable(); }, "a video");
    }
    // Waits for the status screen to open and then to close without touching it, so the video is
    // watched to its end.
    void watchVideo() {
        play("tap onBtnVideoAdClick \n until screen VideoAdStatusBack");
        game().until([] { return !isScreenOpen(VideoAdStatusBack); }, "the video's end");
    }
    void leaveShop() { play("until screen ShopManager \n wait 0.6 \n back \n wait 0.6"); }
    // The data travels as std::any, so the compiler does not check that it fits the type. Each
    // screen has to be given its own struct, as OutOfMovesScreen is given OutOfMovesScreenData.
    void open(ScreenType type, std::any data) {
        pushScreen(type, std::move(data));
        game().wait(0.6s);
    }

    // Stores the challenge and sets its id and the play mode before the scene loads, so that the
    // board starts as a challenge. The id "today" ties the state to the row that challengeStatus
    // reads back.
    void startChallenge() {
        DailyChallengeDef challenge;
        challenge.challengeId = state().challengeId = "today";
        challenge.status = DailyChallengeStatus::INPROGRESS;
        DatabaseManager::instance().dbConn().insert(challenge);
        state().gamePlayMode = GamePlayMode::DAILY_CHALLENGE;
        game().load("Game");
        game().untilBoardReady();
    }
    static int challengeStatus() {
        return DatabaseManager::instance().GetDailyChallengeById_Firestore("today").value().status;
    }

    // Handed over with each onPop callback. As a member of the fixture it lives through the whole
    // test body, and so through every dialog opened there.
    Owner opener_;
};

TEST_F(GameDialogsTest, ThePauseMenuStoresItsSwitchesAndLeadsHome) {
    startAt(3);
    play("tap onBtnBackGameClick \n wait 0.6 \n tap onBtnColorBlindClick \n tap onBtnSoundClick");
    EXPECT_EQ(prefs().getInt("colorBlind"), 1);
    EXPECT_TRUE(globals().gameSettings.colorBlind);
    // The default of 1 makes a switch that was never stored fail here: only a written 0 passes.
    EXPECT_EQ(prefs().getInt("sounds", 1), 0);
    EXPECT_FALSE(game().canTap("onBtnExitClick"));
    EXPECT_TRUE(globals().blockInterstitialAds);
    play("tap OnBtnHomeClick \n until scene Home");
}

TEST_F(GameDialogsTest, ADailyChallengeAsksBeforeItIsGivenUp) {
    startAt(3);
    startChallenge();
    EXPECT_FALSE(game().canTap("onBtnResetClick"));
    EXPECT_FALSE(game().canTap("onBtnLevelSkipClick"));
    // Answering No has to lead back to the pause menu with the challenge still in progress; only
    // the Yes further down abandons it.
    play("back \n wait 0.6 \n tap OnBtnHomeClick \n until screen ChoiceDialog \n tap No");
    EXPECT_THAT(game().screens(), ElementsAre("PauseScreen"));
    EXPECT_EQ(challengeStatus(), DailyChallengeStatus::INPROGRESS);

    play("tap onBtnExitClick \n until screen ChoiceDialog \n tap Yes");
    EXPECT_EQ(challengeStatus(), DailyChallengeStatus::ABANDONED);
    EXPECT_EQ(globals().nextScene, "DailyChallenges");
}

TEST_F(GameDialogsTest, ClosingTheProfileAlsoEndsThePause) {
    startAt(3);
    // A single back closes the profile and the pause menu beneath it, so no screen is left and the
    // clock runs again.
    play("back \n wait 0.6 \n tap onBtnProfileClick \n until screen Profile \n wait 0.6 \n back");
    EXPECT_TRUE(clockRuns());
    EXPECT_THAT(game().screens(), IsEmpty());
}

TEST_F(GameDialogsTest, TheFillNoticeHasOnlyOkAndTheMenuResetsTheBoard) {
    startAt(3);
    hud().showGridFillMessage();
    game().wait(0.6s);
    EXPECT_TRUE(game().shows("Fill all boxes to complete the level"));
    EXPECT_FALSE(game().canTap("Exit"));
    tap("Ok");
    EXPECT_TRUE(clockRuns());

    // Draws a line first, since a fill of 0 after the reset would prove nothing on an empty board.
    game().stroke(solutionLine(0), 0.03s);
    open(GameInfoDialog, GameInfoDialogData{});
    tap("Reset");
    EXPECT_EQ(grid().board().getGridFillPercentage(), 0);
    EXPECT_THAT(game().screens(), IsEmpty());
}

TEST_F(GameDialogsTest, EachPlayModeHasItsOwnWayOut) {
    using namespace GamePlayMode;
    // Each row gives the state on leaving and the scene expected next. A daily challenge, for
    // example, leads to Levels when it was played and to DailyChallenges when it was abandoned,
    // and a normal game without a level leads Home. The last row's mode 0 matches no way out, so
    // no scene is set.
    const struct {
        int mode;
        bool hasLevel;
        bool isAbandoned;
        const char* scene;
        int designerScreen = 0;
    } ways[] = {
        {NORMAL, true, false, "Game"},
        {NORMAL, false, false, "Home"},
        {FRIEND_CHALLENGE, true, true, "FriendChallenges"},
        {DAILY_CHALLENGE, true, false, "Levels"},
        {DAILY_CHALLENGE, true, true, "DailyChallenges"},
        {FRIEND_DESIGNED_LEVELS, true, false, "Levels"},
        {FRIEND_DESIGNED_LEVELS, false, false, "LevelDesigner", 14},
        {TEST_DESIGNED_LEVELS, true, false, "LevelDesigner", 12},
        {OWN_DESIGNED_LEVELS, true, false, "LevelDesigner", 16},
        {TOURNAMENT, false, false, "Tournament"},
        {0, true, false, ""},
    };
    startAt(3);
    for (const auto& way : ways) {
        // Cleared in each round, or a row could pass or fail on the scene of the one before: the
        // last row expects none and would still find Tournament.
        globals().nextScene.clear();
        globals().uiTarget = {};
        state().gamePlayMode = way.mode;
        state().levelDetail = way.hasLevel ? "{}" : "";
        exitFromGameScreen(way.isAbandoned);
        EXPECT_EQ(globals().nextScene, way.scene) << way.mode;
        EXPECT_EQ(globals().uiTarget.screen, way.designerScreen) << way.mode;
    }
}

TEST_F(GameDialogsTest, ASkipThatCannotBePaidLeadsThroughTheShop) {
    // 240 coins fall short of the cost of 250, so the first Yes opens the shop and gives no
    // answer. With 290 the second Yes answers true, once, and the balance stays at 290 because
    // this dialog takes nothing itself.
    startWithVideo(240);
    std::vector<bool> answers;
    open(SkipLevelInfoScreen,
         SkipLevelInfoScreenData{.cost = 250, .onPop = {opener_, [&](bool yes) { answers.push_back(yes); }}});
    tap("onBtnYesClick");
    editProfile([](UserProfile& player) { player.coins = 290; });
    leaveShop();
    EXPECT_TRUE(game().shows("290"));
    tap("onBtnYesClick");
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(profile().coins, 290) << "The opener takes the coins";
}

// The three answers come in order: 10 for the moves bought with all 20 coins, 0 for the dialog
// left by back, and true, stored as 1, for the time. With no coins left, buying time leads to the
// shop, and the video broken off first adds no answer.
TEST_F(GameDialogsTest, MovesAndTimeAreSoldForCoinsOrAWholeVideo) {
    startWithVideo(20);
    std::vector<int> answers;
    const auto note = [&](int added) { answers.push_back(added); };
    open(OutOfMovesScreen, OutOfMovesScreenData{.onPop = {opener_, note}});
    tap("onBtnBuyMovesClick");
    EXPECT_EQ(profile().coins, 0);
    open(OutOfMovesScreen, OutOfMovesScreenData{.onPop = {opener_, note}});
    game().back();

    open(OutOfTimeScreen, OutOfTimeScreenData{.onPop = {opener_, note}});
    tap("onBtnBuyTimeExtendClick");
    leaveShop();
    blank({VideoAdStatusBack});
    for (const bool watched : {false, true}) {
        tap("onBtnVideoAdClick");
        answer<VideoAdStatusBackData>(VideoAdStatusBack, watched);
    }
    EXPECT_THAT(answers, ElementsAre(10, 0, true));
}

// One hint is bought and one is earned by a video: 998 + 1 + 1 = 1000. Only the first costs coins,
// 50 - 30 = 20.
TEST_F(GameDialogsTest, PowerupsCanBeBoughtOneAfterAnother) {
    startWithVideo(50);
    editProfile([](UserProfile& player) { player.remainingHints = 998; });
    open(PowerupBuyScreen, PowerupBuyScreenData{.isHint = true, .cost = 30});
    play("tap onBtnBuyPowerUpClick \n wait 0.5");
    watchVideo();
    // The hint button beneath shows the same count.
    const Node& held = *engine().canvas().find("powerUpUpdate");
    game().until([&] { return held.getInChildren<Text>()->text() == "1000"; }, "the new count");
    EXPECT_EQ(profile().coins, 20);
    EXPECT_EQ(held.width(), 99);
}

TEST_F(GameDialogsTest, ADialogsBalanceCoversTheHudsWhereverTheBannerIs) {
    startAt(3);
    play("size 540x1200 \n open OutOfTimeScreen \n wait 0.6");
    // Compares places in world coordinates, since the dialog's counter and the one beneath it have
    // different parents. One unit of difference is allowed for rounding.
    const Rect own = engine().canvas().getInChildren<BalanceBanner>()->counter().node().worldRect();
    const Rect dimmed = engine().canvas().find("onBtnShopClick")->worldRect();
    EXPECT_NEAR(own.y, dimmed.y, 1);
    EXPECT_NEAR(own.x, dimmed.x, 1);
}

TEST_F(GameDialogsTest, LivesComeBackOrAreBought) {
    startWithVideo(80);
    editProfile([](UserProfile& player) { player.lives = 0; });
    AppManager::instance().addUserLifeAndUpdateDT(0);
    open(NoMoreLifeScreen, NoMoreLifeScreenData{});
    EXPECT_TRUE(game().shows("No More Lives"));
    // Sets the start of the wait 9 minutes 58 seconds back, so the life is due in 2 seconds. The
    // 2.5 seconds that follow bring it, and the dialog closes by itself.
    prefs().setDate("LifeUnlockTime", DateTime::now() - (10min - 2s));
    game().wait(2.5s);
    EXPECT_EQ(profile().lives, 1);
    EXPECT_THAT(game().screens(), IsEmpty());

    open(LifeBuyScreen, LifeBuyScreenData{});
    play("tap OnBtnBuyLife \n back");
    // A countdown still running would have moved within the 1.5 seconds, so an equal value shows
    // that it stands still after the purchase.
    const TimeSpan countdown = globals().lifeUnlockTime;
    game().wait(1.5s);
    EXPECT_EQ(globals().lifeUnlockTime, countdown);

    open(NoMoreLifeScreen, NoMoreLifeScreenData{});
    tap("OnBtnBuyLife");
    EXPECT_EQ(profile().lives, 5);
    EXPECT_EQ(profile().coins, 0);
    EXPECT_TRUE(game().shows("Full"));
    EXPECT_FALSE(game().canTap("onBtnVideoAdClick"));
}

}  // namespace
}  // namespace pellow::test
