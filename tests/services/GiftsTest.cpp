/*
 * Checks gift configuration, gift requests and gift acceptance through the running app. The
 * fixture starts the game in its constructor, and the first two tests then edit the live gift row
 * in place, so the next app call already works with the edited tags.
 */
#include "model/records/Social.h"
#include "services/ServicesFixture.h"

namespace pellow::test {
namespace {

class GiftRulesTest : public ServicesFixture {
protected:
    GiftRulesTest() { start(); }

    static FeaturesConfig& config() {
        // The call's result is dropped; the row is then looked up in globals().fc and must exist
        // there, as the iterator is dereferenced without a check for the end.
        app().GetFeaturesConfig(FeaturesTypes::GIFTS);
        return *std::ranges::find(globals().fc, FeaturesTypes::GIFTS, &FeaturesConfig::type);
    }
};

TEST_F(GiftRulesTest, TheBonusGoesToTheFirstRequestOfAPlayerWithoutGifts) {
    config().tag2 = "40";
    EXPECT_EQ(app().getInboxDefaultMsg(), "Request a Gift from friend\n&\nGet +40 BONUS Coins!");
    const std::vector<UserProfile> friends(3);
    const auto requests = fromJsonText<std::vector<UserGift>>(app().SendGiftRequest(friends, *app().GetGiftDef(), {}));
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].reqDesc, "Request 40 Coins");
    EXPECT_EQ(requests[0].qty, 40);
    EXPECT_EQ(requests[1].qty, 10);
    run();
    EXPECT_EQ(logged("analytics", "Bonus_Gift"), 1);
    EXPECT_EQ(logged("attribution", "Gift_Request"), 1);

    // Once three gifts are counted, the first-gift definition drops from 40 to the ordinary 10.
    app().SendGift(friends, *app().GetGiftDef(), {});
    EXPECT_EQ(profile().giftCount, 3);
    EXPECT_EQ(app().GetGiftDefForFirstGift()->qty, 10);
    EXPECT_TRUE(app().getInboxDefaultMsg().starts_with("You have no Gifts!"));
}

TEST_F(GiftRulesTest, OddConfigurationFallsBackToTheDefaults) {
    config().tag2 = "lots";
    config().tag5 = "ééééé";
    EXPECT_EQ(app().GetGiftDefForFirstGift()->qty, 25);
    EXPECT_TRUE(app().getGiftPopupMsg().starts_with("OOPS!"));
    for (const char* definitions : {"[]", "[{"}) {
        config().tag1 = definitions;
        EXPECT_FALSE(app().GetGiftDefForFirstGift());
    }
}

TEST_F(GiftRulesTest, AcceptedGiftsArePaidOnlyOnceConfirmed) {
    UserGift small{.qty = 10};
    UserGift large{.qty = 15};
    const int coins = profile().coins;
    int answer = 0;
    app().AcceptGift({&small, &large}, {*this, [&](int status) { answer = status; }});
    // A refusal pays nothing and leaves the callback waiting, so the later YES still pays 10 + 15
    // = 25.
    app().AcceptGiftCallback(Status::NO);
    EXPECT_EQ(large.status, GiftStatus::GIFT_REC);
    EXPECT_EQ(profile().coins, coins);
    EXPECT_EQ(answer, 0);
    app().AcceptGiftCallback(Status::YES);
    EXPECT_EQ(profile().coins, coins + 25);
    EXPECT_EQ(answer, Status::YES);
}

}  // namespace
}  // namespace pellow::test
