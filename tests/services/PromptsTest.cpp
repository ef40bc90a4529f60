/*
 * Moves a virtual clock and asks the app which prompt, if any, it would show at that moment. The
 * constructor brings the player to 31 completed levels and the running level to 18, the lowest
 * values at which these tests expect a prompt and a rating. The answers are kept in the settings,
 * so the order of the calls and the time between them decide each result.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/local/LocalDocumentStore.h"
#include "platform/local/LocalSharing.h"
#include "services/ServicesFixture.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;

class PromptsTest : public ServicesFixture {
protected:
    PromptsTest() {
        start();
        completeLevels(31);
        globals().currentGameState->levelNo = 18;
    }

    /// The kind of the prompt at a level's end on each of the next days; empty for none.
    std::vector<std::string> promptsOver(int days) {
        std::vector<std::string> kinds;
        for (int day = 0; day < days; ++day) {
            // One second more than a day puts each question clearly past the daily limit. The
            // second question below falls on the same day and must get nothing.
            clock_.advance(24h + 1s);
            const PopUp popUp = app().getPopUp(SceneTypes::GAME_UI);
            EXPECT_EQ(popUp.doShow, !popUp.Message.empty());
            EXPECT_FALSE(app().getPopUp(SceneTypes::GAME_UI).doShow) << "two prompts in a day";
            kinds.push_back(popUp.PopUpType);
        }
        return kinds;
    }
};

TEST_F(PromptsTest, TheKindsTakeTurnsUntilEachHasServedItsPurpose) {
    EXPECT_THAT(promptsOver(4), ElementsAre("APP_REVIEW", "APP_SHARE", "FB_LOGIN_POPUP", "APP_REVIEW"));

    // The positive answer takes APP_REVIEW out of the rotation.
    app().performActionOnPopUp({.PopUpType = PopUpType::APP_REVIEW, .BtnOkPressed = true});
    EXPECT_THAT(local().localSharing().openedUrls(), ElementsAre(Constants::playStoreAppUrl()));
    // From a stored count of 9 the share prompt appears once more and then drops out, which leaves
    // the login prompt to repeat until the player has logged in.
    prefs().setInt("APP_SHARE", 9);
    EXPECT_THAT(promptsOver(3), ElementsAre("APP_SHARE", "FB_LOGIN_POPUP", "FB_LOGIN_POPUP"));

    profile().loginType = LoginTypes::Google;
    EXPECT_THAT(promptsOver(1), ElementsAre(""));
}

TEST_F(PromptsTest, NewPlayersAndOtherPlacesGetNoPrompt) {
    EXPECT_FALSE(app().getPopUp(SceneTypes::HOME).doShow);
    EXPECT_FALSE(app().getPopUp(SceneTypes::STAGE_COMPLETED).doShow);
    // One level fewer than the constructor completed is too few, even in the right place.
    profile().normalGameLevelsCompleted = 30;
    EXPECT_FALSE(app().getPopUp(SceneTypes::GAME_UI).doShow);
    EXPECT_EQ(prefs().getString("lastPopUpType"), "GIFT_POPUP");
}

TEST_F(PromptsTest, TheRatingWaitsForLevel18AndTenMinutesAfterAReviewPrompt) {
    EXPECT_TRUE(app().doShowRatePopUp());
    // Called only for its effect: it shows the review prompt, which starts the ten minutes. At 9
    // minutes the rating is still held back, at exactly 10 it is allowed.
    app().getPopUp(SceneTypes::GAME_UI);
    clock_.advance(9min);
    EXPECT_FALSE(app().doShowRatePopUp());
    clock_.advance(1min);
    EXPECT_TRUE(app().doShowRatePopUp());
    globals().currentGameState->levelNo = 17;
    EXPECT_FALSE(app().doShowRatePopUp());
}

TEST_F(PromptsTest, TheAnswerDecidesOnWhichDayTheRatingReturns) {
    struct Case {
        int stars;  ///< 0 for a dismissal.
        int days;
        int isReview;
    };
    // A dismissal brings the rating back after 7 days, 2 or 4 stars after 12 and 5 stars after 40.
    // Each case begins at the moment the previous one ended, as the clock is not set back.
    for (const auto& [stars, days, isReview] : {Case{0, 7, 0}, Case{4, 12, 0}, Case{2, 12, 1}, Case{5, 40, 1}}) {
        prefs().setInt("isReview", 0);
        const PopUp popUp = app().getRatePopUp();
        stars == 0 ? app().onNativeRatePopUpCancel(popUp) : app().onNativeRatePopUpShown(popUp, stars);
        // Counted from the start of the day and not from the time of the answer, so the rating
        // returns at midnight.
        const DateTime due = DateTime::today().addDays(days);
        // A restart shows that the answer was stored. It also creates a new game state, which is
        // why the level is set again, and it uses up some time, so the wait is worked out only
        // afterwards.
        start();
        globals().currentGameState->levelNo = 18;
        EXPECT_EQ(prefs().getInt("isReview"), isReview);
        clock_.advance(due - DateTime::now() - 1s);
        EXPECT_FALSE(app().doShowRatePopUp()) << stars;
        clock_.advance(1s);
        EXPECT_TRUE(app().doShowRatePopUp()) << stars;
    }
}

TEST_F(PromptsTest, WrittenFeedbackReachesTheCloud) {
    app().logUserReview("More bridges", 3);
    // The document is filed under the player's id, and the same text is also sent to the
    // attribution journal.
    EXPECT_EQ(*local().localDocuments().read("UserFeedback", profile().userId).data,
              Json({{"Review", "More bridges"}, {"stars", 3}, {"country", profile().country}, {"os", "android"}}));
    EXPECT_EQ(logged("attribution", "More bridges"), 1);
}

}  // namespace
}  // namespace pellow::test
