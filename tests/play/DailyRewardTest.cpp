/*
 * Plays the daily reward in its three forms: the month calendar, the older panel chosen by a
 * setting, and the screen that waits for a service's answer. Tests start on a fixed date with no
 * coins, so a stored balance is exactly the sum of what was paid. They move the device date to
 * reach the next day or month, and check the payment in the profile and preferences as well as the
 * state on screen. The calendar sets its layout and its days when it opens, which is why many
 * steps close and open it again.
 */
#include "drive/Gallery.h"
#include "model/Constants.h"
#include "platform/Prefs.h"
#include "play/RewardsTest.h"
#include "services/ads/AdsManager.h"
#include "ui/rewards/daily/DRManagerNew.h"
#include "ui/rewards/daily/DailyRewardScreen.h"
#include "ui/rewards/daily/DailyRewardScreenLayout.h"
#include "ui/rewards/daily/RewardItem.h"

namespace pellow::test {
namespace {

using ::testing::ElementsAre;
using enum RewardState;

class DailyReward : public RewardsTest {
protected:
    // The date has to be set before the start, and the coins are cleared after it, when there is a
    // profile to clear.
    void startOn(DateTime date, std::vector<std::string> settings = {}) {
        now_ = date;
        startOnHome(12, "player", std::move(settings));
        setCoins(0);
    }
    void open() {
        tap("onBtnDailyReward");
        game().untilScreen("DailyRewardManager");
    }
    // The date moves while the calendar is closed, so the change is met on opening. Zero days just
    // closes and opens it again.
    void reopenDaysLater(int days) {
        play("back\nwait 0.5");
        game().clock().shiftDeviceDate(days * 24h);
        open();
    }
    // Returns only once the video has closed, so that a check after it sees the reward.
    void watch(std::string_view button) {
        hammer(button);
        untilClosed("VideoAd");
    }

    static DRManagerNew& calendar() { return screen<DRManagerNew>(ScreenType::DailyRewardManager); }
    // Dereferences what it finds, so the name has to exist in the calendar.
    static Node& part(const std::string& name) { return *calendar().node().find(name); }
    static RewardItem& day(int number) { return *part("day" + std::to_string(number)).get<RewardItem>(); }
    static int daysShown() {
        int days = 0;
        // Counts up to the first inactive cell. The limit is tested first, so no cell beyond day31
        // is looked up.
        while (days < 31 && day(days + 1).node().active()) {
            ++days;
        }
        return days;
    }
    /// The label that stands over a day.
    static std::string weekdayOf(int number) {
        // Labels and days share no index, so they are matched by column: less than one unit apart
        // in x. Without a match the result is empty.
        for (const auto& label : part("Weekdays").children()) {
            if (std::abs(label->worldPosition().x - day(number).node().worldPosition().x) < 1) {
                return label->get<Text>()->text();
            }
        }
        return "";
    }
};

TEST_F(DailyReward, TodayPaysOnceAndStaysClaimedAfterARestart) {
    startOn({2026, 3, 1, 9});
    open();
    EXPECT_FALSE(game().canTap("btnOkay"));
    hammer("OnClaimClick");
    EXPECT_EQ(stored().coins, 100);
    // The id is the date written as year, month and day in one number.
    EXPECT_EQ(stored().lastDRAvailedID, 20260301);
    // The counter in the header runs up to the new balance, so its text is read only after it had
    // time to finish.
    game().wait(2s);
    EXPECT_EQ(part("Header").getInChildren<kit::CoinCounter>()->label().text(), "100");

    play("tap btnOkay\nrestart\nload Home");
    open();
    // After the restart the claimed state can only come from what was saved. The next day cannot
    // be chosen ahead of its date.
    EXPECT_EQ(day(1).state(), Claimed);
    EXPECT_FALSE(game().canTap("OnClaimClick") || game().canTap("OnClaim2XClick") || game().canTap("day2"));
}

TEST_F(DailyReward, VideoDoublesTodayAndBringsBackAMissedDay) {
    startOn({2026, 3, 3, 9});
    open();
    watch("OnClaim2XClick");
    // Day 3 pays 125, doubled to 250. The calendar then moves its selection to day 1, the first
    // missed day.
    EXPECT_EQ(stored().coins, 250);
    EXPECT_EQ(prefs().getString("RewardedCoinsQuantity"), "250");
    EXPECT_EQ(calendar().SelectedRewardDay(), 1);
    EXPECT_FALSE(game().canTap("OnClaimClick"));

    tap("day2");
    watch("OnClaim2XClick");
    // Day 2 adds twice 100. Making up a missed day leaves lastDRAvailedID on today's date, and the
    // list of claimed days is kept in rising order although 3 was claimed before 2.
    EXPECT_EQ(stored().coins, 450);
    EXPECT_EQ(stored().lastDRAvailedID, 20260303);
    EXPECT_EQ(prefs().getString("DRClaimedDays_2026_3"), "2,3");
}

TEST_F(DailyReward, VideoPaysNothingWhenCutShortOrWhenTheDayHasChanged) {
    startOn({2026, 3, 3, 9});
    open();
    // The video is left before its end, so the claim is not paid.
    play("ads leave\ntap OnClaim2XClick\nuntil tappable closeAd\ntap closeAd");
    untilClosed("VideoAd");
    EXPECT_EQ(stored().coins, 0);

    game().watchAds(true);
    tap("OnClaim2XClick");
    // The date changes while the video is running. Even watched to its end it pays nothing, as the
    // day it was started for is over.
    game().clock().shiftDeviceDate(24h);
    untilClosed("VideoAd");
    tap("OnClaimClick");  // Yesterday's offer: this only brings the calendar up to date.
    EXPECT_EQ(stored().coins, 0);
    EXPECT_EQ(day(3).state(), Expired);
    EXPECT_EQ(calendar().SelectedRewardDay(), 4);
}

TEST_F(DailyReward, WithoutAVideoOnlyThePlainClaimWorks) {
    startOn({2026, 3, 3, 9}, {"ads.fill=false"});
    open();
    EXPECT_TRUE(game().shows("CLAIM 2X"));
    // The button keeps its text but does not react, while the plain claim is unaffected.
    EXPECT_FALSE(game().canTap("OnClaim2XClick"));
    EXPECT_TRUE(game().canTap("OnClaimClick"));
}

TEST_F(DailyReward, FebruaryEndsOnItsLastDayAndMarchStartsClean) {
    // A leap year, so February has to show 29 days.
    startOn({2028, 2, 29, 9});
    open();
    EXPECT_TRUE(game().shows("FEBRUARY 2028"));
    EXPECT_EQ(daysShown(), 29);
    EXPECT_EQ(weekdayOf(1), "TUE");
    hammer("OnClaimClick");
    EXPECT_EQ(stored().coins, 175);

    reopenDaysLater(1);
    // The new month is fetched behind the Loader, and the checks wait until it has closed.
    EXPECT_THAT(game().screens(), ElementsAre("DailyRewardManager", "Loader"));
    untilClosed("Loader");
    EXPECT_TRUE(game().shows("MARCH 2028"));
    EXPECT_EQ(daysShown(), 31);
    EXPECT_EQ(weekdayOf(1), "WED");
    EXPECT_EQ(day(1).state(), Unlocked);
    // Day 29 was claimed in February. In March it is locked again, because claims are kept by
    // month.
    EXPECT_EQ(day(29).state(), Locked);
    hammer("OnClaimClick");
    EXPECT_EQ(stored().coins, 275);

    // Leads from 1 March to 1 April, a month that is not there yet.
    reopenDaysLater(31);  // The one wait has been spent.
    EXPECT_TRUE(game().shows("No data is available."));
    tap("onBtnOK");
    EXPECT_THAT(game().screens(), ElementsAre());
}

TEST_F(DailyReward, ThirtyFirstPaysWhatItShowsOnce) {
    startOn({2026, 1, 31, 9});
    open();
    EXPECT_EQ(weekdayOf(31), "SAT");
    // Read before the claim, as the payment is compared with the amount the button promised.
    const std::string shown = part("OnClaimClick").find("Coins")->getInChildren<Text>()->text();
    hammer("OnClaimClick");
    EXPECT_EQ(std::to_string(stored().coins), shown);
    reopenDaysLater(0);
    EXPECT_EQ(day(31).state(), Claimed);
    EXPECT_TRUE(AppManager::instance().isTodayDailyRewardAvailed());

    // The day after 31 January begins a month of 28 days, with no claims carried over.
    game().clock().shiftDeviceDate(24h);
    play("restart\nload Home");
    open();
    EXPECT_EQ(daysShown(), 28);
    EXPECT_EQ(weekdayOf(1), "SUN");
    EXPECT_EQ(day(1).state(), Unlocked);
}

TEST_F(DailyReward, ChestTellsItsCoinsUntilTheSeventhDayAndThenPaysOnce) {
    startOn({2026, 3, 9, 9});
    // Six readable days, with an entry that is no number and has to be passed over. Today's claim
    // makes the seventh, which opens the first chest. It is written before the calendar opens and
    // reads it.
    prefs().setString("DRClaimedDays_2026_3", "1,2,3,x,5,6,8");
    open();
    Node& bubble = part("Bubble");
    // The second tap moves the bubble to chest 7. It is still there 2.3 seconds after that tap and
    // gone after 2.9.
    play("tap OnChestClick:28\nwait 0.5\ntap OnChestClick:7\nwait 2.3");
    EXPECT_TRUE(bubble.active());
    EXPECT_EQ(bubble.getInChildren<Text>()->text(), "150");
    game().wait(0.6s);
    EXPECT_FALSE(bubble.active());
    EXPECT_EQ(stored().coins, 0);

    tap("OnClaimClick");
    hammer("OnChestClick:7");
    // 100 for the day and 150 for the chest, which pays once however often it is pressed.
    EXPECT_EQ(stored().coins, 100 + 150);
    // Leaves a bubble open on purpose, to show that it does not survive closing the calendar.
    play("tap OnChestClick:14\nwait 0.5");
    EXPECT_TRUE(bubble.active());
    reopenDaysLater(0);
    EXPECT_FALSE(bubble.active());
    reopenDaysLater(1);
    EXPECT_FALSE(game().canTap("OnChestClick:7"));
}

TEST_F(DailyReward, LayoutHoldsUntilTheNextOpening) {
    startOn({2026, 3, 1, 9});
    open();
    game().frame();
    // Turns positions measured from the panel's centre, with y upwards, into distances from its
    // top. A band 100 high at y 0 in a panel of 1000 starts at 450.
    const auto bandTops = [] {
        std::vector<int> tops;
        for (const auto* band : {"Title", "Milestones", "Calendar", "Buttons"}) {
            const Node& node = part(band);
            tops.push_back(
                static_cast<int>(std::lround((part("DRPanel").height() - node.height()) / 2 - node.position().y)));
        }
        return tops;
    };
    play("size 1080x2600\nwait 0.1");
    // The bands stay where the first opening put them although the window has changed. Only the
    // next opening arranges them for 2600.
    EXPECT_THAT(bandTops(), ElementsAre(192, 411, 827, 1879));
    reopenDaysLater(0);
    EXPECT_THAT(bandTops(), ElementsAre(206, 440, 1010, 2231));
}

TEST_F(DailyReward, TheLowestClaimAndTheSidesKeepAMarginFromTheWindowsEdgesAtEveryShape) {
    startOn({2026, 3, 2, 9});
    for (const char* size : {"540x960", "540x1200", "720x960"}) {
        play(fmt::format("size {}\nwait 0.5", size));
        // Opened anew for each size, since an open calendar keeps its old layout.
        open();
        game().wait(1s);
        const Rect window = engine().canvas().worldRect();
        // Starts at the upper edge and falls to the lowest button that is shown. Inactive ones are
        // left out, as their place does not matter.
        float lowest = engine().canvas().rect().max().y;
        for (const char* button : {"OnClaimClick", "OnClaim2XClick", "btnOkay"}) {
            if (const Node& shown = part(button); shown.active()) {
                lowest = std::min(lowest, shown.worldRect().y);
            }
        }
        EXPECT_GE(lowest - window.y, kit::Margin * 0.8F) << size;
        // A window taller than 9:16 gives the calendar its full width, but not the margins at its sides.
        EXPECT_GE(part("OnBtnBack").worldRect().x - window.x, kit::Margin * 0.95F) << size;
        EXPECT_GE(part("Calendar").worldRect().x - window.x, kit::Margin * 0.95F) << size;
        EXPECT_GE(window.max().x - part("Calendar").worldRect().max().x, kit::Margin * 0.95F) << size;
        play("back\nwait 0.5");
    }
}

TEST(DailyRewardLayout, NotchTakesItsHeightAndSomePadding) {
    const Rect rect = Rect::around({}, {1080, 2340});
    // The usable area ends 50 pixels below the top of a window 1170 high. The canvas is twice that
    // size, which makes 100, and 12 of padding bring it to 112. The other three edges stay.
    const Rect usable = DailyRewardScreenLayout::usableRect(rect, {0, 0, 540, 1170}, {0, 0, 540, 1120}, {540, 1170});
    EXPECT_EQ(usable, Rect::between(rect.min(), rect.max() - Vec2{0, 112}));
}

TEST_F(DailyReward, OlderPanelPaysOnceDoublesByVideoAndClosesAtMidnight) {
    // Forty seconds before midnight, which leaves time for the claim and the video before the
    // panel has to close.
    startOn({2026, 3, 1, 23, 59, 20}, {"ui.olderDailyReward=true"});
    open();
    hammer("onBtnDailyRewardClick:1");
    EXPECT_EQ(stored().coins, 100);
    tap("OnBtnBack2x");
    untilClosed("InfoDialogSmall");
    tap("onBtnOk");
    untilClosed("VideoAd");
    EXPECT_EQ(stored().coins, 200);
    // The mark for the video must not remain once it has paid, or it could count again.
    EXPECT_FALSE(prefs().hasKey("DRVideo"));
    EXPECT_TRUE(game().shows("00:00:"));
    EXPECT_FALSE(game().canTap("onBtnDailyRewardClick:2"));

    untilClosed("DailyRewardManager");
    // The panel may close at most two seconds early. The wait that follows makes sure the new day
    // has begun before it is opened again.
    EXPECT_GE(DateTime::now(), DateTime(2026, 3, 1, 23, 59, 58));
    game().wait(2s);
    open();
    EXPECT_TRUE(game().canTap("onBtnDailyRewardClick:2"));
}

// The older panel's days share its card evenly at 9:16, the collect tag clear of its edge. A taller window keeps their
// pitch, and what it adds lies in the card under the last row.
TEST_F(DailyReward, OlderPanelsDaysShareTheCardOf916WithTheCollectTagClearOfItsEdge) {
    startOn({2026, 3, 2, 9}, {"ui.olderDailyReward=true"});
    // Zero stands for not yet measured. The first size, 540x960, sets the pitch the others are
    // compared with.
    float pitch = 0;
    for (const char* size : {"540x960", "720x960", "540x1200", "1080x2520"}) {
        play(fmt::format("size {}\nwait 0.5", size));
        open();
        game().wait(1s);
        const Node& panel = screen<IScreen>(ScreenType::DailyRewardManager).node();
        const Node& first = *panel.find("onBtnDailyRewardClick:1");
        const Rect day = first.worldRect();
        // Day 6 lies right under day 1, as a row holds five days, and day 30 is in the last row.
        const Rect below = panel.find("onBtnDailyRewardClick:6")->worldRect();
        const Rect last = panel.find("onBtnDailyRewardClick:30")->worldRect();
        const Rect card = first.parent()->worldRect();
        const Rect tag = panel.find("collectBanner")->worldRect();
        // The space under the last row without what a taller window adds. It has to equal the
        // space above the first row.
        const float under = last.y - card.y - Gallery::addedHeight();
        EXPECT_NEAR(card.max().y - day.max().y, under, 1) << size;
        pitch = pitch > 0 ? pitch : day.y - below.y;
        EXPECT_NEAR(day.y - below.y, pitch, 1) << size;
        EXPECT_GE(card.max().y - tag.max().y, kit::Gap * 0.95F) << size;
        EXPECT_GE(tag.y, day.max().y) << size;
        play("back\nwait 0.5");
    }
}

TEST_F(DailyReward, OlderPanelGoesOnWhereThePlayerStoppedAndThenCloses) {
    startOn({2026, 3, 10, 9}, {"ui.olderDailyReward=true"});
    open();
    // On the tenth with nothing claimed the panel still offers day 1: it counts claims, not dates.
    tap("onBtnDailyRewardClick:1");
    tap("onBtnOk");
    EXPECT_EQ(stored().coins, 100);
    EXPECT_THAT(game().screens(), ElementsAre());
}

TEST_F(DailyReward, CloudScreenPaysOnlyOnTheServicesAnswer) {
    startOn({2026, 3, 2, 9});
    game().open("DailyRewardScreen");
    auto& cloud = screen<DailyRewardScreen>(ScreenType::DailyRewardScreen);
    hammer("btnClaimClick");
    // The claim only sends the request. Until the answer comes the Loader stays and no coins are
    // paid.
    EXPECT_THAT(game().screens(), ElementsAre("DailyRewardScreen", "Loader"));
    EXPECT_EQ(stored().coins, 0);

    // The test gives the service's answer itself, with row 2 marked as claimed. The id stored from
    // it is the row's number, not a date.
    auto rows = DailyRewardScreen::test();
    rows.resize(3);  // Fewer than there are slots.
    rows[1].isAvailed = Status::YES;
    cloud.giveDailyRewardCallback(Constants::Success, rows);
    EXPECT_EQ(stored().coins, 100);
    EXPECT_EQ(stored().lastDRAvailedID, 2);
    // At nine in the morning 15 hours are left until midnight, so the countdown soon reads 14:59.
    play("until text More Reward\nwait 1\nback\nuntil text 14:59:");
    EXPECT_FALSE(game().shows("Day 4"));

    cloud.getDailyRewardCallback(Constants::Failure, {});
    tap("onBtnOK");
    EXPECT_THAT(game().screens(), ElementsAre());
}

TEST_F(DailyReward, CloudScreenOffersAVideoForMoreAfterItsMessage) {
    startOn({2026, 3, 2, 9});
    // The offer needs a video that is ready, so this waits for one before the screen opens.
    game().until([] { return AdsManager::instance().isRewardedVideoAvailable(); }, "a video");
    game().open("DailyRewardScreen");
    tap("btnClaimClick");
    auto rows = DailyRewardScreen::test();
    rows[1].isAvailed = Status::YES;
    // Asks for the video offer, which appears only after the message about the coins is closed.
    rows[1].doRvShow = Status::YES;
    screen<DailyRewardScreen>(ScreenType::DailyRewardScreen).giveDailyRewardCallback(Constants::Success, rows);
    game().untilText("100 coins are yours!");
    tap("OK");
    game().untilText("Watch a video for as much again.");
    tap("onBtnFreeHintClick");
    game().untilScreen("VideoAd");
    untilClosed("VideoAd");
    EXPECT_EQ(stored().drCount, 1);
}

}  // namespace
}  // namespace pellow::test
