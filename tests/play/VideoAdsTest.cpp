#include "engine/audio/Audio.h"
#include "model/Utillites.h"
#include "platform/Prefs.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalPlatform.h"
#include "play/GameTest.h"
#include "services/ads/AdsManager.h"
#include "store/DatabaseManager.h"
#include "ui/shell/records/Ads.h"

namespace pellow::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class VideoAdsTest : public GameTest {
protected:
    void SetUp() override {
        startOnHome(5);
        game().watchAds(false);
        setMusic(true);
    }

    static void setMusic(bool on) {
        globals().gameSettings.music = on;
        Utillites::saveSettings();
        Utillites::loadSettings();
    }
    static bool musicPlays() { return globals().gameSettings.music && !Audio::instance().music().empty(); }
    static bool adIsUp() { return platform::LocalPlatform::instance().localAds().openAd().has_value(); }

    Callback<bool> listener() {
        return {caller_, [this](bool answer) { answers_.push_back(answer); }};
    }
    void watchFor(Seconds length) {
        game().untilTappable("closeAd");
        game().wait(length);
        EXPECT_TRUE(length > platform::LocalAds::VideoLength || !musicPlays());
        tap("closeAd");
        game().wait(0.3s);
    }
    void expectEndedWith(const std::vector<bool>& answers, int coins) {
        EXPECT_EQ(std::exchange(answers_, {}), answers);
        EXPECT_EQ(profile().coins, coins);
        EXPECT_THAT(game().screens(), IsEmpty());
        EXPECT_TRUE(musicPlays());
        EXPECT_FALSE(adIsUp());
        EXPECT_FALSE(globals().blockInterstitialAds);
    }

    Owner caller_;
    std::vector<bool> answers_;
};

/// One way of playing a video, and what it comes to.
struct Flow {
    const char* name;
    void (*open)(Callback<bool> onPop);
    int coins;
    /// The dialogs after a watched and after a missing video; empty for none.
    std::string rewardText;
    std::string errorText;
    bool answerWithoutReward;
};

const Flow Flows[] = {
    {"PaidByTheScreen",
     [](Callback<bool> onPop) {
         pushScreen(ScreenType::VideoAd, VideoAdData{.onPop = onPop, .rewardType = RewardTypes::VIDEOAD});
     },
     50, "You earned 50 coins", "Video is unavailable at the momemt.", true},
    {"PaidByTheCaller",
     [](Callback<bool> onPop) {
         pushScreen(ScreenType::VideoAd, VideoAdData{.onPop = onPop,
                                                     .rewardType = RewardTypes::STAGE,
                                                     .requireRewardCompletion = true,
                                                     .rewardHandledByCaller = true});
     },
     0, "", "", false},
    {"DailyReward",
     [](Callback<bool> onPop) {
         pushScreen(ScreenType::VideoAd, VideoAdData{.onPop = onPop,
                                                     .rewardType = RewardTypes::VIDEOAD,
                                                     .isFromDR = true,
                                                     .requireRewardCompletion = true});
     },
     0, "", "Please retry later.", false},
    {"StatusOnly",
     [](Callback<bool> onPop) { pushScreen(ScreenType::VideoAdStatusBack, VideoAdStatusBackData{onPop}); }, 0, "",
     "Video is unavailable at the momemt.", false},
    {"OfferWall",
     [](Callback<bool> onPop) {
         pushScreen(ScreenType::OfferWallManager, offerWallManagerData{{onPop.lifetime(), [onPop] { onPop(true); }}});
     },
     10, "You earned 10 coins", "Special Offer is unavailable at the momemt.", true},
};

void PrintTo(const Flow& flow, std::ostream* out) {
    *out << flow.name;
}

class VideoFlowTest : public VideoAdsTest, public ::testing::WithParamInterface<Flow> {
protected:
    void open() { GetParam().open(listener()); }
    void acknowledge(const std::string& text) {
        if (!text.empty()) {
            game().untilText(text);
            EXPECT_FALSE(game().isOpen("Loader"));
            tap("OK");
        }
        game().wait(0.3s);
    }
};

TEST_P(VideoFlowTest, EveryEndingAnswersOnceAndPaysOnlyAWatchedVideo) {
    const Flow& flow = GetParam();
    const int coins = profile().coins + flow.coins;
    const std::vector<bool> unearned = {flow.answerWithoutReward};
    {
        SCOPED_TRACE("watched, for longer than the start timeout");
        open();
        watchFor(9s);
        acknowledge(flow.rewardText);
        expectEndedWith({true}, coins);
    }
    for (const char* ending : {"closed early", "closed early, straight after another ad"}) {
        SCOPED_TRACE(ending);
        open();
        watchFor(3s);
        expectEndedWith(unearned, coins);
    }
    {
        SCOPED_TRACE("left before the request");
        open();
        game().wait(0.2s);
        game().back();
        game().wait(9s);
        expectEndedWith(unearned, coins);
    }
    for (const char* trouble : {"ads.fail=true", "ads.fill=false"}) {
        SCOPED_TRACE(trouble);
        game().set(trouble);
        open();
        game().wait(1s);
        acknowledge(flow.errorText);
        expectEndedWith(unearned, coins);
    }
}

TEST_P(VideoFlowTest, AVideoThatNeverReportsIsGivenUpAfterEightSeconds) {
    const int coins = profile().coins;
    open();
    game().until(adIsUp, "the video");
    // Another caller takes over the slot, so this one hears nothing.
    AdsManager::instance().showRewardBaseAd("", {});
    tap("closeAd");
    game().set("ads.fill=false");
    game().wait(6s);
    EXPECT_TRUE(game().isOpen("Loader"));
    game().wait(2s);
    acknowledge(GetParam().errorText);
    expectEndedWith({GetParam().answerWithoutReward}, coins);
}

TEST_P(VideoFlowTest, LeavingTheSceneRestoresTheMusicAndStillPaysAWatchedVideo) {
    const int coins = profile().coins + GetParam().coins;
    open();
    game().untilTappable("closeAd");
    game().load("Home");
    EXPECT_TRUE(musicPlays());
    watchFor(6s);
    EXPECT_EQ(profile().coins, coins);
    EXPECT_THAT(answers_, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, VideoFlowTest, ::testing::ValuesIn(Flows), [](const auto& info) { return info.param.name; });

TEST_F(VideoAdsTest, HomesButtonPaysAndLeavesTheMusicOffIfItWasOff) {
    setMusic(false);
    const int coins = profile().coins;
    tap("onBtnVideoAdClick");
    watchFor(6s);
    tap("onBtnOk");
    EXPECT_THAT(game().screens(), IsEmpty());
    EXPECT_FALSE(globals().gameSettings.music);
    game().restart();
    game().awaitStartUp();
    EXPECT_EQ(profile().coins, coins + 50);
}

TEST_F(VideoAdsTest, AVideoThatStartsAfterTheTimeoutTakesTheErrorAwayAndPays) {
    const int coins = profile().coins;
    Flows[0].open(listener());
    game().wait(0.3s);
    game().set("services.latency=9");
    game().until([this] { return game().isOpen("InfoDialog"); }, "the error");
    game().set("services.latency=0.05");
    game().until([this] { return game().isOpen("InfoDialogSmall"); }, "the reward");
    EXPECT_THAT(game().screens(), ElementsAre("VideoAd", "InfoDialogSmall"));
    play("tap closeAd\nuntil tappable onBtnOk\ntap onBtnOk\nwait 0.3");
    expectEndedWith({true}, coins + 50);
}

TEST_F(VideoAdsTest, ADailyRewardsOwnMessageIsShownAndItsVideoAmountPaid) {
    const int coins = profile().coins;
    pushScreen(ScreenType::VideoAd,
               VideoAdData{.onPop = listener(),
                           .isFromDR = true,
                           .dailyRewardObj = {.itemQty = 5, .rvHintQty = 15, .rvConfMsg = "Tripled"},
                           .userType = DailyRewardType::NormalUser,
                           .ShowInfoDialog = true});
    watchFor(6s);
    EXPECT_TRUE(game().shows("Tripled"));
    tap("onBtnOk");
    expectEndedWith({true}, coins + 15);
}

TEST_F(VideoAdsTest, TheOfferClosesWithItsWallAlsoWhenNoRewardIsDefined) {
    DatabaseManager::instance().SaveFeaturesConfig({.type = FeaturesTypes::RewardDef, .tag1 = "[]"});
    const int coins = profile().coins;
    game().open("OfferScreen");
    tap("OnBtnOfferClcik");
    watchFor(6s);
    expectEndedWith({}, coins);
}

class AdBreakTest : public GameTest {
protected:
    void SetUp() override {
        startAt(120);
        game().watchAds(false);
        prefs().setDate("installDt", DateTime::now().addDays(-1));
        globals().lastIntShownDT = DateTime::now().addDays(-1);
        game().until([] { return hud().isAdBreakDue(); }, "an ad break");
        game().stroke(solutionLine(0), 0.03s);
        game().until([this] { return game().isOpen("AdBreakScreen"); }, "its screen");
    }
};

TEST_F(AdBreakTest, TheLevelWaitsForTheInterstitialAndNothingIsPaid) {
    EXPECT_FALSE(clockRuns());
    play("until tappable closeAd\nwait 0.3\ntap closeAd\nwait 0.2");
    EXPECT_THAT(game().screens(), IsEmpty());
    EXPECT_TRUE(clockRuns());
    EXPECT_EQ(profile().coins, 1000);
}

TEST_F(AdBreakTest, WithoutAnAdTheBreakEndsByItself) {
    game().set("ads.fill=false");
    game().wait(3s);
    EXPECT_TRUE(game().isOpen("AdBreakScreen"));
    EXPECT_TRUE(clockRuns());
    EXPECT_THAT(game().screens(), IsEmpty());
}

// A screen that no interstitial may interrupt, and a trip out of the game that the game sends the player on, hold back
// the interstitial that a return from the background brings; once the player is back, by the screen's button, by the
// back key, on another tab or in the scene that comes next, a return brings one again.
class InterstitialHoldTest : public GameTest {
protected:
    /// Whether a return after a while in the background brings an interstitial, which is then closed.
    bool adAfterABreak() {
        game().background(2min);
        game().wait(0.5s);
        const bool shown = platform::LocalPlatform::instance().localAds().openAd().has_value();
        if (shown) {
            play("tap closeAd\nwait 0.5");
        }
        return shown;
    }

    /// Solves the level, and closes what opens over its completion screen until its Next can be tapped.
    void winToNext(std::string_view completion) {
        game().untilBoardReady();
        game().solve(0.02s);
        game().until(
            [&] {
                const auto open = game().screens();
                if (!open.empty() && open.back() != completion) {
                    game().back();
                }
                game().wait(0.3s);
                return game().canTap("onBtnNextLevel");
            },
            "the completion");
    }
};

TEST_F(InterstitialHoldTest, AnInterstitialHeldBackComesAgainOnceThePlayerIsBack) {
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* hold;
        const char* back;
    };
    const auto onBoard = [this] { openLevel(151); };
    const auto onSkip = [this] {
        openLevel(151);
        prefs().setInt("LevelSkipCount", 3);
    };
    const auto onHome = [] {};
    const auto onResult = [this] {
        openLevel(151);
        winToNext("NormalLevelCompletionScreen");
    };
    const auto onChallenge = [this] {
        play("tap onBtnDailyChallengesClick\nuntil screen DailyChallengeScreen\nwait 0.5");
        tap("onLevelBtnClick:2026-03-02");
        winToNext("DailyChallengeLevelCompletion");
    };
    const Case cases[] = {
        {"the board's skip, refused", onSkip, "tap onBtnLevelSkipClick\nuntil tappable No", "tap No\nwait 0.5"},
        {"the board's shop, closed by the back key", onBoard, "tap onBtnShopClick\nuntil screen ShopManager",
         "back\nwait 0.5"},
        {"Home's shop, left for the profile", onHome, "tap tabShop\nuntil screen ShopManager",
         "tap tabProfile\nuntil screen Profile"},
        {"Home's about, closed by the back key", onHome, "tap onBtnAboutClick\nuntil screen AboutScreen",
         "back\nwait 0.5"},
        {"a result's review, and the next level", onResult, "tap onBtnReviewClick",
         "tap onBtnNextLevel\nuntil text LEVEL 152"},
        {"a daily challenge's completion and its share, left for the list of its levels", onChallenge,
         "tap onBtnShareClick", "back\nuntil scene Levels\nwait 1"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        startOnHome(150);
        prefs().setDate("installDt", DateTime::now().addDays(-1));
        game().watchAds(false);
        row.open();
        play(row.hold);
        play("wait 0.5");
        EXPECT_FALSE(adAfterABreak());
        play(row.back);
        EXPECT_TRUE(adAfterABreak());
    }
}

}  // namespace
}  // namespace pellow::test
