/*
 * Starts the app under different settings, clocks and cloud states, and checks what start-up and
 * the services it brings up leave behind. Tests of a finished start call start; those about work
 * that arrives too early call launch and run appStartUp later through statusOf. A second start in
 * a test uses the same data folder unless another device is named, so it acts as a later start of
 * the same install. Time passes only when a test advances the clock or runs frames.
 */
#include <gmock/gmock.h>

#include "engine/scene/Engine.h"
#include "model/EventBusManager.h"
#include "model/records/Rewards.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalHttp.h"
#include "services/SchedulerManager.h"
#include "services/ServicesFixture.h"
#include "services/cloud/FirebaseManager.h"
#include "services/cloud/ServerTime.h"
#include "services/economy/DefaultDailyReward.h"
#include "store/Connection.h"
#include "support/LoopbackServer.h"

namespace pellow {
namespace {

using testing::ElementsAre;

class StartUpTest : public test::ServicesFixture {
protected:
    void publishFeatures(const std::string& json) {
        // Writes into the folder that serves as the cloud, so it has to happen before the app
        // fetches its configuration.
        replaceFile(folder_ / "cloud/remote/Android_FeatureConfig_Live.json", json);
    }
};

TEST_F(StartUpTest, AFirstStartMakesAGuestWhoIsStillThereAtTheNext) {
    start({"location.country=Kenya"});
    // A copy, because the second start ends the process that owns the profile.
    const UserProfile guest = profile();
    EXPECT_EQ(guest.userId.size(), 36u);
    // The number is the clock's start, 2 March 2026, 09:00 UTC, in Unix seconds.
    EXPECT_EQ(guest.firstName, "Guest 1772442000");
    EXPECT_THAT((std::array{guest.coins, guest.lives, guest.remainingHints}), ElementsAre(100, 3, 1));
    EXPECT_EQ(guest.country, "Kenya");
    EXPECT_TRUE(app().IsNewUser());
    EXPECT_FALSE(log_.enabled());
    EXPECT_EQ(logged("analytics", "AppStart"), 1);
    prefs().setInt("levelSinceLastAd", 4);

    clock_.advance(48h);
    // Another app version and two days later, but the same data folder: the id and install date
    // must stay. Naming the guest as a developer is what switches the log on.
    start({"app.version=2.5.8", "developerIds=" + guest.userId});
    EXPECT_EQ(profile().userId, guest.userId);
    EXPECT_EQ(profile().installDt, "2026-03-02 09:00:00");
    EXPECT_EQ(prefs().getInt("levelSinceLastAd"), 4);
    EXPECT_FALSE(app().IsNewUser());
    EXPECT_TRUE(globals().isDeveloper && log_.enabled());
}

TEST_F(StartUpTest, OnlyANewInstallWaitsForItsColorRaceGroup) {
    launch();
    app().CreateStoredSettings();
    EXPECT_EQ(globals().ColorRaceABTest(), -1);
    // Removing only this key gives the settings of an install that existed before it. Such a
    // player gets group 1 at once, where a new install has -1 until its group is known.
    prefs().deleteKey("Color_Race_AB_Test");
    app().CreateStoredSettings();
    EXPECT_EQ(globals().ColorRaceABTest(), 1);
}

TEST_F(StartUpTest, AnErrorIsReportedAsAFailure) {
    launch();
    // Removed after the launch, so that the start-up sequence itself meets the error and has to
    // turn it into a status.
    database().dbConn().execute("DROP TABLE UserProfile");
    EXPECT_EQ(statusOf([](auto done) { app().appStartUp(done); }), Constants::Failure);
}

TEST_F(StartUpTest, OneNumberSetsFourCostsAndAnyOtherTextNone) {
    start({"online=false"});
    // "30" sets the life, hint, freeze and time costs and leaves the price of a skip at 200.
    // "free" is no number, so the values from the first round remain.
    for (const char* tag : {"30", "free"}) {
        database().SaveFeaturesConfig({.type = FeaturesTypes::POWERUP_COST, .tag1 = tag});
        app().setupConfigs();
        const Globals& g = globals();
        EXPECT_THAT((std::array{g.lifeCost, g.hintCost, g.freezeCost, g.timeExtendedCost, g.levelSkipCost}),
                    ElementsAre(30, 30, 30, 30, 200));
    }
}

TEST_F(StartUpTest, APlayerKeepsTheirFirstGroupOfAnABTest) {
    start();
    database().SaveFeaturesConfig({.type = FeaturesTypes::ABTest, .status = 100, .tag1 = "lvl", .tag2 = "B"});
    // The placeholder "default" is replaced, a group already held for this test is kept even
    // though the configuration now says B, and a group of some other test is kept with the new one
    // added after a comma.
    for (const auto& [before, after] : {std::pair{"default", "lvl:B"}, {"lvl:A", "lvl:A"}, {"x:1", "x:1,lvl:B"}}) {
        profile().abTest = before;
        app().setupUIRemoteConfigs();
        EXPECT_EQ(profile().abTest, after);
    }
}

TEST_F(StartUpTest, AFeatureIsAvailableOnceSwitchedOnAndDue) {
    start({"online=false"});
    const auto available = [](int type, int status, const std::string& actDt) {
        // Each call saves the feature again under its type, so a case is judged by its own status
        // and date.
        database().SaveFeaturesConfig({.type = type, .status = status, .actDt = actDt});
        return app().isFeatureAvailable(type);
    };
    const auto inDays = [](int days) { return std::to_string(DateTime::now().addDays(days).toBinary()); };
    EXPECT_TRUE(available(50, 100, inDays(-1)));
    EXPECT_FALSE(available(50, 100, inDays(1)));
    EXPECT_FALSE(available(50, -100, inDays(-1)));
    // A date that cannot be read makes feature 50 unavailable, but it does not stop a feature of
    // type 0.
    EXPECT_FALSE(available(50, 100, "damaged"));
    EXPECT_TRUE(available(0, 100, "damaged"));
}

TEST_F(StartUpTest, AConfigurationAskedForBeforeTheCloudIsUpArrivesOnce) {
    // The value has spaces around it and must still be read as group 1.
    publishFeatures(R"([{"type":93,"status":100,"tag2":" 1 "}])");
    launch();
    int updates = 0;
    app().OnFCUpdated.connect(*this, [&] { ++updates; });
    app().setupUserProfile();
    // Asked before the cloud is up. The request is answered during start-up and, together with the
    // one start-up makes itself, must give a single update.
    app().getFeaturesConfigFromCloud();
    statusOf([](auto done) { app().appStartUp(done); });
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(globals().ColorRaceABTest(), 1);

    // Entering the home scene fetches again only when enough time has passed: not after 11 hours,
    // but after 11 + 2 = 13.
    clock_.advance(11h);
    app().currentScene(SceneTypes::HOME);
    EXPECT_EQ(updates, 1);
    clock_.advance(2h);
    app().currentScene(SceneTypes::HOME);
    EXPECT_EQ(updates, 2);
}

TEST_F(StartUpTest, AFailedFetchIsAnnouncedAndRetriedButAnEmptyOneIsNot) {
    publishFeatures("{}");
    start({"cloud.fail=true"});
    int updates = 0;
    // Connected after the start, so an update announced during the failing start is not counted.
    app().OnFCUpdated.connect(*this, [&] { ++updates; });
    std::vector<std::string> messages;
    const auto ask = [&] {
        app().getFeaturesConfigFromCloud();
        FirebaseManager::instance().GetRemoteConfig(
            {*this, [&](auto, const auto&, const std::string& message) { messages.push_back(message); }});
        run();
    };
    // The first round fails, the second finds the cloud working, and the third is told that the
    // data is already there. OnFCUpdated fires just once in the three rounds.
    ask();
    local().set("cloud.fail", "false");
    ask();
    ask();
    EXPECT_THAT(messages, ElementsAre("Failed t Fetch Data", "Successfully Recived Data", "Data Already Recived"));
    EXPECT_EQ(updates, 1);
}

TEST_F(StartUpTest, TheRewardMonthHasThirtyDaysAndKeepsWhatWasTaken) {
    start();
    // The id is the date written as year, month and day.
    auto reward = database().GetDailyRewardById(20260302).value();
    EXPECT_EQ(reward.itemQty, 200);
    reward.isAvailed = Status::YES;
    database().UpdateDailyRewardDef(reward);
    // Setting up the month again must not overwrite the reward that was just taken.
    Utillites::setDefaultDailyReward();
    EXPECT_EQ(database().GetDailyRewardById(20260302)->isAvailed, Status::YES);
    // March has 31 days, but the month of rewards ends with the 30th.
    EXPECT_FALSE(database().GetDailyRewardById(20260331));

    // Thirty days after 2 March is 1 April. The new month is created and the rows of March are
    // removed.
    clock_.advance(24h * 30);
    Utillites::setDefaultDailyReward();
    EXPECT_TRUE(database().GetDailyRewardForMonth(2026, 3).empty());
    EXPECT_EQ(database().GetDailyRewardForMonth(2026, 4).size(), 30u);
}

TEST_F(StartUpTest, TheServersTimeCorrectsTheDevicesAndIsRefreshedDaily) {
    // The device is set five hours behind before the start, so the time fetched at start-up has an
    // error to correct.
    clock_.shiftDeviceDate(-5h);
    start();
    EXPECT_NEAR(totalSeconds(ServerTime::UtcNow() - clock_.trueUtcNow()), 0, 1);
    globals().setUseServerDateTime(false);
    EXPECT_EQ(ServerTime::UtcNow(), DateTime::now());

    const int requests = local().localHttp().requestCount();
    // The device's clock is five hours behind, so after 28 hours it shows 28 - 5 = 23 hours past
    // the server time taken at the start, and no request is made. Two hours later it shows 25, and
    // one request follows.
    clock_.advance(28h);
    ServerTime::checkAndSetServerTime();
    EXPECT_EQ(local().localHttp().requestCount(), requests);
    clock_.advance(2h);
    ServerTime::checkAndSetServerTime();
    EXPECT_EQ(local().localHttp().requestCount(), requests + 1);
}

TEST_F(StartUpTest, OnlyATimeThatNamesItsZoneIsTakenFromTheWorldTimeService) {
    // Declared before the server, whose handler refers to it, so it outlives the server.
    std::string body;
    test::LoopbackServer server([&](const std::string&) { return test::LoopbackServer::answer(body); });
    launch({"timeUrl=" + server.url("/api/timezone/utc")});
    const auto answer = [&](std::string text) {
        // The text must be in place before the request goes out, as the handler reads it at that
        // moment.
        body = std::move(text);
        ServerTime::PopulateServerTime();
        run();
        return prefs().getString("ServerDateTime");
    };

    const std::string taken = answer(R"({"utc_datetime": "2025-03-01T10:15:30.123456+00:00"})");
    EXPECT_EQ(DateTime::fromBinaryText(taken),
              DateTime(2025, 3, 1, 10, 15, 30, DateKind::Utc).addSeconds(0.123456).withKind(DateKind::Utc));
    EXPECT_EQ(globals().ServerDateTime.format(), "2025-03-01 10:15:30");
    // Not taken are a page that is no JSON, a time under another field name, a time without a
    // zone, and the years 9999 and 2019. After each of them the earlier time must still be there,
    // both in the settings and in memory.
    for (const char* ignored :
         {"<html>", R"({"datetime": "2025-03-02T10:00:00Z"})", R"({"utc_datetime": "2025-03-02T10:00:00"})",
          R"({"utc_datetime": "9999-12-31T23:59:59Z"})", R"({"utc_datetime": "2019-12-31T23:59:59Z"})"}) {
        EXPECT_EQ(answer(ignored), taken) << ignored;
        EXPECT_EQ(globals().ServerDateTime.format(), "2025-03-01 10:15:30") << ignored;
    }
    // One accepted answer and five ignored ones. The count is exact because launch alone sends no
    // request.
    EXPECT_EQ(server.requests().size(), 6u);
}

TEST_F(StartUpTest, EventsAndCrashLinesWaitForTheCloud) {
    launch();
    app().logAnalyticsEvents("early");
    // Queues 101 events with parameters, one more than are kept. The oldest, event0, is dropped,
    // while "early", which has no parameters, is not pushed out by them.
    for (int i = 0; i <= 100; ++i) {
        app().logAnalyticsEvents(fmt::format("event{}", i), AnalyticsParameters{{"n", i}});
    }
    app().logOnCrashlytics("first");
    app().logOnCrashlytics("second");
    EXPECT_EQ(logged("analytics", "early"), 0);

    statusOf([](auto done) { app().appStartUp(done); });

    EXPECT_THAT((std::array{logged("analytics", "early"), logged("analytics", "event0"), logged("analytics", "event1"),
                            logged("analytics", "event100")}),
                ElementsAre(1, 0, 1, 1));
    // The waiting crash lines come out newest first, each with the time at which it was logged.
    EXPECT_THAT(join(local().journal("crashes"), ""), testing::ContainsRegex("3/2/2026 9:00:00 AMsecond.*AMfirst"));
}

TEST_F(StartUpTest, AnEventKeepsItsFirstTwentyFiveParametersThatHaveAValue) {
    start();
    // "none" has no value and does not use up a place. The flag and p2 to p25 make 1 + 24 = 25
    // parameters, so p26 to p30 are cut off.
    AnalyticsParameters parameters{{"none", {}}, {"flag", true}};
    for (int i = 2; i <= 30; ++i) {
        parameters.emplace_back(fmt::format("p{}", i), 0.5f);
    }
    app().logAnalyticsEvents("many", parameters, true);

    const std::string sent = local().journal("analytics").back();
    EXPECT_THAT(sent, testing::HasSubstr(R"({"flag":1,"p2":0.5,)"));
    EXPECT_THAT(sent, testing::HasSubstr(R"("p25":0.5})"));
    // The analytics journal gets numbers, with true as 1, and the attribution journal gets the
    // same values as text.
    EXPECT_THAT(local().journal("attribution").back(), testing::HasSubstr(R"({"flag":"1","p2":"0.5",)"));
}

TEST_F(StartUpTest, RetentionCountsOnlyTheExactDays) {
    start();
    // Three days have passed without a session on the first, so only the third is reported, and
    // only once for two sessions.
    clock_.advance(72h);
    app().userSessionStarts();
    app().userSessionStarts();
    EXPECT_EQ(logged("analytics", "AppOpenDay1"), 0);
    EXPECT_EQ(logged("analytics", "AppOpenDay3"), 1);
}

TEST_F(StartUpTest, PausingCountsEverywhereButOnTheSplash) {
    start();
    enterScene(GameScenes::Splash);
    // The splash scene ignores the pause, and the app still counts as being in the foreground.
    engine().setPaused(true);
    EXPECT_TRUE(globals().IsAppInFG);
    engine().setPaused(false);

    enterScene(GameScenes::Home);
    engine().setPaused(true);
    EXPECT_FALSE(globals().IsAppInFG);
    EXPECT_EQ(logged("crashes", "going in bg:False"), 1);
    // Coming back a day after the install also counts as a session, which is why the first
    // retention day is logged.
    clock_.advance(24h);
    engine().setPaused(false);
    EXPECT_TRUE(globals().IsAppInFG);
    EXPECT_EQ(logged("analytics", "AppOpenDay1"), 1);
}

TEST_F(StartUpTest, AppOpenIsSentOnceADayButNotByAColdStart) {
    start();
    // The start itself sends nothing. The first session after it does, and a second on the same
    // day does not.
    EXPECT_EQ(logged("attribution", "AppOpen"), 0);
    app().userSessionStarts();
    app().userSessionStarts();
    EXPECT_EQ(logged("attribution", "AppOpen"), 1);
    clock_.advance(24h);
    app().userSessionStarts();
    EXPECT_EQ(logged("attribution", "AppOpen"), 2);
}

TEST_F(StartUpTest, AReturnToALevelBringsAdsUnlessTheyAreBlocked) {
    start();
    completeLevels(30);
    enterScene(GameScenes::Game);
    run(35s);
    // The blocked round comes first, because the other one leaves an ad open.
    for (const bool blocked : {true, false}) {
        globals().blockInterstitialAds = blocked;
        engine().setPaused(true);
        clock_.advance(1h);
        engine().setPaused(false);
        run(0.2s);
        EXPECT_EQ(local().localAds().openAd().has_value(), !blocked);
    }
    run(5s);
    EXPECT_TRUE(local().localAds().isBannerVisible());
}

TEST_F(StartUpTest, TheNotificationRewardIsOnlyForNewPlayersOnNewDevicesWhoAreOnline) {
    for (const auto& [setting, offered] :
         {std::pair{"device.apiLevel=33", true}, {"device.apiLevel=32", false}, {"online=false", false}}) {
        // The setting is also the device name, so each case is a new install with its own data
        // folder.
        launch({setting}, setting);
        app().setupUserProfile();
        EXPECT_EQ(app().doShowNotificationReward(), offered) << setting;
    }
    local().set("online", "true");
    // Back online, the device is still not offered the reward once the profile has a token, and
    // the settings record that the first push is done.
    profile().pushDeviceToken = "token";
    EXPECT_FALSE(app().doShowNotificationReward());
    EXPECT_EQ(prefs().getInt("FirstPushDone"), Status::YES);
}

TEST_F(StartUpTest, OnlyAPushNotificationTakesTheCallersWords) {
    start({"online=false"});
    database().SaveFeaturesConfig(
        {.type = FeaturesTypes::InAppNotiDef,
         .tag1 = R"([{"notiType": "Gift", "title": "Stored"}, {"notiType": "PushNotification", "title": "Stored"}])"});
    std::vector<std::string> titles;
    EventBusManager::subscribe(EvtType::OnNotificationReceived, *this,
                               [&] { titles.push_back(globals().CurInAppNotification->title); });
    // A known type takes its title from the configuration, an unknown one raises no event, and
    // only PushNotification shows the title that was passed in.
    for (const char* type : {"Gift", "Unknown", "PushNotification"}) {
        app().showInAppNotification(type, "Given", "", "");
    }
    EXPECT_THAT(titles, ElementsAre("Stored", "Given"));
}

TEST_F(StartUpTest, APushMessageNeverInterruptsALevel) {
    start();
    // Home is entered first so that a scene of that name exists when the message asks for it
    // later.
    enterScene(GameScenes::Home);
    enterScene(GameScenes::Game);
    const pushUserData target{"Home", "Shop"};
    app().NotificationReceived(1, "", "", &target);
    EXPECT_FALSE(engine().sceneChangePending());
    // The panel is remembered even though the scene change is refused during a level.
    EXPECT_EQ(globals().targetPanel, "Shop");
    enterScene(GameScenes::Levels);
    app().NotificationReceived(1, "", "", &target);
    run();
    EXPECT_EQ(engine().sceneName(), "Home");
}

TEST_F(StartUpTest, TheSchedulerReplacesByKeyRepeatsAndSurvivesErrors) {
    launch();
    std::string calls;
    const auto add = [&](char mark, Seconds interval, bool repeat, const char* key) {
        // The mark is captured by value, because the parameters of add are gone by the time the
        // event fires.
        SchedulerManager::addNewEvent({*this, [&calls, mark] { calls += mark; }}, interval, repeat, key);
    };
    SchedulerManager::addNewEvent({*this, [] { throw std::runtime_error("broken"); }}, 2s, false, "broken");
    // The fixture fails on escaped exceptions, so the one thrown here is announced. It must not
    // keep the other events from firing.
    expectedEscapes_ = 1;
    add('x', 1s, false, "once");
    // Has the same key as the event before it and replaces it, so "x" never appears in the calls.
    add('o', 6s, false, "once");
    add('r', 2s, true, "again");

    run(6.5s);
    EXPECT_EQ(calls, "rr");
    run(1s);
    EXPECT_EQ(calls, "rror");
    // Without its key the repeating event stops, and ten more seconds add nothing.
    SchedulerManager::removeEvent("again");
    run(10s);
    EXPECT_EQ(calls, "rror");
}

}  // namespace
}  // namespace pellow
