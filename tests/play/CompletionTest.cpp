#include "base/Numbers.h"
#include "base/Strings.h"
#include "drive/Gallery.h"
#include "drive/Sight.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Text.h"
#include "model/Globals.h"
#include "model/records/Designer.h"
#include "model/records/Rewards.h"
#include "platform/Prefs.h"
#include "platform/SignIn.h"
#include "play/PlayTest.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/levels/LevelEnd.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"
#include "ui/completion/BonusCoinAnimator.h"
#include "ui/completion/CompletionScreenIOSLayout.h"
#include "ui/completion/FreeNotiAnimation.h"
#include "ui/completion/LevelCompletion.h"
#include "ui/completion/RankPanel.h"
#include "ui/completion/Routes.h"
#include "ui/kit/Gauges.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Ads.h"
#include "ui/shell/records/Completion.h"

namespace pellow::test {
namespace {

using ::testing::ElementsAre;

/// Stands in for the video screen, so that a test decides what it answers.
class ScriptedVideo : public Screen<VideoAdData> {
public:
    static void answer(bool earned) {
        auto& video = dynamic_cast<ScriptedVideo&>(*ScreensManager::instance().screen(ScreenType::VideoAd));
        video.onPop_(earned);
        video.close();
    }

private:
    void build() override {}
    void Init(const VideoAdData& data) override { onPop_ = data.onPop; }

    Callback<bool> onPop_;
};

class CompletionTest : public PlayTest {
protected:
    static int storedCoins() { return DatabaseManager::instance().GetUserProfile()->coins; }
    static int stageReward() { return AppManager::instance().getReward(RewardTypes::STAGE).value().hints; }
    static GameState& state() { return *globals().currentGameState; }

    /// A board with videos ready, over which a test opens its screen.
    void startOnBoard(std::vector<std::string> settings = {}) {
        start("player", std::move(settings)).complete(2);
        openLevel(3);
        game().until([] { return AdsManager::instance().isRewardedVideoAvailable(); }, "a video");
        coinsBefore_ = storedCoins();
    }
    int coinsWon() const { return storedCoins() - coinsBefore_; }

    static void scriptVideos() { ScreenRegistry::instance().add<ScriptedVideo>(ScreenType::VideoAd); }

    /// A screen pays only what a level's end has booked, so one that a test opens by itself needs the booking too.
    static void oweFor(std::string_view screen) {
        const bool isStage = screen == "StageCompletion";
        DatabaseManager::instance().oweCoins(
            {std::string(isStage ? LevelEnd::StageCoinsSource : LevelEnd::LevelCoinsSource),
             isStage ? stageReward() : LevelEnd::LevelCoins, 3});
    }
    void open(const std::string& screen) {
        oweFor(screen);
        game().open(screen);
    }
    /// Where each part is drawn on the screen as it shows now, in units of the canvas measured down from the top of the
    /// window: an empty rectangle for a part that is not shown.
    static std::function<Rect(std::string_view)> drawnParts() {
        return [seen = seenNodes(), scale = engine().viewport().scaleFactor()](std::string_view name) {
            const auto found = std::ranges::find(seen, name, &SeenNode::name);
            if (found == seen.end()) {
                return Rect{};
            }
            const Rect pixels = found->pixelRect();
            return Rect{pixels.x / scale, pixels.y / scale, pixels.width / scale, pixels.height / scale};
        };
    }

    /// Opens a screen as if level 3 of this play mode had been solved.
    static void finish(ScreenType screen, int mode, bool hasNext, std::vector<LeaderBoard> topScorer = {}) {
        state().gamePlayMode = mode;
        if (!hasNext) {
            state().levelDetail.clear();
        }
        oweFor("");
        const LevelStats stats{.levelId = 3, .levelNo = 3, .score = 999'935, .time = 65, .gamePlayMode = mode};
        pushScreen(screen, LevelCompletionData{.levelstats = stats,
                                               .topScorer = std::move(topScorer),
                                               .next = hasNext ? std::optional(choiceOf(state())) : std::nullopt});
    }

    /// Taps the first button, and then all of them in turn, a frame apart.
    void hammer(const std::vector<std::string>& buttons) {
        game().untilTappable(buttons.front());
        const Node& screens = ScreensManager::instance().node();
        std::vector<Vec2> places;
        for (const std::string& name : buttons) {
            places.push_back(engine().viewport().toPixel(screens.find(name)->worldPosition()));
        }
        const Weak<Node> first = screens.find(buttons.front());
        for (std::size_t i = 0; i < 12 && first; ++i) {
            game().tapAt(places[i % places.size()]);
        }
    }

    /// Leaves the prompts that a level's end may bring over the completion screen.
    void untilCompletionScreen() {
        game().until(
            [&] {
                const auto open = game().screens();
                if (!open.empty() && open.back() != "NormalLevelCompletionScreen") {
                    game().back();
                }
                game().wait(0.2s);
                return !open.empty() && open.back() == "NormalLevelCompletionScreen";
            },
            "the completion screen");
    }

    /// Waits for the scene to be replaced, and answers the name of the one that was asked for.
    std::string destination() {
        game().until([] { return engine().sceneChangePending() || engine().sceneName() == "Empty"; }, "a scene change");
        return globals().nextScene;
    }

    /// Gets from a solved board to the next one as a player in a hurry does.
    void goOn() {
        const Weak<ScreensManager> scene = ScreensManager::instance();
        game().until(
            [&] {
                const auto open = game().screens();
                for (const char* button : {"onBtnNextLevel", "OnBtnClaim", "OnNextUnlockBtnClick", "OnNextBtnClick"}) {
                    if (scene && game().canTap(button)) {
                        game().tap(button);
                    }
                }
                if (scene && !open.empty() && !contains(open.back(), "Completion") &&
                    !open.back().starts_with("Meta")) {
                    game().back();
                }
                game().wait(0.2s);
                return !scene;
            },
            "the level after " + std::to_string(state().levelNo));
    }

    /// How far above the banner, in window pixels (two units each), the lowest of the nodes that `last` picks ends. A
    /// screen where `last` picks nothing gives no gap at all.
    template <class Pick>
    static float gapAboveBanner(Pick last) {
        float lowest = 0;
        float bannerTop = 0;
        for (const SeenNode& seen : seenNodes()) {
            if (last(seen)) {
                lowest = std::max(lowest, seen.pixelRect().max().y);
            } else if (seen.name() == "Banner") {
                bannerTop = seen.pixelRect().y;
            }
        }
        return lowest > 0 ? bannerTop - lowest : 0;
    }

    int coinsBefore_ = 0;
};

TEST_F(CompletionTest, AFreshInstallPlaysThroughTheFirstStage) {
    start().untilScene("Game");
    coinsBefore_ = storedCoins();
    for (int level = 1; level <= 31; ++level) {
        game().untilBoardReady();
        ASSERT_EQ(state().levelNo, level);
        game().solve(0.1s);  // Any faster, and the stage would be too quick to count as cleared.
        goOn();
        ASSERT_EQ(coinsWon(), 5 * level + (level >= 30 ? stageReward() : 0)) << level;
    }

    game().restart();
    game().awaitStartUp();
    DatabaseManager& db = DatabaseManager::instance();
    EXPECT_GT(stageReward(), 0);
    EXPECT_EQ(coinsWon(), 31 * 5 + stageReward());
    EXPECT_EQ(db.GetUserProfile()->normalGameLevelsCompleted, 31);
    EXPECT_EQ(db.GetStageByStageId("stage-1")->isCompleted, Status::YES);
    for (int level = 1; level <= 31; ++level) {
        const GameLevel row = db.GetLevelByNo(level).value();
        EXPECT_EQ(row.status, GameLevelStatus::COMPLETED) << level;
        EXPECT_EQ(row.score, Constants::SuperScore - row.time) << level;
    }
}

TEST_F(CompletionTest, EachPayingButtonPaysOnceHoweverFastItIsTapped) {
    startOnBoard();
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"NormalLevelCompletionScreen", {"onBtnNextLevel", "onBtnVideoAdClick", "onBtnHome"}},
        {"DailyChallengeLevelCompletion", {"onBtnNextLevel", "onBtnVideoAdClick"}},
        {"StageCompletion", {"OnBtnClaim", "OnBtnClaimDouble"}},
        {"NormalLevelCompletionScreen", {"onBtnHome", "onBtnNextLevel"}},
    };
    for (const auto& [screen, buttons] : cases) {
        coinsBefore_ = storedCoins();
        open(screen);
        hammer(buttons);
        game().wait(3s);
        EXPECT_FALSE(game().isOpen(screen));
        EXPECT_EQ(coinsWon(), buttons.front() == "OnBtnClaim" ? stageReward() : 5) << screen << buttons.front();
    }
}

TEST_F(CompletionTest, EveryWayOffACompletionScreenPaysWhatItShowedOnce) {
    struct Case {
        int levelNo;
        const char* leave;
        bool withStage;
    };
    const Case cases[] = {{27, "tap onBtnNextLevel", false},
                          {28, "tap onBtnHome", false},
                          {29, "back", false},
                          {30, "restart", true},
                          {31, "load Home", false}};
    start().complete(26);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.leave);
        coinsBefore_ = storedCoins();
        openLevel(test.levelNo);
        game().solve();
        untilCompletionScreen();
        play(std::string("until tappable onBtnNextLevel\n") + test.leave + "\n wait 3\n restart");
        game().awaitStartUp();
        EXPECT_EQ(coinsWon(), LevelEnd::LevelCoins + (test.withStage ? stageReward() : 0));
        EXPECT_TRUE(DatabaseManager::instance().allOwedCoins().empty());
        EXPECT_EQ(DatabaseManager::instance().GetLevelByNo(test.levelNo)->status, GameLevelStatus::COMPLETED);
    }
}

// Leaving the stage's last level without Next leaves out the stage's screen, so whatever pays its reward later says so.
TEST_F(CompletionTest, AStagesRewardPaidWithoutItsScreenIsToldOfOnceWhenItIsPaid) {
    struct Case {
        const char* player;
        const char* leave;
        bool paidAtStart;
    };
    for (const Case& test : {Case{"home", "tap onBtnHome", true}, Case{"back", "back", false}}) {
        SCOPED_TRACE(test.leave);
        start(test.player).complete(29);
        const std::string notice = fmt::format("Stage 1 reward: +{} coins", stageReward());
        coinsBefore_ = storedCoins();
        openLevel(30);
        game().solve();
        untilCompletionScreen();
        play(std::string("until tappable onBtnNextLevel\n") + test.leave + "\n wait 3");
        EXPECT_EQ(coinsWon(), LevelEnd::LevelCoins);
        if (test.paidAtStart) {
            play("restart\n until scene Home\n wait 0.6");
        } else {
            openLevel(31);
            game().solve();
            game().wait(0.6s);
        }
        EXPECT_TRUE(game().shows(notice));
        EXPECT_EQ(coinsWon(), stageReward() + LevelEnd::LevelCoins);
        play("wait 5\n restart\n until scene Home\n wait 0.6");
        EXPECT_FALSE(game().shows(notice));
    }
}

// Next still opens the stage's screen, which shows the reward where it is paid; nothing tells of it a second time.
TEST_F(CompletionTest, NextAfterAStagesLastLevelShowsItsRewardOnItsScreenAlone) {
    start("next").complete(29);
    const std::string notice = fmt::format("Stage 1 reward: +{} coins", stageReward());
    coinsBefore_ = storedCoins();
    openLevel(30);
    game().solve();
    untilCompletionScreen();
    bool told = false;
    game().until(
        [&] {
            told = told || game().shows(notice);
            for (const char* button : {"onBtnNextLevel", "OnNextUnlockBtnClick", "OnNextBtnClick"}) {
                if (game().canTap(button)) {
                    game().tap(button);
                }
            }
            game().wait(0.2s);
            return game().canTap("OnBtnClaim");
        },
        "the stage's screen");
    EXPECT_FALSE(told || game().shows(notice));
    tap("OnBtnClaim");
    game().until([&] { return !game().isOpen("StageCompletion"); }, "the claim");
    EXPECT_EQ(coinsWon(), stageReward() + LevelEnd::LevelCoins);
    game().untilScene("Game");
    game().untilBoardReady();
    game().solve();
    game().wait(0.6s);
    EXPECT_FALSE(game().shows(notice));
    play("restart\n until scene Home\n wait 0.6");
    EXPECT_FALSE(game().shows(notice));
    EXPECT_EQ(coinsWon(), stageReward() + 2 * LevelEnd::LevelCoins);
}

TEST_F(CompletionTest, TheChallengesAndTheStagesScreensPayWhatTheyShowedHoweverTheyAreLeft) {
    struct Case {
        const char* screen;
        const char* leave;
        bool isStage;
    };
    startOnBoard();
    for (const Case& test :
         {Case{"DailyChallengeLevelCompletion", "back", false}, Case{"DailyChallengeLevelCompletion", "restart", false},
          Case{"StageCompletion", "restart", true}}) {
        SCOPED_TRACE(std::string(test.screen) + " " + test.leave);
        openLevel(3);
        coinsBefore_ = storedCoins();
        open(test.screen);
        play(std::string("wait 3\n") + test.leave + "\n wait 1\n restart");
        game().awaitStartUp();
        EXPECT_EQ(coinsWon(), test.isStage ? stageReward() : LevelEnd::LevelCoins);
    }
}

TEST_F(CompletionTest, TheStagesScreenShowsAndPaysWhatWasBookedThoughTheRewardHasChangedSince) {
    startOnBoard();
    const int booked = stageReward() + 7;
    DatabaseManager::instance().oweCoins({std::string(LevelEnd::StageCoinsSource), booked, 30});
    game().open("StageCompletion");
    game().wait(3s);
    EXPECT_TRUE(game().shows(fmt::format("+{}", booked)));
    EXPECT_TRUE(game().shows(fmt::format("+{}", 2 * booked)));
    tap("OnBtnClaim");
    game().until([&] { return !game().isOpen("StageCompletion"); }, "the claim");
    EXPECT_EQ(coinsWon(), booked);
}

// A tall window lowers the HUD's banner: the result's own counter follows it, and its corner button and its card keep
// to the counter.
TEST_F(CompletionTest, TheCoinsLandWhereTheHudHadThemAndTheHudMakesRoom) {
    startOnBoard();
    for (const char* size : {"size 720x960", "size 540x1200"}) {
        play(size);
        const Rect hudCoins = engine().canvas().find("onBtnShopClick")->worldRect();
        for (const char* screen : {"NormalLevelCompletionScreen", "DailyChallengeLevelCompletion", "StageCompletion",
                                   "AdNormalLevelCompletionScreen", "DCstageCompletionScreen"}) {
            SCOPED_TRACE(std::string(screen) + " " + size);
            game().open(screen);
            game().wait(3s);
            const auto& screens = ScreensManager::instance();
            const Node& shown = screens.screen(screens.openScreens().back())->node();
            if (const auto* own = shown.getInChildren<kit::CoinCounter>()) {
                const Rect coins = own->node().worldRect();
                EXPECT_NEAR(coins.center().x, hudCoins.center().x, 1);
                EXPECT_NEAR(coins.center().y, hudCoins.center().y, 1);
                for (const char* corner : {"onBtnHome", "OnBtnBack"}) {
                    if (const Node* button = shown.find(corner)) {
                        EXPECT_NEAR(button->worldRect().center().y, coins.center().y, 1) << corner;
                    }
                }
                EXPECT_GE(coins.y - shown.find("Ribbon")->worldRect().max().y, kit::Gap - 1) << "the title's ribbon";
            }
            // However the result was reached, nothing of the level's HUD is left under it.
            for (const char* hud : {"topBanner", "bottomStrip", "onBtnHintClick"}) {
                EXPECT_FALSE(std::ranges::any_of(seenNodes(), [&](const SeenNode& seen) { return seen.name() == hud; }))
                    << hud;
            }
            popScreen(screens.openScreens().back());
        }
    }
}

// A resize moves the coins with the HUD's banner: the card and the corner button follow them in the first frame drawn
// at the new size, and stand where they would on a result opened at that size.
TEST_F(CompletionTest, AResultResizedWhileOpenStandsAsOneOpenedAtItsSize) {
    startOnBoard();
    const auto& screens = ScreensManager::instance();
    const auto placed = [&](std::initializer_list<const char*> names) {
        const Node& shown = screens.screen(screens.openScreens().back())->node();
        std::vector<float> edges;
        for (const char* name : names) {
            const Rect rect = shown.find(name)->worldRect();
            edges.insert(edges.end(), {rect.y, rect.max().y});
        }
        return edges;
    };
    struct Result {
        const char* screen;
        std::initializer_list<const char*> parts;
    };
    for (const Result& result : {Result{"NormalLevelCompletionScreen", {"onBtnHome", "Ribbon", "onBtnNextLevel"}},
                                 Result{"DailyChallengeLevelCompletion", {"OnBtnBack", "Ribbon", "onBtnNextLevel"}},
                                 Result{"StageCompletion", {"Ribbon", "OnBtnClaim"}}}) {
        for (const auto& [from, to] : {std::pair{"size 540x960", "size 540x1200"}, {"size 540x1200", "size 720x960"}}) {
            SCOPED_TRACE(fmt::format("{} {} to {}", result.screen, from, to));
            play(to);
            game().open(result.screen);
            game().wait(3s);
            const std::vector<float> opened = placed(result.parts);
            popScreen(screens.openScreens().back());
            play(from);
            game().open(result.screen);
            game().wait(3s);
            play(to);
            const std::vector<float> resized = placed(result.parts);
            for (std::size_t i = 0; i < opened.size(); ++i) {
                EXPECT_NEAR(resized[i], opened[i], 1) << i;
            }
            popScreen(screens.openScreens().back());
        }
    }
}

// The daily reward that opens over a level's end pays while the completion screen waits beneath it, whose coins must
// then be the new ones; the coins that Next pays count up from there.
TEST_F(CompletionTest, TheCompletionScreenShowsTheDailyRewardClaimedOverIt) {
    startOnHome(50);
    openLevel(51);
    game().solve();
    game().untilScreen("DailyRewardManager");
    const int before = storedCoins();
    play("tap OnClaimClick\nwait 2");
    ASSERT_GT(storedCoins(), before);
    while (game().screens().back() != "NormalLevelCompletionScreen") {
        play("back\nwait 0.5");
    }
    EXPECT_THAT(textsIn("Coins"), ElementsAre(groupedText(storedCoins())));

    const int claimed = storedCoins();
    play("tap onBtnNextLevel\nwait 0.3");
    EXPECT_GE(std::stoi(replaceAll(textsIn("Coins").at(0), ",", "")), claimed) << "a count-up starts from the balance";
    game().wait(3s);
    EXPECT_EQ(storedCoins(), claimed + LevelEnd::LevelCoins);
}

// The share for hints asks a guest to sign in, which starts the game's services again beneath the completion screen:
// the level's coins are still Next's to pay, or the next start's when the game ends first.
TEST_F(CompletionTest, ASignInOverALevelsEndLeavesItsCoinsToNextOrToTheNextStart) {
    struct Row {
        std::string leave, account;
    };
    for (const auto& [leave, account] : {Row{"tap onBtnNextLevel", "Ada"}, Row{"restart", "Bea"}}) {
        SCOPED_TRACE(leave);
        startOnHome(40, account);
        openLevel(41);
        game().solve();
        game().untilScreen("NormalLevelCompletionScreen");
        game().wait(3s);
        while (game().screens().back() != "NormalLevelCompletionScreen") {
            play("back\nwait 0.5");
        }
        const int before = storedCoins();
        tap("onBtnOptionalShareClick");
        play("until tappable cancelSignIn\n type " + account + "\n key Enter\n until text Welcome");
        const int signedIn = storedCoins();
        EXPECT_GT(signedIn, before);
        EXPECT_THAT(textsIn("Coins"), ElementsAre(groupedText(signedIn)));
        EXPECT_TRUE(game().shows(fmt::format("+{}", LevelEnd::LevelCoins)));

        play("wait 0.6\n back\n tap answerNo\n wait 0.5\n" + leave + "\n wait 3");
        EXPECT_EQ(storedCoins(), signedIn + LevelEnd::LevelCoins);
    }
}

TEST_F(CompletionTest, AResultKeepsItsSizeInAWindowTallerThanNineBySixteen) {
    startOnBoard();
    // The canvas grows taller in such a window, so a result has no reason to shrink there.
    const std::pair<const char*, const char*> parts[] = {{"NormalLevelCompletionScreen", "Panel"},
                                                         {"DailyChallengeLevelCompletion", "Panel"},
                                                         {"StageCompletion", "onBtnLeaderBoard"}};
    for (const auto& [screen, part] : parts) {
        std::vector<float> widths;
        for (const char* size : {"size 540x960", "size 540x1200"}) {
            play(size);
            game().open(screen);
            game().wait(3s);
            const auto& screens = ScreensManager::instance();
            widths.push_back(screens.screen(screens.openScreens().back())->node().find(part)->worldRect().width);
            popScreen(screens.openScreens().back());
        }
        EXPECT_NEAR(widths[1], widths[0], 1) << screen;
    }
}

TEST_F(CompletionTest, AResultReachesDownToAMarginAboveTheBannerAtEveryShape) {
    startOnBoard();
    // The lowest row of each: the hint under the actions, the store's link, or the actions' captions.
    const auto isFoot = [](const SeenNode& seen) {
        return seen.text() == "Share" || seen.text() == "+5 hints" || seen.text() == "Rate" ||
               seen.text() == "Hold anywhere to see your solution" || seen.text() == "Visit our store page";
    };
    for (const char* screen : {"DCstageCompletionScreen", "NormalLevelCompletionScreen",
                               "DailyChallengeLevelCompletion", "AdNormalLevelCompletionScreen", "StageCompletion"}) {
        for (const char* size : {"size 540x960", "size 720x960", "size 540x1200", "size 432x768"}) {
            SCOPED_TRACE(std::string(screen) + " " + size);
            play(size);
            game().open(screen);
            game().wait(3s);
            // In units of the canvas: a taller window must not leave a band between the result and the banner.
            const float gap = gapAboveBanner(isFoot) / engine().viewport().scaleFactor();
            EXPECT_GE(gap, kit::Gap - 1);
            // The stage's screen keeps the room of a tablet's taller banner free in a tablet's shape.
            if (std::string_view(screen) != "StageCompletion" || std::string_view(size) != "size 720x960") {
                EXPECT_LE(gap, 120);
            }
            const auto& screens = ScreensManager::instance();
            popScreen(screens.openScreens().back());
        }
    }
}

// At 9:16 a level's card parts its rows evenly rather than leave empty card around its dial. A taller window keeps
// those spaces under the title and between the time and the dial: its dial grows as far as the card's width lets it,
// and the rest gathers over the buttons.
TEST_F(CompletionTest, ALevelCardKeepsItsSpacesOf916AndGathersWhatATallerWindowAddsOverItsButtons) {
    startOnBoard();
    struct Measured {
        float underTitle;
        float overDial;
        float overButtons;
        float dial;
    };
    const auto measure = [&](const char* size) {
        play(size);
        open("NormalLevelCompletionScreen");
        game().wait(3s);
        const auto rectOf = drawnParts();
        // Down the card: under the title, between the time and the dial, and between the dial and the buttons.
        const Measured measured{rectOf("Time").y - rectOf("Ribbon").max().y, rectOf("Dial").y - rectOf("Time").max().y,
                                rectOf("onBtnVideoAdClick").y - rectOf("Dial").max().y, rectOf("Dial").width};
        popScreen(ScreenType::NormalLevelCompletionScreen);
        return measured;
    };
    for (const char* size : {"size 540x960", "size 432x768"}) {
        const Measured even = measure(size);
        const float gaps[] = {even.underTitle, even.overDial, even.overButtons};
        EXPECT_LT(std::ranges::max(gaps) - std::ranges::min(gaps), kit::Margin) << size;
    }
    const Measured made = measure("size 540x960");
    for (const char* size : {"size 540x1200", "size 1080x2520"}) {
        SCOPED_TRACE(size);
        const Measured tall = measure(size);
        // The HUD's bar, which a tall window lowers a little, takes a little of the card's room.
        EXPECT_NEAR(tall.underTitle, made.underTitle, kit::Gap);
        EXPECT_NEAR(tall.overDial, made.overDial, kit::Gap);
        EXPECT_GE(tall.dial, made.dial - 1);
        EXPECT_GT(tall.overButtons, made.overButtons + kit::Margin);
    }
}

// The stage's prize takes a tall window's room only as far as its rays reach; the rest parts the card, so that no band
// opens between the amount and the buttons.
TEST_F(CompletionTest, TheStagesCardKeepsItsAmountWithItsButtons) {
    startOnBoard();
    for (const char* size : {"size 540x960", "size 540x1200", "size 432x768"}) {
        SCOPED_TRACE(size);
        play(size);
        open("StageCompletion");
        game().wait(3s);
        const auto rectOf = drawnParts();
        // Under the title, and between the prize, whose amount stands at its foot, and the buttons.
        const float underTitle = rectOf("Time").y - rectOf("Ribbon").max().y;
        const float underAmount = rectOf("OnBtnClaimDouble").y - rectOf("Group").max().y;
        EXPECT_LT(std::abs(underAmount - underTitle), kit::Margin) << underTitle << " " << underAmount;
        popScreen(ScreenType::StageCompletion);
    }
}

TEST_F(CompletionTest, TheVideoPaysWhatTheNeedleShowedAndAFailedOneLeavesNextAlive) {
    startOnBoard();
    scriptVideos();
    open("NormalLevelCompletionScreen");
    game().untilTappable("onBtnVideoAdClick");
    game().untilText("X2 REWARD");
    game().untilText("X5 REWARD");
    hammer({"onBtnVideoAdClick", "onBtnNextLevel"});
    game().wait(1s);
    const int shown = game().shows("X5 REWARD") ? 25 : 15;
    EXPECT_EQ(coinsWon(), 0);
    ScriptedVideo::answer(true);
    ScriptedVideo::answer(true);
    EXPECT_EQ(coinsWon(), shown);
    game().wait(3s);

    open("DailyChallengeLevelCompletion");
    tap("onBtnVideoAdClick");
    ScriptedVideo::answer(false);
    tap("onBtnNextLevel");
    EXPECT_EQ(coinsWon(), shown + 5);
}

TEST_F(CompletionTest, AWatchedVideoIsPaidByTheCompletionScreenAlone) {
    startOnBoard();
    open("NormalLevelCompletionScreen");
    hammer({"onBtnVideoAdClick"});
    game().until([&] { return !game().isOpen("NormalLevelCompletionScreen"); }, "the next level");
    EXPECT_THAT(coinsWon(), ::testing::AnyOf(10, 15, 25));

    coinsBefore_ = storedCoins();
    game().until([] { return AdsManager::instance().isRewardedVideoAvailable(); }, "a video");
    open("StageCompletion");
    hammer({"OnBtnClaimDouble"});
    game().until([&] { return !game().isOpen("StageCompletion"); }, "the next level");
    EXPECT_EQ(coinsWon(), 2 * stageReward());
}

TEST_F(CompletionTest, TheStageRewardIsDoubledOnlyForAFinishedVideo) {
    startOnBoard();
    scriptVideos();
    open("StageCompletion");
    tap("OnBtnClaimDouble");
    ScriptedVideo::answer(false);
    EXPECT_EQ(coinsWon(), 0);

    tap("OnBtnClaimDouble");
    ScriptedVideo::answer(true);
    game().back();
    ScriptedVideo::answer(true);
    EXPECT_EQ(coinsWon(), 2 * stageReward());
    EXPECT_EQ(globals().hintsStats.back().tag1, "stage-1");
    EXPECT_EQ(globals().hintsStats.back().tag2, "2");
    game().wait(3s);
    EXPECT_FALSE(game().isOpen("StageCompletion"));
}

TEST_F(CompletionTest, NextPaysOnceAndLeadsOnInEveryPlayMode) {
    constexpr auto Normal = ScreenType::NormalLevelCompletionScreen;
    constexpr auto Daily = ScreenType::DailyChallengeLevelCompletion;
    struct Case {
        ScreenType screen;
        int mode;
        bool hasNext;
        int levelType;
        std::string scene;
    };
    const Case cases[] = {
        {Normal, GamePlayMode::NORMAL, false, 0, "Levels"},
        {Normal, GamePlayMode::TEST_DESIGNED_LEVELS, true, 0, "LevelDesigner"},
        {Normal, GamePlayMode::OWN_DESIGNED_LEVELS, true, 0, "LevelDesigner"},
        {Normal, GamePlayMode::FRIEND_DESIGNED_LEVELS, true, 0, "Game"},
        {Normal, GamePlayMode::TOURNAMENT, true, LevelType::MiniGame, "MiniGame"},
        {Daily, GamePlayMode::TOURNAMENT, true, LevelType::Maze, "MazeGame"},
        {Daily, GamePlayMode::TOURNAMENT, false, 0, "Tournament"},
    };
    startOnBoard();
    // Empty scenes, since these made-up game states would not do for the real ones.
    const std::pair<int, const char*> scenes[] = {{GameScenes::Levels, "Levels"},
                                                  {GameScenes::LevelDesigner, "LevelDesigner"},
                                                  {GameScenes::MiniGame, "MiniGame"},
                                                  {GameScenes::MazeGame, "MazeGame"},
                                                  {GameScenes::Tournament, "Tournament"}};
    for (const auto& [number, name] : scenes) {
        ScreenRegistry::instance().addScene(number, name, [](Node&) {});
    }
    // Next asks the store for the level that the level's end answered: here the third of a pack or a tournament.
    DatabaseManager& db = DatabaseManager::instance();
    const GameLevel board = db.GetLevelByNo(3).value();
    db.SaveDesignedLevel({._id = "designed", .packId = "pack", .levelNo = 3, .levelDetail = board.levelDetail});
    for (const Case& test : cases) {
        openLevel(3);
        coinsBefore_ = storedCoins();
        state().levelType = test.levelType;
        state().tourId = 9;
        state().packId = "pack";
        finish(test.screen, test.mode, test.hasNext);
        db.SaveTournamentLevel(
            {.id = 3, .tourId = 9, .levelType = test.levelType, .levelNo = 3, .levelDetail = board.levelDetail});
        hammer({"onBtnNextLevel"});
        game().wait(2s);
        EXPECT_EQ(game().scene(), test.scene) << test.mode;
        EXPECT_FALSE(isScreenOpen(test.screen)) << test.mode;
        EXPECT_EQ(coinsWon(), 5) << test.mode;
    }
}

// The campaign's Next starts the next level from a fresh state, with nothing of the result just booked.
TEST_F(CompletionTest, TheCampaignsNextLevelCarriesNothingOfTheLevelBefore) {
    startOnHome(5);
    openLevel(6);
    coinsBefore_ = storedCoins();
    game().wait(3s);
    game().solve();
    const std::shared_ptr<GameState> played = globals().currentGameState;
    play("until tappable onBtnNextLevel\ntap onBtnNextLevel");
    game().untilScene("Game");
    game().untilBoardReady();
    EXPECT_NE(globals().currentGameState, played);
    EXPECT_EQ(state().levelNo, 7);
    EXPECT_EQ(std::tuple(state().time, state().moves, state().score), std::tuple(0, 0, 0));
    EXPECT_EQ(coinsWon(), 5);
}

TEST_F(CompletionTest, TheTwoKindsOfExitDifferInTheCampaignAndInChallenges) {
    using enum completion::ExitRoutes;
    struct Case {
        completion::ExitRoutes routes;
        int mode;
        bool hasNext;
        std::string fromAndTo;
    };
    const Case cases[] = {
        {ByWayOfHome, 100, true, "Levels>Home"},
        {ToLevelList, 100, true, "Game>Levels"},
        {ToLevelList, 100, false, ">Home"},
        {ByWayOfHome, 200, false, "Levels>FriendChallenges"},
        {ToLevelList, 200, false, ">FriendChallenges"},
        {ByWayOfHome, 300, true, "Home>Levels"},
        {ToLevelList, 300, true, "Game>Levels"},
        {ByWayOfHome, 300, false, ">DailyChallenges"},
        {ByWayOfHome, 700, true, "Game>Levels"},
        {ByWayOfHome, 0, true, ">"},
    };
    start().awaitStartUp();
    for (const Case& test : cases) {
        globals().previousScene = globals().nextScene = "";
        state().gamePlayMode = test.mode;
        state().levelDetail = test.hasNext ? "{}" : "";
        completion::exitFromGameScreen(test.routes, test.hasNext);
        EXPECT_EQ(globals().previousScene + ">" + globals().nextScene, test.fromAndTo) << test.mode;
    }
}

TEST_F(CompletionTest, AfterTheLastLevelBackAsksForARatingOnceAndThenPaysAsHomeDoes) {
    startOnBoard();
    finish(ScreenType::NormalLevelCompletionScreen, GamePlayMode::NORMAL, false);
    game().untilText("01:05");
    play("back\n until text Kindly Rate Us\n back");
    EXPECT_THAT(game().screens(), ElementsAre("NormalLevelCompletionScreen"));
    game().back();
    EXPECT_EQ(destination(), "Home");
    EXPECT_EQ(coinsWon(), LevelEnd::LevelCoins);
}

TEST_F(CompletionTest, HoldingTheBackdropShowsTheSolution) {
    startOnBoard();
    play("open NormalLevelCompletionScreen\n until tappable onBtnNextLevel\n down 20 480");
    EXPECT_FALSE(game().shows("REWARD"));
    play("up\n down 20 480");
    EXPECT_TRUE(game().shows("REWARD")) << "a second press follows too soon";
    play("up\n wait 0.3\n down 20 480");
    EXPECT_FALSE(game().shows("REWARD"));
    play("up\n tap onBtnNextLevel");
}

TEST_F(CompletionTest, EveryShareThatWasPostedEarnsHints) {
    startOnBoard();
    platform::facebook().signIn({});
    play("until tappable cancelSignIn\n type Ann\n key Enter\n wait 1");
    const auto storedHints = [] { return DatabaseManager::instance().GetUserProfile()->remainingHints; };
    const int before = storedHints();
    play("open NormalLevelCompletionScreen\n set share.fail=true");
    tap("onBtnOptionalShareClick");
    play("wait 1\n set share.fail=false\n tap onBtnOptionalShareClick");
    tap("answerNo");
    game().wait(1s);
    EXPECT_EQ(storedHints(), before);
    EXPECT_FALSE(prefs().hasKey("gameShareForHints"));

    tap("onBtnOptionalShareClick");
    tap("answerYes");
    game().wait(1s);
    EXPECT_EQ(storedHints(), before + 5);

    tap("onBtnOptionalShareClick");
    tap("answerYes");
    game().wait(1s);
    EXPECT_EQ(storedHints(), before + 10);
}

TEST_F(CompletionTest, SharingWritesThePictureAndALeaderboardNeedsItsPack) {
    startOnBoard();
    finish(ScreenType::NormalLevelCompletionScreen, GamePlayMode::FRIEND_DESIGNED_LEVELS, true);
    tap("onBtnShareClick");
    game().wait(1s);
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "shareImage.jpg"));
    tap("onBtnLevelLeaderBoard");
    EXPECT_THAT(game().screens(), ElementsAre("NormalLevelCompletionScreen"));
    play("set online=false\n tap onBtnLevelLeaderBoard\n until text NO INTERNET");
}

TEST_F(CompletionTest, AFinishedChallengeShowsItsTotalAndGivesUpWaitingForFriends) {
    startOnBoard();
    state().challengeId = "2020-01-01";
    DatabaseManager::instance().dbConn().insert(DailyChallengeDef{.challengeId = "2020-01-01", .time = 225});
    finish(ScreenType::DCstageCompletionScreen, GamePlayMode::DAILY_CHALLENGE, false);
    play("until text Challenge Completed\n until text 3:45\n wait 4");
    EXPECT_FALSE(game().shows("No times"));
    play("until text No times\n tap onBtnExit");
    EXPECT_EQ(destination(), "DailyChallenges");
}

// The challenge's total and a full board are the most that the result holds; its rows stay whole targets even so.
TEST_F(CompletionTest, AFinishedChallengeKeepsItsFriendsRowsWholeTargets) {
    startOnBoard();
    state().challengeId = "2020-01-01";
    DatabaseManager::instance().dbConn().insert(DailyChallengeDef{.challengeId = "2020-01-01", .time = 225});
    std::vector<LeaderBoard> friends;
    for (const char* name : {"Ann", "Bo", "Cy", "Di"}) {
        friends.push_back({.userId = name, .firstName = name, .score = 200 + static_cast<int>(friends.size())});
    }
    // The alternative result also shows the player's rank of the day.
    for (const auto screen : {ScreenType::DCstageCompletionScreen, ScreenType::AdNormalLevelCompletionScreen}) {
        for (const char* window : {"540x960", "540x1200", "720x960"}) {
            SCOPED_TRACE(std::string(screenName(screen)) + " " + window);
            play(std::string("size ") + window);
            finish(screen, GamePlayMode::DAILY_CHALLENGE, false, friends);
            play("until text Total time\n until text 3:45\n until tappable onLBItemClick4\n wait 1");
            if (screen == ScreenType::AdNormalLevelCompletionScreen) {
                play("until text Your rank today\n wait 2");
            }
            EXPECT_EQ(targetFaults(kit::Target), std::vector<std::string>{});
            // Even this full, the card's last row, the store's link or the actions, keeps the results' margin above the
            // banner.
            const float gap = gapAboveBanner(
                [](const SeenNode& seen) { return seen.name() == "onBtnAdClick" || seen.text() == "Share"; });
            EXPECT_GE(gap, kit::Margin / 2);
            popScreen(screen);
        }
    }
}

// The board holds five rows at most: to fill a 9:16 window they share its room rather than leave an empty well under
// them. A taller window keeps them at that height, and what it adds lies in the board's well, as in a list's.
TEST_F(CompletionTest, AResultsFriendsRowsFillItsBoardAt916AndKeepTheirHeightOnATallerWindow) {
    startOnBoard();
    for (const auto screen : {ScreenType::AdNormalLevelCompletionScreen, ScreenType::DCstageCompletionScreen}) {
        float rowHeight = 0;
        for (const char* size : {"size 540x960", "size 432x768", "size 540x1200", "size 1080x2520"}) {
            SCOPED_TRACE(fmt::format("{} {}", screenName(screen), size));
            play(size);
            open(std::string(screenName(screen)));
            play("until tappable onBtnFbLogin\n wait 1");
            const auto rectOf = drawnParts();
            // From the last row, the invitation to log in, to the foot of the board.
            const float under = rectOf("FriendsBoard").max().y - rectOf("onBtnFbLogin").max().y;
            EXPECT_LE(under, 120 + Gallery::addedHeight());
            rowHeight = rowHeight > 0 ? rowHeight : rectOf("onBtnFbLogin").height;
            EXPECT_NEAR(rectOf("onBtnFbLogin").height, rowHeight, 1);
            EXPECT_EQ(targetFaults(kit::Target), std::vector<std::string>{});
            popScreen(screen);
        }
    }
}

// A board with no times to show keeps a tall window's room as a list does: the card keeps its spaces above it.
TEST_F(CompletionTest, AResultsBoardWithoutTimesTakesTheRoomItself) {
    startOnBoard();
    state().challengeId = "2020-01-01";
    DatabaseManager::instance().dbConn().insert(DailyChallengeDef{.challengeId = "2020-01-01", .time = 225});
    for (const auto screen : {ScreenType::AdNormalLevelCompletionScreen, ScreenType::DCstageCompletionScreen}) {
        for (const char* size : {"size 540x960", "size 540x1200"}) {
            SCOPED_TRACE(fmt::format("{} {}", screenName(screen), size));
            play(size);
            finish(screen, GamePlayMode::DAILY_CHALLENGE, false);
            play("until text No times from friends yet.\n wait 1");
            const Node& board = *ScreensManager::instance().screen(screen)->node().find("FriendsBoard");
            const auto& parts = board.parent()->children();
            const auto at = std::ranges::find(parts, &board, [](const auto& part) { return part.get(); });
            const auto above = std::ranges::find_if(std::ranges::subrange(parts.begin(), at) | std::views::reverse,
                                                    [](const auto& part) { return part->active(); });
            ASSERT_NE(above.base(), parts.begin());
            EXPECT_LE((*above)->worldRect().y - board.worldRect().max().y, kit::Gap + 1);
            popScreen(screen);
        }
    }
}

TEST_F(CompletionTest, AFinishedChallengeKeepsItsAwardsAfterAVisitToThem) {
    startOnBoard();
    state().challengeId = "2020-01-01";
    DatabaseManager::instance().dbConn().insert(DailyChallengeDef{.challengeId = "2020-01-01", .time = 225});
    finish(ScreenType::DCstageCompletionScreen, GamePlayMode::DAILY_CHALLENGE, false);
    play("until text Challenge Completed\n wait 1");
    const auto placeOf = [](std::string_view name) {
        return ScreensManager::instance().node().find(std::string(name))->worldPosition();
    };
    const Vec2 awards = placeOf("onBtnAchiementClick");
    for (const char* leave : {"back", "tap OnBtnBack"}) {
        SCOPED_TRACE(leave);
        tap("onBtnAchiementClick");
        play(std::string("until screen AchievementsScreen\n wait 1.5\n") + leave + "\n wait 0.5");
        EXPECT_THAT(game().screens(), ElementsAre("DCstageCompletionScreen"));
        EXPECT_TRUE(game().canTap("onBtnAchiementClick"));
        EXPECT_EQ(placeOf("onBtnAchiementClick"), awards);
    }
}

// A player who has chosen to hide is on no board, their own included.
TEST_F(CompletionTest, TheFriendsBoardHasAnOwnRowOnlyWithAStoredChallengeAndAShownPlayer) {
    startOnBoard();
    DatabaseManager::instance().dbConn().insert(DailyChallengeDef{.challengeId = "2020-01-01", .time = 55});
    struct Case {
        bool stored;
        int hideMe;
    };
    for (const auto screen : {ScreenType::DCstageCompletionScreen, ScreenType::AdNormalLevelCompletionScreen}) {
        for (const Case test : {Case{false, Status::NO}, Case{true, Status::NO}, Case{true, Status::YES}}) {
            SCOPED_TRACE(fmt::format("{} {} {}", screenName(screen), test.stored, test.hideMe));
            globals().userProfile->hideMe = test.hideMe;
            state().challengeId = test.stored ? "2020-01-01" : "gone";
            finish(screen, GamePlayMode::DAILY_CHALLENGE, false, {{.userId = "a", .firstName = "Ann B", .score = 40}});
            play("until text See friends\n wait 1");
            // The challenge's own line shows its time, hidden or not; the board shows a row for it only while shown.
            EXPECT_TRUE(game().canTap("onLBItemClick1"));
            EXPECT_EQ(game().canTap("onLBItemClick2"), test.stored && test.hideMe == Status::NO);
            EXPECT_EQ(game().shows("0:55"), test.stored);
            popScreen(screen);
        }
    }
    EXPECT_EQ(socialThumbnailUrl(AppManager::instance().Encrypt("1/2")),
              Constants::socialPictureUrl() + "1%2F2/picture?height=128&width=128");
}

TEST_F(CompletionTest, TheAlternativeAndOlderScreensTellHowEachSetEnds) {
    constexpr auto Alternative = ScreenType::AdNormalLevelCompletionScreen;
    constexpr auto Older = ScreenType::NormalLevelCompletionScreen;
    struct Case {
        ScreenType screen;
        int mode;
        bool hasNext;
        std::string text;
        std::string button;
    };
    const Case cases[] = {
        {Alternative, GamePlayMode::FRIEND_DESIGNED_LEVELS, true, "Level Completed", "onBtnNextLevel"},
        {Alternative, GamePlayMode::TEST_DESIGNED_LEVELS, true, "Level 1", "onBtnExit"},
        {Older, GamePlayMode::TEST_DESIGNED_LEVELS, true, "Level 1", "onBtnExit"},
        {Older, GamePlayMode::TOURNAMENT, true, "Time 1:05", "onBtnNextLevel"},
        {Alternative, GamePlayMode::NORMAL, false, "All Levels Completed!", "onBtnExit"},
        {Older, GamePlayMode::NORMAL, false, "Hurray!", "onBtnExit"},
        {Alternative, GamePlayMode::FRIEND_DESIGNED_LEVELS, false, "All Levels in this pack", "onBtnAboutClick"},
        {Older, GamePlayMode::OWN_DESIGNED_LEVELS, false, "All Levels in this pack", "onBtnLevelLeaderBoard"},
        {Alternative, GamePlayMode::TOURNAMENT, false, "3:45", "onBtnExit"},
        {Older, GamePlayMode::TOURNAMENT, false, "Total Time 3:45", "onBtnExit"},
    };
    startOnBoard({"ui.olderLevelCompletion=true"});
    globals().uiTarget.tournamentId = 7;
    for (int level = 1; level <= 3; ++level) {
        DatabaseManager::instance().dbConn().insert(
            TournamentLevel{.id = level, .tourId = 7, .levelNo = level, .time = 45 + 15 * level});
    }
    for (const Case& test : cases) {
        finish(test.screen, test.mode, test.hasNext);
        game().wait(1s);
        EXPECT_TRUE(game().shows(test.text)) << test.text;
        EXPECT_TRUE(game().canTap(test.button)) << test.text;
        EXPECT_FALSE(game().shows("CLOSED"));
        popScreen(test.screen);
    }

    globals().tourObj = std::make_shared<Tournament>();
    globals().tourObj->endDt = globals().tourObj->serverTime = DateTime::now().format();
    for (const auto screen : {Alternative, Older}) {
        finish(screen, GamePlayMode::TOURNAMENT, false);
        game().untilText("Tournament is CLOSED!");
        popScreen(screen);
    }
}

// A hidden player is left off the boards, but still learns their own place.
TEST_F(CompletionTest, TheAlternativeScreenShowsTheDailyRankAlsoToAHiddenPlayer) {
    startOnBoard();
    state().challengeId = "2020-01-01";
    DatabaseManager::instance().dbConn().insert(DailyChallengeDef{.challengeId = "2020-01-01", .time = 55});
    for (const bool hides : {true, false}) {
        globals().userProfile->hideMe = hides ? Status::YES : Status::NO;
        finish(ScreenType::AdNormalLevelCompletionScreen, GamePlayMode::DAILY_CHALLENGE, false);
        play("until text Your rank today\n wait 2");
        auto& ranks = *ScreensManager::instance()
                           .screen(ScreenType::AdNormalLevelCompletionScreen)
                           ->node()
                           .getInChildren<RankPanel>();
        EXPECT_EQ(ranks.playerWeeklyRank(), 1) << hides;
        EXPECT_FALSE(ranks.node().find("Loader")->active()) << hides;
        popScreen(ScreenType::AdNormalLevelCompletionScreen);
    }
}

TEST_F(CompletionTest, TheOlderScreenCountsTheTimeUpAndGoesOnWithoutPaying) {
    startOnBoard({"ui.olderLevelCompletion=true"});
    finish(ScreenType::NormalLevelCompletionScreen, GamePlayMode::NORMAL, true);
    play("until text 1:05\n until tappable onBtnFbLogin");
    // By now the running level is the next one, with a time of its own: the count shows the level played.
    state().time = 100;
    engine().canvas().getInChildren<LevelCompletion>()->startAnimation();
    play("until text 0:30\n until text 1:05\n wait 1");
    EXPECT_FALSE(game().shows("1:40"));
    play("tap onBtnNextLevel\n wait 1");
    EXPECT_FALSE(game().isOpen("NormalLevelCompletionScreen"));
    EXPECT_EQ(coinsWon(), 0);
}

TEST_F(CompletionTest, BonusCoinsCountWhatLandsAndTheFreeBadgeFollowsTheVideos) {
    startOnBoard();
    for (const auto& [pool, coins, counted] : {std::tuple{8, 20, "16"}, {5, 8, "5"}, {8, 0, ""}}) {
        auto& animator = engine().canvas().spawn<BonusCoinAnimator>("Bonus", pool);
        animator.coinCounterText = animator.node().spawn<Text>("Counter");
        BonusCoinAnimator::Instance()->PlayCoinFx({}, {300, 800}, coins);
        game().wait(2s);
        EXPECT_EQ(animator.coinCounterText->text(), counted);
    }

    auto& badge = engine().canvas().spawn<FreeNotiAnimation>("Badge");
    EXPECT_TRUE(badge.checkVideoAdAndShowFree());
    play("until text FREE\n wait 3\n set online=false");
    EXPECT_FALSE(badge.checkVideoAdAndShowFree());
    EXPECT_FALSE(game().shows("FREE"));
}

TEST_F(CompletionTest, ContentIsFittedAboveTheBannerWithoutItsShadow) {
    start().awaitStartUp();
    Node& content = engine().canvas().addChild("Content");
    content.spawn<Box>("ShadowImg").node().setSize({5000, 5000});
    EXPECT_EQ(CompletionScreenIOSLayout::Measure(content), content.rect());
    content.spawn<Box>("Card").node().setSize({500, 2000}).setY(100);
    const Rect bounds = CompletionScreenIOSLayout::Measure(content);
    EXPECT_EQ(bounds, (Rect{-250, -900, 500, 2000}));

    CompletionScreenIOSLayout::Fit(content, bounds, engine().viewport().safeArea(), 930);
    EXPECT_EQ(content.scale().x, 1) << "too little room to fit anything";
    CompletionScreenIOSLayout::Fit(content, bounds, engine().viewport().safeArea(), 378);
    EXPECT_NEAR(content.scale().x, 0.5, 1e-4);
    EXPECT_NEAR(content.position().y, 378 - 50, 0.01);
}

}  // namespace
}  // namespace pellow::test
