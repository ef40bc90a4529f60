/*
 * Tests everything that pays or charges the player: hints, skips, lives, the shop, daily rewards,
 * chests and achievements. Each test starts the app with a fresh profile of 100 coins and one
 * hint, acts through the app or an economy class, and mostly compares the coins in the database,
 * so a change that was made but not saved fails. Prices and rewards come from configured tables,
 * which tests replace to try damaged or unusual ones. The clock moves only when a test moves it,
 * so moments can be compared exactly.
 */
#include <limits>

#include <gmock/gmock.h>

#include "ServicesFixture.h"
#include "model/records/Rewards.h"
#include "platform/Cloud.h"
#include "platform/local/LocalRemoteConfig.h"
#include "services/economy/MilestoneCycle.h"
#include "services/economy/RewardCalendar.h"
#include "services/economy/Shop.h"
#include "store/Connection.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;
using testing::Field;

class Economy : public ServicesFixture {
protected:
    Economy() { start(); }

    // Pays the difference through the normal route, so the profile in play and the stored one
    // agree.
    static void setCoins(int coins) { app().giveCurrency(coins - profile().coins); }
    static int storedCoins() { return database().GetUserProfile()->coins; }
    static void configure(int type, const std::string& tag1) {
        database().SaveFeaturesConfig({.type = type, .status = Status::YES, .tag1 = tag1});
    }
};

using Coins = Economy;

// Off the board a price is that of the campaign's next level, whatever level was played before it, and however the
// other play modes number theirs. Past the tiers the configured prices hold.
TEST_F(Coins, PricesFollowTheCampaignsNextLevelAndNothingPlayedBefore) {
    struct Case {
        int completed, hint, skip;
    };
    // The price belongs to level completed + 1: 98 gives level 99 at 100 and 200, while 99 gives
    // level 100 at 125 and 250. After 1799 the tiers end, and the configured 30 and 200 apply.
    for (const Case& c : {Case{1798, 250, 400},
                          {1799, 30, 200},
                          {98, 100, 200},
                          {99, 125, 250},
                          {299, 150, 300},
                          {998, 200, 350},
                          {0, 100, 200}}) {
        globals().currentGameState->gamePlayMode = c.completed % 2 ? GamePlayMode::NORMAL : GamePlayMode::TOURNAMENT;
        // Never equal to the campaign's next level, so a price taken from the board's level would
        // show up as wrong.
        globals().currentGameState->levelNo = 1800 - c.completed;
        app().editProfile([&](UserProfile& player) { player.normalGameLevelsCompleted = c.completed; });
        globals().hintCost = 30;
        EXPECT_EQ(std::pair(app().hintPrice(), app().levelSkipPrice()), std::pair(c.hint, c.skip)) << c.completed;
    }
}

TEST_F(Coins, AHeldHintIsSpentFirstAndOnlyTheSkipCanOverdraw) {
    setCoins(140);
    ASSERT_EQ(profile().remainingHints, 1);
    // The first use takes the held hint, the second costs 100 of 140 coins, and the third takes
    // the last 40 although the price is 100. All three succeed.
    for (const int coinsLeft : {140, 40, 0}) {
        EXPECT_EQ(statusOf([](auto done) { app().hintUsed(done); }), Constants::Success);
        EXPECT_EQ(storedCoins(), coinsLeft);
        EXPECT_EQ(profile().remainingHints, 0);
    }
    EXPECT_EQ(profile().normalGameTotalHintsUsed, 3);
    app().buyHintWithCurrency(100, 1);
    EXPECT_EQ(storedCoins(), 0);
    EXPECT_EQ(profile().remainingHints, 1);
    app().onLevelSkipUsed(app().levelSkipPrice());
    // The skip is charged in full, from 0 down to -200.
    EXPECT_EQ(storedCoins(), -200);
}

// The skip's overdraft stays within the coins' range, and a price that a damaged table makes negative pays nothing.
TEST_F(Coins, ASkipsPriceIsChargedWithinTheCoinsRange) {
    // Ten above the smallest int, less 200, would overflow and stops at the smallest instead. A
    // price of -300 must not add coins.
    for (const auto& [coins, price, left] :
         {std::tuple{std::numeric_limits<int>::min() + 10, 200, std::numeric_limits<int>::min()},
          {500, -300, 500},
          {500, 200, 300}}) {
        app().editProfile([coins = coins](UserProfile& profile) { profile.coins = coins; });
        app().onLevelSkipUsed(price);
        EXPECT_EQ(storedCoins(), left) << coins << " less " << price;
    }
}

TEST_F(Coins, FirstActiveRewardIsPaidAndAnUnreadableOneIsNot) {
    // For type 10 the first row is inactive and the second pays its 30; the third is active too
    // but comes later. Type 20 has no active row.
    configure(FeaturesTypes::RewardDef, R"([{"type":10,"hints":1,"status":0}, {"type":10,"hints":30,"status":100},
                                            {"type":10,"hints":2,"status":100}, {"type":20,"hints":4,"status":0}])");
    EXPECT_TRUE(app().giveReward(RewardTypes::STAGE));
    EXPECT_FALSE(app().giveReward(RewardTypes::FBLOGIN));
    configure(FeaturesTypes::RewardDef, "[{");
    EXPECT_FALSE(app().giveReward(RewardTypes::STAGE));
    // 100 coins at the start plus 30, with nothing from the damaged table.
    EXPECT_EQ(storedCoins(), 130);
}

TEST_F(Coins, VideoAfterADailyRewardPaysHalfTheStoredQuantityUntilTheNextStart) {
    prefs().setInt("DRVideo", Status::YES);
    prefs().setString("RewardedCoinsQuantity", "many");
    EXPECT_FALSE(app().giveReward(RewardTypes::VIDEOAD));
    // Half of 75 is rounded down to 37, which makes 137.
    prefs().setString("RewardedCoinsQuantity", "75");
    app().giveReward(RewardTypes::VIDEOAD);
    EXPECT_EQ(storedCoins(), 137);

    // A restart ends the half-price arrangement, and the reward is again the one from the table.
    start();
    const int usual = app().giveReward(RewardTypes::VIDEOAD).value().hints;
    EXPECT_EQ(storedCoins(), 137 + usual);
}

// The A/B group is only added in memory at start-up and must reach storage with the next save, whichever it is.
TEST_F(Coins, EveryChangeSavesTheProfileAsItStandsInPlay) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"hint", [] { app().hintUsed(); }},
        {"skip", [] { app().onLevelSkipUsed(globals().levelSkipCost); }},
        {"pause", [] { app().onTimeFreezeUsed(); }},
        {"life", [] { app().addUserLife(1); }},
        {"coins", [] { app().giveCurrency(7); }}};
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        setCoins(1000);
        // Set after setCoins, which saves the profile itself. Done earlier, that save would store
        // the group and hide a change that fails to.
        profile().abTest = fmt::format("lvl:{}", name);
        const UserProfilePtr before = globals().userProfile;
        change();
        EXPECT_EQ(database().GetUserProfile()->abTest, fmt::format("lvl:{}", name));
        EXPECT_EQ(storedCoins(), profile().coins);
        // A change must put a new profile in place of the old one, so a reference taken earlier
        // does not show it.
        EXPECT_NE(globals().userProfile, before) << "edited in place";
    }
}

using Lives = Economy;

TEST_F(Lives, ComeBackEveryTenMinutesUpToTheCap) {
    struct Case {
        TimeSpan ago;
        int lives;
        TimeSpan countdown;
        std::optional<TimeSpan> storedAgo;
    };
    // From 2 lives, 25 minutes give two more and leave 5 minutes, so the stored moment moves up to
    // 5 minutes ago. 45 minutes would give four, but the cap is 5, and the moment is then removed.
    // One 13 minutes ahead, as after a clock change, gives nothing, stays stored and shows a
    // countdown of 3 minutes. Just short of 9:30, the remaining 30.5 seconds show as 31.
    for (const Case& c : {Case{569500ms, 2, 31s, 569500ms},
                          {10min, 3, 10min, 0s},
                          {25min, 4, 5min, 5min},
                          {45min, 5, 5min, std::nullopt},
                          {-13min, 2, 3min, -13min}}) {
        SCOPED_TRACE(totalSeconds(c.ago));
        // Set anew for each case, since the one before may have added lives.
        profile().lives = 2;
        prefs().setDate("LifeUnlockTime", DateTime::now() - c.ago);
        app().checkAndUpdateUserLifes();
        EXPECT_EQ(profile().lives, c.lives);
        EXPECT_EQ(globals().lifeUnlockTime, c.countdown);
        const auto stored = prefs().getDate("LifeUnlockTime");
        EXPECT_EQ(stored ? std::optional(DateTime::now() - *stored) : std::nullopt, c.storedAgo);
    }
}

TEST_F(Lives, UnreadableMomentStartsTheWaitAnew) {
    prefs().setString("LifeUnlockTime", "soon");
    app().checkAndUpdateUserLifes();
    // Not treated as a moment long past, which would have filled the lives up to 5.
    EXPECT_EQ(profile().lives, 3);
    EXPECT_EQ(prefs().getDate("LifeUnlockTime"), DateTime::now());
}

TEST_F(Lives, AreBoughtAndUsedWithinTheirBounds) {
    setCoins(15);
    // 15 coins are enough for a price of 20: the balance stops at 0 instead of going negative.
    app().buyUserLife(20, 4);
    EXPECT_EQ(storedCoins(), 0);
    for (int use = 0; use < 6; ++use) {
        app().onLifeUsed();
    }
    EXPECT_EQ(profile().lives, 0);
    // Five lives were there to use, so the sixth use changes nothing and is not logged.
    EXPECT_EQ(logged("attribution", "LifeUsed"), 5);
    EXPECT_EQ(logged("analytics", "Life_Zero"), 1);
}

using ShopRules = Economy;

TEST_F(ShopRules, RowShowsThePriceThatIsCharged) {
    app().editProfile([](UserProfile& player) { player.normalGameLevelsCompleted = 150; });
    const auto rows = app().getInAppProductListFromLocal();
    EXPECT_EQ(std::ranges::find(rows, Shop::HintRow, &IAPProductDef::type)->price, "125");
    // Unlike using a hint in play, the shop refuses when 100 coins do not cover 125.
    EXPECT_FALSE(Shop::buy(Shop::HintRow));
    // Exactly enough for the hint at 125 and the time freeze at 20.
    setCoins(145);
    EXPECT_TRUE(Shop::buy(Shop::HintRow));
    EXPECT_TRUE(Shop::buy(Shop::TimeFreezeRow));
    EXPECT_EQ(storedCoins(), 0);
    EXPECT_EQ(profile().remainingHints, 2);
    EXPECT_EQ(profile().remainingPauses, 2);
}

TEST_F(ShopRules, VideoRowFollowsRowsOfItsOrderAndNeedsAReward) {
    const auto rows = [] { return app().getInAppProductListFromLocal(); };
    const auto ofType = [](int type) { return Field(&IAPProductDef::type, type); };
    database().dbConn().execute("UPDATE IAPProductDef SET iapOrder = 0 WHERE type = ?", {Shop::HintRow});
    run(60s);
    // The video row comes after the rows ordered before it and ahead of the time freeze.
    EXPECT_THAT(rows(), ElementsAre(ofType(Shop::HintRow), ofType(Shop::VideoRow), ofType(Shop::TimeFreezeRow)));
    // With no reward defined a video would pay nothing, so its row disappears.
    configure(FeaturesTypes::RewardDef, "[]");
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(ShopRules, RefreshAlwaysReportsAndTakesRemoteRowsTwiceADay) {
    const auto refreshWith = [this](const std::string& remoteText) {
        // The text is captured by copy, because the published function can be called after this
        // one has returned.
        local().localRemoteConfig().publish("Android_Shop_Live", [=](const auto&, auto) { return remoteText; });
        platform::remoteConfig().fetchAndActivate({});
        run();
        return statusOf([](auto done) { app().getInAppProductListFromLocal(done); });
    };
    // Empty remote text succeeds, keeps the two rows and does not use up the turn, as the next
    // list is taken. The "[]" after it comes too soon to be read. Twelve hours later the damaged
    // text is read, reported as a failure, and leaves "one" in place.
    EXPECT_EQ(refreshWith(""), Constants::Success);
    EXPECT_EQ(database().GetIAPProductList().size(), 2u);
    EXPECT_EQ(refreshWith(R"([{"productId":"one","type":50}])"), Constants::Success);
    EXPECT_EQ(refreshWith("[]"), Constants::Success);
    clock_.advance(12h);
    EXPECT_EQ(refreshWith("[{"), Constants::Failure);
    EXPECT_THAT(database().GetIAPProductList(), ElementsAre(Field(&IAPProductDef::productId, "one")));
}

class DailyRewards : public Economy {
protected:
    // Moves the device's date to nine in the morning of the given day.
    void goTo(int year, int month, int day) { clock_.shiftDeviceDate(DateTime(year, month, day, 9) - DateTime::now()); }
    static DailyRewardDef rowOf(int day) { return app().GetDailyRewardsListLocal().at(day - 1); }
    // Gives the coins paid, or nothing if the claim was refused. It works on a fresh copy of the
    // row each time.
    static std::optional<int> claim(int day, int multiplier = 1) {
        DailyRewardDef row = rowOf(day);
        return RewardCalendar::claim(row, multiplier);
    }
};

TEST_F(DailyRewards, TodayAndMissedDaysPayOnceAndOnlyTodayStampsTheProfile) {
    // Today is 2 March, so day 3 lies ahead and is refused, while day 1 was missed and can still
    // be claimed.
    EXPECT_FALSE(claim(3));
    EXPECT_EQ(claim(1), 100);
    EXPECT_EQ(profile().lastDRAvailedID, 0);
    EXPECT_FALSE(app().isTodayDailyRewardAvailed());

    // Taken before the claim, this copy still looks unclaimed. The second attempt must be refused
    // by what is stored, not by the copy.
    DailyRewardDef staleCopy = rowOf(2);
    EXPECT_EQ(claim(2, 2), 400);
    EXPECT_FALSE(RewardCalendar::claim(staleCopy, 1));
    EXPECT_TRUE(app().isTodayDailyRewardAvailed());
    // 100 at the start, 100 for day 1 and twice 200 for day 2.
    EXPECT_EQ(storedCoins(), 600);
    EXPECT_EQ(profile().drCount, 2);
    EXPECT_EQ(profile().lastDRAvailedID, 20260302);
    EXPECT_EQ(prefs().getString("DRClaimedDays_2026_3"), "1,2");
}

TEST_F(DailyRewards, ThirtyFirstCountsAsClaimedAndKeepsTheStamp) {
    claim(2);
    goTo(2026, 3, 31);
    // Built here without an id. The day still counts as claimed, but the profile keeps the stamp
    // of 2 March.
    DailyRewardDef filledIn{.monthNo = 3, .year = 2026, .itemOrder = 31, .itemQty = 125};
    EXPECT_EQ(RewardCalendar::claim(filledIn, 1), 125);
    EXPECT_TRUE(app().isTodayDailyRewardAvailed());
    EXPECT_EQ(profile().lastDRAvailedID, 20260302);
}

TEST_F(DailyRewards, NewMonthIsEmptyOnceAndInheritsNothingFromFebruary) {
    goTo(2027, 2, 28);
    // The first request in a new month comes back empty; the rows are there from the next one on.
    EXPECT_TRUE(app().GetDailyRewardsListLocal().empty());
    DailyRewardDef missed = rowOf(27);
    // February 2027 has 28 days, so a row for the 29th falls on 1 March. Availing it must not make
    // 1 March count as claimed, which the last line checks.
    DailyRewardDef withMarchId = rowOf(29);
    app().AvailDailyReward(withMarchId, true);

    goTo(2027, 3, 1);
    EXPECT_FALSE(RewardCalendar::claim(missed, 1));
    EXPECT_TRUE(app().GetDailyRewardsListLocal().empty());
    EXPECT_EQ(claim(1), 100);
}

TEST_F(DailyRewards, OneAfterTheOtherOffersTheNextRowOnALaterDay) {
    DailyRewardDef first = rowOf(1);
    EXPECT_EQ(first.isActive, Status::YES);
    EXPECT_EQ(first.confMsg, "100 coins rewarded");
    app().AvailDailyReward(first, false);
    // The next row does not open on the day the first was taken, only on a later one.
    EXPECT_EQ(rowOf(2).isActive, Status::NO);

    goTo(2026, 3, 10);
    EXPECT_EQ(rowOf(2).isActive, Status::YES);
    EXPECT_EQ(rowOf(22).isActive, Status::NO);
    // 0 is neither YES nor NO: a third state for rows further on.
    EXPECT_EQ(rowOf(23).isActive, 0);
}

TEST_F(DailyRewards, ClaimSurvivesANewDefinitionAndRebuiltTables) {
    claim(2);
    // The same id with a new quantity. The claim has to stay, and the message becomes "7 Coins":
    // XXX gives way to the quantity and Hints to Coins.
    app().HandleDailyRewardResponseFromCloud({.tag1 = R"({"DailyReward":[{"id":20260302,"itemQty":7,"itemOrder":2}]})",
                                              .tag2 = "XXX Hints",
                                              .tag3 = "2026",
                                              .tag4 = "3"});
    EXPECT_EQ(database().GetDailyRewardById(20260302)->isAvailed, Status::YES);
    EXPECT_EQ(rowOf(2).confMsg, "7 Coins");

    // Clearing the tables also clears the claim kept in them, so it has to be restored from
    // elsewhere when they are rebuilt.
    database().CleanLocalDataBaseOnFBLogin();
    app().GetDailyRewardsListLocal();
    EXPECT_EQ(rowOf(2).isAvailed, Status::YES);
}

TEST_F(DailyRewards, CloudRewardKeepsItsCoinsThroughTheSave) {
    const UserDailyReward reward{.id = 4, .itemQty = 10, .rvHintQty = 25};
    app().GiveDailyRewardNew(reward, false);
    app().GiveDailyRewardNew(reward, true);
    // 10 and 25 on top of 100. The two calls count as one reward in drCount.
    EXPECT_EQ(storedCoins(), 135);
    EXPECT_EQ(profile().drCount, 1);
}

TEST_F(DailyRewards, ChestPaysOnceForEachMonthAndPlayer) {
    const std::string player = profile().userId;
    MilestoneCycle chests;
    // Refused until a cycle has been configured.
    EXPECT_FALSE(chests.claim(0));
    // True for a new cycle. The later call with 7 changes only the count within the same month and
    // returns false.
    EXPECT_TRUE(chests.ConfigureCycle(2026, 3, 6, player));
    EXPECT_FALSE(chests.claim(0));
    EXPECT_FALSE(chests.ConfigureCycle(2026, 3, 7, player));
    EXPECT_EQ(chests.claim(0), 150);
    // Already claimed, not yet reached, and two indexes outside the list.
    for (const int index : {0, 1, -1, 4}) {
        EXPECT_FALSE(chests.claim(index)) << index;
    }
    EXPECT_EQ(storedCoins(), 250);
    EXPECT_EQ(prefs().getInt("DRMilestone_" + player + "_2026_3_7"), 1);

    goTo(2026, 4, 9);
    // The March claim does not carry over once the month has changed.
    EXPECT_FALSE(chests.isClaimed(0));
    // A cycle set up for another player must not pay the one who is playing.
    chests.ConfigureCycle(2026, 4, 7, "someone else");
    EXPECT_FALSE(chests.claim(0));
    chests.ConfigureCycle(2026, 4, 7, player);
    EXPECT_EQ(chests.claim(0), 150);
}

using Achievements = Economy;

TEST_F(Achievements, ProgressIsExactAndBounded) {
    profile().normalGameLevelsCompleted = 29;
    profile().playTime = 2'000'000'000;
    const auto progress = [](int type, int target) {
        return app().GetAchievementProgress({.type = type, .target = target});
    };
    // Computed as a fraction, 0.29 times 100 falls just short of 29 and would be cut to 28.
    EXPECT_EQ(progress(AchievementTypes::LEVELS, 100), 29);
    // 29 of 30 is 96.67 and is rounded down, so 100 appears only when the target is met.
    EXPECT_EQ(progress(AchievementTypes::STAGES, 30), 96);
    // Multiplying 2,000,000,000 by 100 would overflow an int, so the large value has to be handled
    // before it is capped at 100.
    EXPECT_EQ(progress(AchievementTypes::PlayTime, 60), 100);
    // A target of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(progress(AchievementTypes::LEVELS, 0), 0);
    EXPECT_EQ(progress(AchievementTypes::PROFILE_SYNC, 1), 0);
}

TEST_F(Achievements, ClaimPaysOnceAndMovesTheChainOn) {
    database().dbConn().deleteAll<Achievement>();
    // The first row arrives marked as availed, yet it must still be pending: the player's own
    // claims decide, not the definition.
    configure(FeaturesTypes::Achievement, R"({"Achievement":[{"id":1,"type":10,"target":5,"reward":2,"isAvailed":100},
        {"id":2,"type":10,"target":50}, {"id":3,"type":50,"target":5}]})");
    // One pending achievement is expected for each type, the first one not yet claimed.
    const auto pendingAre = [](int first, int second) {
        EXPECT_THAT(app().GetUnAvailedAchievements(),
                    ElementsAre(Field(&Achievement::id, first), Field(&Achievement::id, second)));
    };
    pendingAre(1, 3);
    // Both copies are made before the first claim, so the second is out of date. It is marked as
    // availed but pays nothing: 1 hint plus 2 makes 3.
    for (Achievement copy : std::vector(2, app().GetUnAvailedAchievements().at(0))) {
        app().AvailAchievement(copy);
        EXPECT_EQ(copy.isAvailed, Status::YES);
    }
    EXPECT_EQ(profile().remainingHints, 3);
    EXPECT_EQ(profile().noOfAchievements, 1);
    pendingAre(2, 3);

    // An unreadable definition leaves the list and the claims as they were.
    configure(FeaturesTypes::Achievement, "oops");
    pendingAre(2, 3);
}

}  // namespace
}  // namespace pellow::test
