/*
 * Drives the ad services against a simulated platform and clock, then reads the outcome from
 * preferences, globals, the stored profile and the logged events. A test starts the app with
 * settings such as a failing or empty ad supply, asks for an ad, and calls run to let the answers
 * arrive. The second fixture shows no ad itself: it asks whether one is due, going by a configured
 * table and the counters kept at level ends.
 */
#include "engine/scene/Engine.h"
#include "model/EventBusManager.h"
#include "platform/local/LocalAds.h"
#include "services/ServicesFixture.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AppOpenAdManager.h"

namespace pellow::test {
namespace {

using platform::AdFormat;

class AdsTest : public ServicesFixture {
protected:
    static AdsManager& ads() { return AdsManager::instance(); }
    static platform::LocalAds& service() { return local().localAds(); }

    /// Keeps a count of an event from now on.
    const int& counterOf(EvtType type) {
        EventBusManager::subscribe(type, *this, [this, type] { ++events_[type]; });
        // The reference stays valid while other types are added, because std::map never moves its
        // entries, so a test can keep it and watch it change.
        return events_[type];
    }

    void requestVideo() {
        ads().showRewardBaseAd(AdPlacements::OnShopScreen,
                               {caller_, [this](int status) { statuses_.push_back(status); }});
    }

    std::map<EvtType, int> events_;
    // Stands for the screen that asked for the video. Being separate from the fixture, it can be
    // renewed to drop the callback while the test goes on.
    Owner caller_;
    std::vector<int> statuses_;
};

TEST_F(AdsTest, TheGateFollowsProgressInstallAgeAndSpacing) {
    struct Case {
        const char* placement;
        int levels;
        double sinceInstall;
        double sinceLast;  ///< Since the last interstitial, or for "BG" since going to the background.
        bool allowed;
        const char* levelEndTag = "70";
        const char* adBreakTag = "195";
    };
    // Spacing is exclusive: 70.1 seconds pass a limit of 70 and exactly 70 do not. An install age
    // of 120.5 still fails against 120, and an install date in the future (-999) fails too. An
    // unreadable spacing ("70s") lets the ad through after 1 second, while "0" for the ad break
    // refuses it even after 999.
    const Case cases[] = {
        {"LevelEnd", 3, 121, 70.1, true},
        {"LevelEnd", 2, 999, 999, false},
        {"LevelEnd", 3, 121, 70, false},
        {"LevelEnd", 3, 120.5, 999, false},
        {"LevelEnd", 3, -999, 999, false},
        {"LevelEnd", 3, 999, 1, true, "70s"},
        {"PausedScreen", 3, 999, 71, true},
        {"DR", 3, 999, 71, true},
        {"GameReset", 500, 999, 999, false},
        {"AdBreak", 100, 999, 196, true},
        {"AdBreak", 99, 999, 999, false},
        {"AdBreak", 100, 999, 195, false},
        {"AdBreak", 100, 999, 999, false, "70", "0"},
        {"BG", 3, 999, 71, true},
        {"BG", 3, 999, 60, false},
    };
    start();
    globals().blockInterstitialAds = true;  // The pause screen sets it, and must still get its ad.
    for (const Case& c : cases) {
        database().SaveFeaturesConfig({.type = FeaturesTypes::INTERSTITIAL_ADS,
                                       .tag1 = c.levelEndTag,
                                       .tag2 = "120",
                                       .tag3 = "70",
                                       .tag4 = c.adBreakTag});
        // One reading of the clock serves both kinds of date, so that edges such as 70 against
        // 70.1 do not shift.
        const DateTime now = DateTime::now();
        profile().normalGameLevelsCompleted = c.levels;
        prefs().setDate("installDt", now.addSeconds(-c.sinceInstall));
        // Both moments start at now, so a gate that consulted the wrong one would see no time gone
        // by and refuse.
        globals().appBGDT = globals().lastIntShownDT = now;
        (c.placement == std::string("BG") ? globals().appBGDT : globals().lastIntShownDT) =
            now.addSeconds(-c.sinceLast);
        EXPECT_EQ(ads().doShowIntersialForGame(c.placement), c.allowed) << "case " << &c - cases;
    }
}

TEST_F(AdsTest, AnAdBreakIsCountedAndTakesThePlaceOfTheLevelEndAd) {
    start();
    const int& closed = counterOf(EvtType::OnInterstitialClosed);
    prefs().setInt("levelSinceLastAd", 4);
    // The ad shown next is the thirtieth, which also logs INT_30.
    prefs().setInt("INTCount", 29);
    ASSERT_TRUE(ads().showInterstitialForDR(AdPlacements::OnAdBreak));
    EXPECT_TRUE(globals().blockInterstitialAds);
    run(5s);

    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(globals().blockInterstitialAds);
    EXPECT_EQ(prefs().getInt("levelSinceLastAd"), 0);
    EXPECT_EQ(database().GetUserProfile()->ints, 1);
    EXPECT_EQ(logged("analytics", "INT_AdBreak"), 1);
    EXPECT_EQ(logged("attribution", "INT_AdBreak"), 1);
    EXPECT_EQ(logged("attribution", "INT_30"), 1);

    // The ad break has used up this level's turn. Clearing the flag is enough to let the level-end
    // ad through again.
    EXPECT_FALSE(ads().showGameEndInterstitial());
    ads().adBreakIntShownThisLevel = false;
    EXPECT_TRUE(ads().showGameEndInterstitial());
}

TEST_F(AdsTest, AnInterstitialThatFailsStillReportsItsClose) {
    start({"ads.fail=true"});
    const int& closed = counterOf(EvtType::OnInterstitialClosed);
    ads().showGameEndInterstitial();
    run();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(globals().ints, 0);
    EXPECT_FALSE(globals().blockInterstitialAds);
    // A failure must not leave the game without an ad for the next request.
    EXPECT_TRUE(ads().isIntsLoaded());
}

TEST_F(AdsTest, EveryEndingOfAVideoIsReportedOnceAndOnlyAWatchedOneCounts) {
    struct Case {
        const char* setting;
        Seconds watched;
        std::vector<int> statuses;
        int counted;
    };
    // A video that opens reports 300 first, then 100 if watched for 5.5 seconds or 400 if closed
    // after 2. One that cannot be shown reports only -100.
    const Case cases[] = {{"ads.fill=true", 5.5s, {300, 100}, 1},
                          {"ads.fill=true", 2s, {300, 400}, 0},
                          {"ads.fill=false", 5.5s, {-100}, 0},
                          {"ads.fail=true", 5.5s, {-100}, 0}};
    for (const Case& c : cases) {
        // The index keeps the cases' stored data apart: the second expects an RVCount of 0
        // although the first raised its own to 1.
        start({c.setting}, std::to_string(&c - cases));
        requestVideo();
        run(c.watched);
        service().closeAd();
        run();
        // Taking the statuses out also empties the list for the next case.
        EXPECT_EQ(std::exchange(statuses_, {}), c.statuses);
        EXPECT_EQ(prefs().getInt("RVCount"), c.counted);
        EXPECT_FALSE(globals().blockInterstitialAds);
    }
    // The log runs on across the restarts, so this is the total of all four cases.
    EXPECT_EQ(logged("analytics", "RV_Shop"), 1);
}

TEST_F(AdsTest, AVideoCountsEvenIfItsScreenHasGone) {
    start();
    requestVideo();
    // Renewing the owner disconnects the status callback, but the count is kept by the ad code and
    // must not depend on it.
    caller_.renew();
    run(7s);
    EXPECT_TRUE(statuses_.empty());
    EXPECT_EQ(prefs().getInt("RVCount"), 1);
}

TEST_F(AdsTest, AdsComeBackWithinSecondsOfTheNetwork) {
    start({"online=false"});
    const int& announced = counterOf(EvtType::VideoAdLoaded);
    run(20s);
    EXPECT_EQ(announced, 0);
    local().set("online", "true");
    run(6s);
    EXPECT_TRUE(ads().isIntsLoaded());
    EXPECT_TRUE(ads().isRewardedVideoAvailable());
    // How often loading itself announces is left open. From here on, 15 seconds must bring exactly
    // one more announcement.
    const int atLoad = announced;
    run(15s);
    EXPECT_EQ(announced, atLoad + 1);
}

TEST_F(AdsTest, ABannerAskedForEarlyShowsUnlessItWasHiddenMeanwhile) {
    for (const bool hidden : {false, true}) {
        // Only launched, not yet started up: the banner request comes before appStartUp and has to
        // be remembered until then.
        launch();
        ads().showBanner();
        if (hidden) {
            ads().hideBanner();
        }
        app().appStartUp({});
        run(5s);
        EXPECT_EQ(service().isBannerVisible(), !hidden);
    }
}

TEST_F(AdsTest, AdsLoadWithOrWithoutABid) {
    start();
    EXPECT_EQ(service().extraParameters(AdFormat::Rewarded).count("amazon_ad_response"), 1u);
    // Without an id there is no bid and no extra parameter, yet ads must still load.
    start({"biddingAppId="});
    EXPECT_TRUE(service().extraParameters(AdFormat::Rewarded).empty());
    EXPECT_TRUE(ads().isIntsLoaded());
}

TEST_F(AdsTest, SoundAndConsentChoicesReachTheService) {
    start();
    EXPECT_TRUE(globals().gameSettings.sounds);
    EXPECT_FALSE(service().choices().muted);
    // A consent change has to reach the running service, without a restart.
    app().updateConsentStatus(Status::NO);
    EXPECT_EQ(service().choices().hasUserConsent, false);

    // These are written to the preferences only, so the next start has to read them and pass them
    // on.
    prefs().setInt("sounds", 0);
    prefs().setInt("CCPA", Status::YES);
    start();
    EXPECT_TRUE(service().choices().muted);
    EXPECT_EQ(service().choices().doNotSell, true);
    EXPECT_EQ(service().choices().hasUserConsent, std::nullopt);
}

TEST_F(AdsTest, RevenueAddsUpInTheStoredProfile) {
    start({"ads.network=Google AdMob"});
    // Sets the total so far and the revenue of the next ad, shows that ad, and returns the total
    // as stored rather than as held in memory.
    const auto storedAfter = [&](const char* before, const char* revenue) {
        profile().adRev = before;
        local().set("ads.revenue", revenue);
        ads().showGameEndInterstitial();
        run(4s);
        return database().GetUserProfile()->adRev;
    };
    EXPECT_EQ(storedAfter("0.5", "0.25"), "0.75");
    // Text that is no number counts as zero, and the sum is rounded to six decimals: 0.1234567
    // becomes 0.123457.
    EXPECT_EQ(storedAfter("none", "0.1234567"), "0.123457");
    EXPECT_EQ(storedAfter("0.123457", "0"), "0.123457");
    // The ad that earned 0 is logged as shown but not as revenue, hence 2 here against 3 below.
    EXPECT_EQ(logged("analytics", "admob"), 2);
    EXPECT_EQ(logged("attribution", "INT_LevelEnd"), 3);
}

TEST_F(AdsTest, TheAppOpenGateLeadsHomeWithOrWithoutAnAd) {
    for (const bool fill : {true, false}) {
        launch({fmt::format("ads.fill={}", fill)});
        enterScene(GameScenes::Home);
        enterScene(GameScenes::Splash);
        AppOpenAdManager gate;
        std::vector<std::string> labels;
        // Connected before start, so that no early progress is lost.
        gate.onProgress.connect(gate, [&](float, const std::string& label) { labels.push_back(label); });
        gate.start();
        app().appStartUp({});
        run(4s);
        // With an ad the gate has reached Home after 4 seconds. Without one it is still waiting
        // then, and gives up within the next 9, its label stopping at 90%.
        EXPECT_EQ(engine().sceneNumber(), fill ? GameScenes::Home : GameScenes::Splash);
        run(9s);
        EXPECT_EQ(engine().sceneNumber(), GameScenes::Home);
        EXPECT_EQ(labels.back(), fill ? "100%" : "90%");
    }
    EXPECT_EQ(logged("analytics", "INT_AO"), 1);
}

class LevelEndAdTest : public ServicesFixture {
protected:
    LevelEndAdTest() { start(); }

    static void configure(const std::string& table, const std::string& dailyEvery = "3") {
        database().SaveFeaturesConfig({.type = FeaturesTypes::LEAD, .tag1 = table, .tag2 = dailyEvery, .tag4 = "2"});
    }

    static bool isDue(int mode, int levelNo) {
        globals().currentGameState->gamePlayMode = mode;
        return app().didShowLEAD(levelNo, "INT", true);
    }

    // The second and third rows cover the same levels and type. The tests expect the limits of the
    // second, so the earlier row decides.
    static constexpr auto Table = R"([{"fromLevel": 1, "toLevel": 50, "adType": "MREC", "maxLevel": 9},
        {"fromLevel": 1, "toLevel": 50, "adType": "INT", "minLevel": 2, "maxLevel": 4, "minTime": 90},
        {"fromLevel": 1, "toLevel": 50, "adType": "INT"}])";
};

TEST_F(LevelEndAdTest, NormalLevelsCountLevelsAndTime) {
    configure(Table);
    // Ends one more level, which raises levelSinceLastAd, and then places the last ad the given
    // number of seconds back.
    const auto dueAfterOneMoreLevel = [](double seconds) {
        app().UpdatePlayerPrefsOnLevelEnd({.time = 20});
        globals().lastIntShownDT = DateTime::now().addSeconds(-seconds);
        return isDue(GamePlayMode::NORMAL, 30);
    };
    prefs().setInt("levelSinceLastAd", 0);
    // One level is below minLevel 2, however long the wait. At two levels 89.6 seconds count as
    // the 90 required, at three 60 are too few, and at four maxLevel makes the ad due after only
    // 10. Asking does not reset the count.
    EXPECT_FALSE(dueAfterOneMoreLevel(999));
    EXPECT_TRUE(dueAfterOneMoreLevel(89.6));
    EXPECT_FALSE(dueAfterOneMoreLevel(60));
    EXPECT_TRUE(dueAfterOneMoreLevel(10));
    // Level 51 lies beyond every row's toLevel of 50.
    EXPECT_FALSE(isDue(GamePlayMode::NORMAL, 51));
}

TEST_F(LevelEndAdTest, OtherModesShowOneEveryFewLevels) {
    configure(Table);
    // With an interval of 3, level 6 is due and level 7 is not.
    EXPECT_TRUE(isDue(GamePlayMode::DAILY_CHALLENGE, 6));
    EXPECT_FALSE(isDue(GamePlayMode::DAILY_CHALLENGE, 7));
    EXPECT_TRUE(isDue(GamePlayMode::TOURNAMENT, 4));
    EXPECT_FALSE(isDue(GamePlayMode::FRIEND_DESIGNED_LEVELS, 6));
    EXPECT_FALSE(isDue(GamePlayMode::OWN_DESIGNED_LEVELS, 6));
    configure(Table, "-1");
    // An interval of -1 hands the daily challenge over to the table, whose rows include level 7.
    EXPECT_TRUE(isDue(GamePlayMode::DAILY_CHALLENGE, 7));
}

TEST_F(LevelEndAdTest, ABadTableMeansNoAdAndABadDateLongAgo) {
    for (const char* table : {"", "{}", "[{\"fromLevel\": \"x\"}]"}) {
        configure(table, "-1");
        EXPECT_FALSE(isDue(GamePlayMode::DAILY_CHALLENGE, 1));
    }
    configure(Table);
    // With no date stored, the last ad counts as long ago, so one is due even with 0 levels since.
    prefs().deleteKey("lastTimeMRECShown");
    prefs().setInt("levelSinceLastMrecAd", 0);
    globals().currentGameState->gamePlayMode = GamePlayMode::NORMAL;
    EXPECT_TRUE(app().didShowLEAD(1, "MREC", true));
}

TEST_F(LevelEndAdTest, TheVideoQuotaStartsAfreshEachDay) {
    database().SaveFeaturesConfig({.type = FeaturesTypes::REWARDED_ADS, .tag1 = "5", .tag2 = "1"});
    prefs().setDate("lastTimeRVShown", DateTime::now().addHours(-1));
    prefs().setInt("todayRvCount", 5);
    EXPECT_FALSE(app().isRVQuotaAvailable());
    // Only 17 hours have passed since the last video, but the date has changed, and that is what
    // renews the quota of 5.
    clock_.advance(16h);
    EXPECT_TRUE(app().isRVQuotaAvailable());
}

}  // namespace
}  // namespace pellow::test
