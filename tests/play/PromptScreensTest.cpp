/*
 * Plays the prompts that interrupt or extend the game: rating, sharing, signing in, feedback,
 * about and the list of other games. Some are reached by winning a level and others are pushed
 * directly. What leaves the game is read from the local platform, which records opened addresses,
 * shared items and journal entries. The date of the next rating prompt serves as a second witness,
 * because each way out of a rating sets its own delay.
 */
#include "engine/widgets/Image.h"
#include "platform/Prefs.h"
#include "platform/SignIn.h"
#include "platform/local/LocalPlatform.h"
#include "platform/local/LocalSharing.h"
#include "play/GameTest.h"
#include "store/DatabaseManager.h"
#include "ui/shell/records/Ads.h"

namespace pellow::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class PromptScreensTest : public GameTest {
protected:
    static platform::LocalPlatform& outside() { return platform::LocalPlatform::instance(); }
    static const std::vector<std::string>& opened() { return outside().localSharing().openedUrls(); }
    // Subtracts one date from another, so the time of day cannot shave a day off the result.
    static int daysUntilRating() {
        return static_cast<int>((AppManager::instance().NativeRatePopupDt.date() - DateTime::today()) / 24h);
    }
    // The configuration must hold a prompt of this type, since the result is dereferenced without
    // a check.
    static void prompt(const char* type) {
        pushScreen(ScreenType::AdsPopup, AdsPopupData{.popupObj = *AppManager::instance().getPopUpByType(type)});
    }
    // Winning level 18 is what brings up the rating here, so the number and the screen belong
    // together.
    void winUntilRating() {
        startAt(18);
        win();
        game().untilScreen("ReviewUsScreen");
    }
};

TEST_F(PromptScreensTest, TheReviewPromptFollowsALevelAndOpensTheStoreOnce) {
    startAt(32);
    win();
    game().until([this] { return game().isOpen("AdsPopup"); }, "the prompt");
    // Other screens may lie over the prompt. Each pass closes one, until the prompt is in front
    // and can be tapped.
    while (game().screens().back() != "AdsPopup") {
        play("wait 1\nback");
    }
    tap("Rate 5 stars");
    game().wait(1s);
    EXPECT_THAT(opened(), ElementsAre(Constants::playStoreAppUrl()));
    EXPECT_EQ(prefs().getInt("isReview"), 1);
    EXPECT_FALSE(game().isOpen("AdsPopup"));
}

TEST_F(PromptScreensTest, TheSignInPromptClosesWithTheSignIn) {
    startOnHome(5);
    prompt(PopUpType::FB_LOGIN_POPUP);
    tap("Connect");
    // The back closes the welcome message. No step closes the prompt, so it has to go by itself.
    play("until tappable cancelSignIn\ntype Robin\nkey Enter\nuntil text Welcome\nwait 0.6\nback\nwait 1");
    EXPECT_TRUE(platform::facebook().isLoggedIn());
    EXPECT_THAT(game().screens(), IsEmpty());
}

TEST_F(PromptScreensTest, OnlyTheFirstShareCanBeClaimed) {
    startOnHome(5);
    const int coins = profile().coins;
    prompt(PopUpType::APP_SHARE);
    tap("onBtnOKClick");
    game().wait(1s);
    EXPECT_FALSE(game().canTap("onBtnClaimClick"));
    // The claim shows after a second in the background, as when a player returns from the share
    // sheet. A wait in the foreground, as above, does not bring it.
    play("background 1\nwait 0.1\ntap onBtnClaimClick\nuntil text rewarded with 50 Diamonds");
    tap("onBtnOK");
    EXPECT_THAT(game().screens(), IsEmpty());

    prompt(PopUpType::APP_SHARE);
    tap("onBtnOKClick");
    game().wait(5s);
    EXPECT_FALSE(game().canTap("onBtnClaimClick"));
    EXPECT_EQ(profile().coins, coins + 50);
    // The second share still goes out, though it earns nothing.
    EXPECT_EQ(outside().localSharing().sharedItems().size(), 2U);
}

TEST_F(PromptScreensTest, AClaimThatPaysNothingIsNeitherReportedNorUsedUp) {
    startOnHome(5);
    // An empty reward list makes the claim worth nothing. The key checked below must then stay
    // unset, or a later share could not be claimed.
    DatabaseManager::instance().SaveFeaturesConfig({.type = FeaturesTypes::RewardDef, .tag1 = "[]"});
    prompt(PopUpType::APP_SHARE);
    tap("onBtnOKClick");
    tap("onBtnClaimClick");
    EXPECT_THAT(game().screens(), IsEmpty());
    EXPECT_FALSE(prefs().hasKey("RewardOnShare"));
}

TEST_F(PromptScreensTest, TheOlderPromptKeepsEachQuotationAsAPicture) {
    startOnHome(5, "player", {"ui.olderPrompt=true"});
    // The same quotation is kept twice, and the second gets the next number instead of replacing
    // Card0.jpg.
    for (const char* card : {"Card0.jpg", "Card1.jpg"}) {
        pushScreen(ScreenType::AdsPopup,
                   AdsPopupOldData{.type = AdsPopupOldData::AdsPopupType::Quotation,
                                   .popupObj = {.Message = "Join the dots.", .BtnOkText = "Keep"}});
        tap("Keep");
        EXPECT_TRUE(Picture::fromFile(dataDir() / "Cards" / card));
    }
}

TEST_F(PromptScreensTest, FiveStarsAfterALevelOpenTheReviewSheetAndNotTheStore) {
    winUntilRating();
    tap("onBtnDefultStarsClick5");
    tap("Close");
    EXPECT_TRUE(game().shows("Please rate us on play store."));
    // Time enough for a late fallback to the store to show itself, which the check on opened
    // addresses would catch.
    game().wait(11s);
    tap("onBtnOk");
    game().untilScreen("NormalLevelCompletionScreen");
    EXPECT_THAT(opened(), IsEmpty());
    EXPECT_EQ(daysUntilRating(), 40);
}

TEST_F(PromptScreensTest, AFailedReviewSheetFallsBackOnTheStoreAndLeavingIsNoDismissal) {
    winUntilRating();
    game().set("review.fail=true");
    tap("onBtnDefultStarsClick5");
    // Back is pressed while the sheet is being tried. The rating still counts, with 40 days to the
    // next prompt and not the 7 that "Not now" gives.
    play("wait 1\nback\nwait 10");
    EXPECT_THAT(opened(), ElementsAre(Constants::playStoreAppUrl()));
    EXPECT_EQ(daysUntilRating(), 40);
}

TEST_F(PromptScreensTest, FeedbackIsMailedUnlessItIsTooShort) {
    startOnHome(5);
    const auto submit = [this](const std::string& text) {
        game().open("ReviewUsScreen");
        tap("onBtnDefultStarsClick3");
        tap("userInput");
        game().type(text);
        tap("onBtnReviewSubmitClick");
        game().wait(0.5s);
    };
    // Four characters but eight bytes in UTF-8, so the length must be counted in characters. The
    // next text has five and is sent.
    submit("éééé");
    EXPECT_THAT(game().screens(), IsEmpty());
    submit("1 + 1");
    EXPECT_TRUE(game().shows("Thank you!"));
    // The plus sign must travel as %2B, because a bare one may be read as a space.
    EXPECT_THAT(opened(), ElementsAre(EndsWith("%20%201%20%2B%201")));
    EXPECT_THAT(outside().journal("attribution"), Contains(HasSubstr("1 + 1")));
    EXPECT_EQ(daysUntilRating(), 12);
}

TEST_F(PromptScreensTest, EachRatingFromHomeStartsAfresh) {
    startOnHome(5);
    // A rating that remembered its first visit would open one address instead of two.
    for (int visit = 0; visit < 2; ++visit) {
        tap("onBtnRateusClick");
        tap("onBtnDefultStarsClick1");
        tap("onBtnOk");
    }
    EXPECT_EQ(opened().size(), 2U);
    EXPECT_EQ(daysUntilRating(), 12);
    tap("onBtnRateusClick");
    tap("Not now");
    EXPECT_EQ(daysUntilRating(), 7);
}

TEST_F(PromptScreensTest, TheOlderRatingClosesByItself) {
    startOnHome(5);
    game().open("RateUsScreen");
    tap("onBtnStarsClick4");
    // Long enough for the screen to close without a further tap.
    game().wait(1.6s);
    EXPECT_THAT(game().screens(), IsEmpty());
    EXPECT_THAT(opened(), IsEmpty());
    EXPECT_EQ(daysUntilRating(), 12);
}

TEST_F(PromptScreensTest, AboutLeadsToThePolicyOrThePrivacySettings) {
    startOnHome(5);
    tap("onBtnAboutClick");
    game().untilScreen("AboutScreen");
    for (const char* link : {"onBtnPrivatePolicyClick", "onBtnTerms", "onBtnReviewClick", "onBtnFbLikeClick"}) {
        tap(link);
    }
    // The last of the four links asked for a sign-in. Cancelling it leads back to the about screen
    // and adds no address to the list below.
    play("tap cancelSignIn\nuntil screen ChoiceDialog\nwait 0.6\nback\nwait 1.5");
    EXPECT_THAT(game().screens(), ElementsAre("AboutScreen"));
    EXPECT_THAT(opened(), ElementsAre(Constants::privacyUrl(), Constants::termsUrl(), Constants::playStoreAppUrl()));
    EXPECT_EQ(prefs().getInt("isReview"), 1);
    EXPECT_FALSE(game().canTap("onBtnDeleteData"));

    game().back();
    // With this flag set, the about screen offers the privacy settings.
    prefs().setInt("CCPA", Status::YES);
    tap("onBtnAboutClick");
    game().untilScreen("AboutScreen");
    tap("Privacy Settings");
    game().untilScreen("PublicPolicy");
}

TEST_F(PromptScreensTest, AnotherGameIsListedOnceAndLeadsToItsStorePage) {
    startOnHome(5);
    // Opened once and left, so that the second opening would show rows that were added twice.
    play("open MoreGamesScreen\nuntil screen MoreGamesScreen\nback\nwait 0.5");
    play("open MoreGamesScreen\nuntil screen MoreGamesScreen\ntap Install");
    const Node& screen = ScreensManager::instance().screen(ScreenType::MoreGamesScreen)->node();
    // Climbs from the button over its row to the list, whose child count would grow with a
    // repeated game.
    EXPECT_EQ(screen.find("onBtnInstallClick")->parent()->parent()->childCount(), 4);
    // The first game is rated 4.5: one star, half filled.
    EXPECT_FLOAT_EQ(screen.find("star")->get<Image>()->fillAmount(), 0.5F);
    EXPECT_TRUE(game().shows("4.5"));
    EXPECT_THAT(opened(), ElementsAre(HasSubstr("details?id=game.")));
    EXPECT_THAT(outside().journal("attribution"), Contains(HasSubstr("MoreGames")));
}

TEST_F(PromptScreensTest, NewLevelsTellsPlayFromBack) {
    startOnHome(5);
    std::vector<bool> answers;
    // Declared outside the loop, so it is still alive when either answer arrives.
    const Owner caller;
    for (const char* button : {"OnBtnBack", "OnPlayBtnClick"}) {
        pushScreen(ScreenType::NewLevelsScreen,
                   NewLevelsScreenData{{caller, [&](bool play) { answers.push_back(play); }}});
        tap(button);
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
}

}  // namespace
}  // namespace pellow::test
