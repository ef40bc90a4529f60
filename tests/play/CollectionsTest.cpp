// The achievements and the card gallery.
#include "base/Files.h"
#include "engine/draw/Picture.h"
#include "engine/widgets/Text.h"
#include "model/records/Config.h"
#include "model/records/Rewards.h"
#include "play/RewardsTest.h"
#include "store/Connection.h"

namespace pellow::test {
namespace {

using ::testing::ElementsAre;

class AchievementsList : public RewardsTest {
protected:
    // Replaces the game's achievements with this list of JSON objects, parted by commas and
    // without the brackets. It works on the store of a running game, so startOnHome comes first.
    static void define(const std::string& list) {
        DatabaseManager& database = DatabaseManager::instance();
        FeaturesConfig row = database.GetFeaturesConfig(FeaturesTypes::Achievement).value();
        row.tag1 = R"({"Achievement": [)" + list + "]}";
        database.SaveFeaturesConfig(row);
        // The rows made at the start have to go before SetUpAchievements makes new ones from the
        // changed definition.
        database.dbConn().deleteAll<Achievement>();
        AppManager::instance().SetUpAchievements();
    }
    // Completes the achievement without claiming it, which leaves its claim button to the test.
    static void markCompleted(int id) {
        Achievement row = DatabaseManager::instance().GetAchievementById(id).value();
        row.isCompleted = Status::YES;
        DatabaseManager::instance().updateAchievement(row);
    }
    // Opening the list or changing its tab loads behind "Loader"; what is checked before that
    // closes may still be the old content.
    void tapAndLoad(std::string_view what) {
        tap(what);
        untilClosed("Loader");
    }
};

TEST_F(AchievementsList, LastClaimPaysOnceAndMovesToTheOtherTab) {
    startOnHome(12);
    define(R"({"id": 1, "type": 10, "title": "Only", "target": 10, "reward": 3})");
    markCompleted(1);
    const int hints = stored().remainingHints;
    tapAndLoad("onBtnAchievements");
    // Taps the button many times over; the hints may still grow by 3 only once.
    hammer("onBtnClaimClick:1");
    game().untilText("Awesome! All achievements unlocked");
    EXPECT_EQ(stored().remainingHints, hints + 3);

    tapAndLoad("onBtnCompleted");
    EXPECT_TRUE(game().shows("Only"));
    EXPECT_FALSE(game().canTap("onBtnClaimClick:1"));
    tapAndLoad("onBtnPending");
    EXPECT_FALSE(game().shows("Only"));
    // The tab is already chosen, so this tap must not load again. A plain tap is used because
    // there is no loader to wait for.
    tap("onBtnPending");
    EXPECT_FALSE(game().isOpen("Loader"));
}

// The hints are stored at the tap, and the counter takes them when the flying "+3" reaches it.
TEST_F(AchievementsList, TheHintCounterKeepsItsAmountUntilTheClaimedHintsLand) {
    startOnHome(12);
    define(R"({"id": 1, "type": 10, "title": "Only", "target": 10, "reward": 3})");
    markCompleted(1);
    const std::string before = std::to_string(stored().remainingHints);
    const std::string after = std::to_string(stored().remainingHints + 3);
    tapAndLoad("onBtnAchievements");
    EXPECT_THAT(textsIn("Held"), ElementsAre(before));

    // One second after the tap the "+3" is still flying: the store has the new amount and the
    // counter still the old one.
    play("tap onBtnClaimClick:1\nwait 1");
    EXPECT_TRUE(game().shows("+3"));
    EXPECT_EQ(std::to_string(stored().remainingHints), after);
    EXPECT_THAT(textsIn("Held"), ElementsAre(before));

    game().wait(1s);
    EXPECT_FALSE(game().shows("+3"));
    EXPECT_THAT(textsIn("Held"), ElementsAre(after));
}

TEST_F(AchievementsList, AClaimCountsOnTheProfileThatOpenedTheList) {
    startOnHome(12);
    define(R"({"id": 1, "type": 10, "title": "Only", "target": 10, "reward": 3})");
    markCompleted(1);
    play("tap tabProfile\n until screen Profile\n wait 0.5");
    const auto claimed = [] {
        // Found anew at each call, so the text is that of the row as it stands now. Child 2 is the
        // label with the count.
        const Node& row = *ScreensManager::instance().screen(ScreenType::Profile)->node().find("onBtnAchievements");
        return row.child(2).get<Text>()->text();
    };
    EXPECT_EQ(claimed(), "0");
    tapAndLoad("onBtnAchievements");
    // Back closes the list alone; the profile beneath was open all along and has to take up the
    // new count.
    play("tap onBtnClaimClick:1\n wait 1\n back\n wait 1");
    EXPECT_THAT(game().screens(), testing::ElementsAre("Profile"));
    EXPECT_EQ(claimed(), "1");
}

TEST_F(AchievementsList, ClaimShowsTheNextOfItsChainAndOddDefinitionsDoNoHarm) {
    startOnHome(29);
    // The first two share type 10 and so form a chain, in which the second waits for the first to
    // be claimed. The third has an unusual type and a target of 0, and must neither break the list
    // nor drop out of it.
    define(R"({"id": 1, "type": 10, "title": "First", "target": 10, "reward": 1},
              {"id": 2, "type": 10, "title": "Second", "target": 100, "reward": 2},
              {"id": 3, "type": 990, "title": "Odd", "target": 0, "reward": 1})");
    markCompleted(1);
    tapAndLoad("onBtnAchievements");
    EXPECT_TRUE(game().shows("III."));
    play("tap onBtnClaimClick:1\nwait 2");
    EXPECT_FALSE(game().shows("First") || game().shows("III."));
    // 29 levels of a target of 100 make 29%.
    EXPECT_TRUE(game().shows("Second") && game().shows("29%") && game().shows("Odd"));
    // The slot of the claimed achievement has to be fully visible again for its successor.
    EXPECT_EQ(engine().canvas().find("Achv1")->alpha(), 1);
    EXPECT_FALSE(game().canTap("onBtnClaimClick:2"));
}

class CardGallery : public RewardsTest {};

TEST_F(CardGallery, StopsAtAMissingCardSkipsADamagedOneAndScrollsToTheLast) {
    startOnHome(12);
    const std::string jpeg = Picture::named("coin").resized(16, 16).encodeJpeg();
    for (int number = 0; number < 40; ++number) {
        // Card 31 is missing, so the gallery ends at card 30 although 32 to 39 exist. Of the 31
        // files from 0 to 30 number 1 is damaged, which leaves the 30 cards counted below.
        if (number != 31) {
            replaceFile(dataDir() / "Cards" / ("Card" + std::to_string(number) + ".jpg"), number == 1 ? "no" : jpeg);
        }
    }
    play("open CardsCollectionManager\nuntil screen CardsCollectionManager");
    EXPECT_EQ(engine().canvas().find("onCardClick:30"), nullptr);
    EXPECT_FALSE(game().canTap("onCardClick:0"));
    // The count leaves out the damaged card, and the slot after the last card waits for the next one by its number.
    play("until text 30 of 50\nscroll 31");
    // Thirty cards have the indexes 0 to 29, so this is the last one.
    play("tap onCardClick:29\nuntil screen CardShowScreen\nuntil text Card 30\nwait 1");
    // A square card fills the dialog's width, its gold frame included, and no more.
    const Node& body = *engine().canvas().find("CardShowScreen")->find("Body");
    const Rect mount = body.find("Mount")->worldRect();
    EXPECT_GE(mount.x, body.worldRect().x - 0.5F);
    EXPECT_LE(mount.max().x, body.worldRect().max().x + 0.5F);
    EXPECT_NEAR(mount.width, body.worldRect().width, 1);
    // The picture is 16 by 16, so its mount has to stay square as well.
    EXPECT_NEAR(mount.height, mount.width, 1);
    // Closes the card alone and leads back to the gallery.
    tap("OnBtnBack");
    EXPECT_THAT(game().screens(), ::testing::ElementsAre("CardsCollectionManager"));
}

}  // namespace
}  // namespace pellow::test
