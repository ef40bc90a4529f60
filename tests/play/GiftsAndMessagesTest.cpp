/*
 * Plays through the gift screen, the message inbox, the in-game banner and the offer of push
 * notifications, with the tests in the role of the cloud. A test opens a screen and then calls its
 * cloud callback itself, so rows, failures and late answers arrive at a moment of its choosing.
 * The waits that follow let loaders and lists settle before the next check.
 */
#include "engine/scene/Engine.h"
#include "platform/Prefs.h"
#include "play/SocialFixture.h"
#include "services/AppManager.h"
#include "services/cloud/PushNotificationsManager.h"
#include "store/DatabaseManager.h"
#include "ui/shell/list/ListViewZembra.h"
#include "ui/social/GiftsManager.h"
#include "ui/social/InGameNotificationManager.h"
#include "ui/social/InboxManager.h"
#include "ui/social/NotificationRewardScreen.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GiftsTest : public SocialFixture {
protected:
    static GiftsManager& gifts() { return screen<GiftsManager>(ScreenType::GiftsManager); }

    void open() {
        pushScreen(ScreenType::GiftsManager, GiftData{{*this, [this](bool) { ++pops_; }}});
        game().wait(1.2s);
    }

    // Hands over a successful answer; answer({}) passes a pointer to an empty list, not a null
    // one.
    void answer(const std::vector<UserGift>& list) {
        gifts().getUserGiftsFromCloudCallback(Status::YES, &list);
        game().wait(1.2s);
    }

    static UserGift giftFrom(const std::string& name, int status) {
        return {.fromUserId = name,
                .fromUserName = name,
                .qty = 10,
                .recDesc = "Sent you 10 Coins",
                .accDesc = "Requested 10 Coins",
                .status = status};
    }

    // Raised only by the callback that open() hands over, so a screen pushed with other data
    // leaves it alone.
    int pops_ = 0;
};

TEST_F(GiftsTest, TheLoaderStaysUntilItIsGivenUpOnAndALateAnswerIsIgnored) {
    startOnHome(1);
    open();
    EXPECT_THAT(game().screens(), ElementsAre("GiftsManager", "Loader"));
    EXPECT_EQ(globals().CurrentGiftFetchType, GiftTypes::GIFT_INBOX);
    play("back\n wait 0.5");
    // The failure arrives half a second after the back key. No screen may open to report it, and
    // the close must have been told to the opener exactly once.
    gifts().getUserGiftsFromCloudCallback(Status::NO, nullptr);
    EXPECT_THAT(game().screens(), IsEmpty());
    EXPECT_EQ(pops_, 1);
}

TEST_F(GiftsTest, LandingOnTheRequestTabWithoutSigningInClosesTheScreen) {
    startOnHome(1);
    pushScreen(ScreenType::GiftsManager, GiftData{.landOnRequest = true});
    play("until text request gifts from friends\n wait 1\n back\n wait 1");
    EXPECT_THAT(game().screens(), IsEmpty());

    // Opened again on the inbox, the same refusal only leaves the request tab.
    open();
    answer({});
    play("tap onBtnTabRequestGiftsClick\n until text request gifts from friends\n wait 1\n back\n wait 1");
    EXPECT_THAT(game().screens(), ElementsAre("GiftsManager"));
}

TEST_F(GiftsTest, TheInboxAcceptsOneGiftOrAllAndThenLoadsAgain) {
    startOnHome(1);
    // Set to 3 so that the zero expected at the end is the work of the empty answer and not the
    // value it started with.
    globals().GiftInboxCount = 3;
    open();
    // Ada has two rows, a request and a gift, so the tap below has to name more than the sender.
    answer({giftFrom("Ada", GiftStatus::GIFT_REQUEST_SENT), giftFrom("Ada", GiftStatus::GIFT_SENT),
            giftFrom("Bo", GiftStatus::GIFT_SENT)});
    tap("onBtnListViewClick:Ada:210");
    EXPECT_EQ(globals().GiftHint, 10);
    // A single gift is answered through AppManager, while Accept All is answered through the
    // screen itself.
    AppManager::instance().AcceptGiftCallback(Status::YES);
    game().untilText("You have accepted a Gift.");
    tap("onBtnOK");

    answer({giftFrom("Bo", GiftStatus::GIFT_SENT), giftFrom("Cy", GiftStatus::GIFT_SENT)});
    EXPECT_FALSE(game().canTap("Send All"));
    tap("Accept All");
    gifts().acceptGiftCallback(Status::YES);
    game().untilText("You have accepted Gifts.");
    tap("onBtnOK");
    // Ada's gift accepted alone and the two accepted together make 3.
    EXPECT_EQ(profile().giftCount, 3);

    answer({});
    EXPECT_TRUE(game().shows("You have no Gifts!"));
    EXPECT_FALSE(game().shows("Cy"));
    EXPECT_EQ(globals().GiftInboxCount, 0);
}

TEST_F(GiftsTest, GiftsGoToTheCheckedFriendsWhoHaveNoneYet) {
    startOnHome(1);
    signInToFacebook();
    open();
    answer({});
    tap("onBtnTabSendGiftsClick");
    EXPECT_EQ(globals().CurrentGiftFetchType, GiftTypes::GIFT_SENT);
    // Bo already has a gift on its way, which is why the list below starts with only Ada and Cy
    // ticked.
    answer({{.toUserId = "Bo"}});
    // No service knows the friends, so they are handed over behind the error.
    ASSERT_TRUE(game().shows("Connectivity Issue"));
    popScreen(ScreenType::InfoDialog);
    std::vector<UserProfile> friends;
    for (const char* name : {"Ada", "Bo", "Cy"}) {
        friends.emplace_back().userId = name;
        friends.back().firstName = name;
    }
    gifts().getFriendsListCallBack(Status::YES, friends);
    game().wait(1.2s);
    const auto& list = *gifts().node().getInChildren<GiftListViewManager>();
    EXPECT_THAT(list.getSelectedFriendsIds(), ElementsAre("Ada", "Cy"));

    // Toggling all clears the two ticks, so the send button finds nobody chosen and only shows its
    // message.
    play("tap onBtnToggleAllClick\n tap onBtnGiftAction1Click\n until text Select a friend");
    EXPECT_THAT(game().screens(), ElementsAre("GiftsManager"));
    play("tap toggle:Cy\n tap onBtnGiftAction1Click");
    // The gift is counted when it is sent off; the cloud's answer is given only in the next step.
    EXPECT_EQ(profile().giftCount, 1);
    gifts().sendGiftCallback(Status::NO);
    tap("onBtnOK");
    EXPECT_THAT(game().screens(), IsEmpty());
}

using MessagesTest = SocialFixture;

TEST_F(MessagesTest, TheInboxShowsWhatItIsHandedAndLeavingMarksEverythingRead) {
    startOnHome(1);
    // One unread message with a date that can be read, and one already read whose date is plain
    // words.
    const std::vector<UserInbox> messages{
        {1, profile().userId, "Welcome", "Have fun!", "", "2026-03-01 15:04:00", Status::NO},
        {2, profile().userId, "News", "New levels have arrived.", "", "soon", Status::YES}};
    // Stored as well as handed over, so that the unread count at the end starts from one and has
    // to be brought down to zero.
    DatabaseManager::instance().SaveUserInboxMessages(messages);
    auto& inbox = engine().canvas().addChild().stretch().add<InboxManager>();
    const auto& list = *inbox.node().getInChildren<ListViewZembra>();
    inbox.loadInbox();
    play("until text Server is Busy\n wait 1");
    play("set online=false\n tap onBtnRetryClick\n until text Connectivity Issue");

    inbox.getInboxCallBack(Status::YES, messages);
    play("until text Mar 1, 03:04 PM\n wait 1");
    // "soon" cannot be read as a date, so its column stays empty, where the first message shows
    // Mar 1, 03:04 PM.
    EXPECT_EQ(list.Items()[1].rightText3, "");
    // Selected stands for unread here: the first message came with Status::NO, the second with
    // Status::YES.
    EXPECT_TRUE(list.isSelected(0) && !list.isSelected(1));

    play("back\n wait 0.5");
    // An answer that comes after leaving must not fill the list again.
    inbox.getInboxCallBack(Status::YES, messages);
    EXPECT_THAT(list.Items(), IsEmpty());
    EXPECT_EQ(DatabaseManager::instance().GetUnreadMsgCount(), 0);
    EXPECT_TRUE(game().canTap("tabRank"));
}

TEST_F(MessagesTest, TheBannerStaysForItsShowTimeOrUntilItIsTapped) {
    startOnHome(1);
    auto& banner = engine().canvas().addChild().stretch().add<InGameNotificationManager>();
    int hidden = 0;
    banner.hideNowCallback.connect(*this, [&] { ++hidden; });
    // Nothing has been announced yet, so the banner reports itself hidden at once.
    banner.loadNotification();
    EXPECT_EQ(hidden, 1);

    globals().CurInAppNotification = {.title = "A gift", .message = "Ada has sent you coins.", .showTime = 2};
    banner.loadNotification();
    // With a show time of 2 seconds the banner is still there after 1.9 and gone after 2.4.
    game().wait(1.9s);
    EXPECT_TRUE(game().shows("Ada has sent you coins."));
    game().wait(0.5s);
    EXPECT_EQ(hidden, 2);
    banner.loadNotification();
    // The tap comes after one second. The two seconds that follow run past the show time, which
    // must not report a second hide, so the count goes from 2 to 3 and stays.
    play("wait 1\n tap onClickPanel\n wait 2");
    EXPECT_EQ(hidden, 3);
    EXPECT_FALSE(game().shows("A gift"));
}

TEST_F(MessagesTest, OnlyAgreeingToTheNotificationOfferRegistersTheDevice) {
    for (const bool agrees : {true, false}) {
        // A second after the cloud is ready, the device would register by itself.
        start(agrees ? "agrees" : "declines").until([] { return globals().isFirebaseInit; }, "the cloud");
        // The clock is moved by hand, as waiting would give the device time to register without
        // the offer.
        game().clock().advance(3min);
        ASSERT_TRUE(PushNotificationsManager::instance().checkForNotification());
        game().untilScreen("NotificationRewardScreen");
        tap(agrees ? "onBtnNextClick" : "No thanks");
        EXPECT_FALSE(game().isOpen("NotificationRewardScreen"));
        EXPECT_EQ(PushNotificationsManager::instance().isInitDone(), agrees);
    }
    startOnHome(1);
    const int coins = profile().coins;
    play("open NotificationRewardScreen");
    screen<NotificationRewardScreen>(ScreenType::NotificationRewardScreen).onNotificationAllow();
    tap("onBtnOK");
    EXPECT_EQ(profile().coins, coins + 300);
    EXPECT_THAT(game().screens(), IsEmpty());
}

}  // namespace
}  // namespace pellow::test
