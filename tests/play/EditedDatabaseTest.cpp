// Starts the game on a database that was damaged or edited by hand, and plays.

#include "model/Codes.h"
#include "model/Globals.h"
#include "model/records/Rewards.h"
#include "platform/Prefs.h"
#include "play/PlayTest.h"
#include "services/AppManager.h"
#include "services/levels/LevelEnd.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"

namespace pellow::test {
namespace {

using testing::IsEmpty;

// Edits the database file directly, beside the game's own DatabaseManager. Edits to stored rows
// are made between quit and the next start, so that the start has to cope with them; only the
// trigger is added while the game runs.
class EditedDatabase : public PlayTest {
protected:
    // Gives a new connection on each call. The tests use it as a temporary, so it is closed at the
    // end of the statement and holds nothing open while the game plays on.
    Connection savedGame() { return {dataDir() / Constants::DatabaseName, Connection::Access::ReadWrite}; }

    int storedCoins() { return savedGame().integer("SELECT coins FROM UserProfile"); }
};

TEST_F(EditedDatabase, OnlyWhatALevelsEndCouldHaveBookedIsPaidAndTheRestIsForgotten) {
    startOnHome(5).quit();
    constexpr int Coins = 6000;
    // Of all these rows only the stage's 200 may be paid, which makes 6000 + 200 = 6200. The two
    // negative debts would lower the balance, and the 100000 made-up sources at 7 coins each would
    // add 700000. Refused rows have to be deleted too, or the next start would meet them again,
    // hence the count of 0 below.
    savedGame().executeScript(fmt::format(R"(
        UPDATE UserProfile SET coins = {};
        INSERT INTO OwedCoins VALUES ('levelEnd', -5000, 5), ('level', -3, 5), ('stage', 200, 30);
        WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
            INSERT INTO OwedCoins SELECT 'source' || i, 7, 1 FROM n;)",
                                          Coins));
    start().awaitStartUp();
    game().load("Home");
    game().wait(1s);
    EXPECT_TRUE(game().shows("6,200"));
    EXPECT_EQ(storedCoins(), Coins + 200);
    EXPECT_EQ(savedGame().integer("SELECT count(*) FROM OwedCoins"), 0);

    // Whatever the level's end books is all that the screen after it shows and pays, however much the file says.
    openLevel(6);
    // Raises each debt by a million as soon as it is booked. The balance expected after level 6 is
    // the same 6200 as before it, so none of that million may arrive.
    savedGame().execute(
        "CREATE TRIGGER inflate AFTER INSERT ON OwedCoins BEGIN "
        "UPDATE OwedCoins SET coins = coins + 1000000 WHERE source = NEW.source; END");
    game().solve();
    game().untilScreen("NormalLevelCompletionScreen");
    tap("onBtnNextLevel");
    play("until text LEVEL 7\n wait 1");
    EXPECT_EQ(storedCoins(), Coins + 200);
    EXPECT_THAT(DatabaseManager::instance().allOwedCoins(), IsEmpty());
}

TEST_F(EditedDatabase, ACountOutOfItsRangeIsRefusedAndCountsOnFromNone) {
    startOnHome(5).quit();
    savedGame().execute("INSERT OR REPLACE INTO StoredCount VALUES ('LevelSinceIslands', -5000)");
    start().awaitStartUp();
    EXPECT_EQ(savedGame().integer("SELECT count(*) FROM StoredCount WHERE count < 0"), 0);
    EXPECT_EQ(prefs().getInt("LevelSinceIslands"), 0);
    openLevel(6);
    game().solve();
    game().untilScreen("NormalLevelCompletionScreen");
    // One level's end counts from 0 to 1; had the stored -5000 been kept, it would give -4999. The
    // database and the prefs both hold this count and have to agree.
    EXPECT_EQ(DatabaseManager::instance().storedCount("LevelSinceIslands"), 1);
    EXPECT_EQ(prefs().getInt("LevelSinceIslands"), 1);
}

TEST_F(EditedDatabase, ARewardOfMoreThanTheGameGivesIsNotGiven) {
    startOnHome(29).quit();
    // Else the start would take the rows of the remote configuration again.
    replaceFile(dataDir("services") / "remote/Android_FeatureConfig_Live.json", "[]");
    // The edit replaces text inside tag1, so it depends on the exact spelling of that piece: where
    // it is not found, SQLite leaves the row as it was and reports no error.
    savedGame().execute(
        "UPDATE FeaturesConfig SET tag1 = replace(tag1, '\"hints\":200', '\"hints\":2000000') WHERE type = ?",
        {FeaturesTypes::RewardDef});
    start().awaitStartUp();
    const int coins = storedCoins();
    openLevel(30);
    game().solve();
    game().untilScreen("NormalLevelCompletionScreen");
    tap("onBtnNextLevel");
    // Past the island's piece.
    game().until(
        [&] {
            // Either button may be the one on offer, so each round taps whichever can be tapped,
            // waits 0.2 seconds and looks again for the stage's screen.
            for (const char* button : {"OnNextUnlockBtnClick", "OnNextBtnClick"}) {
                if (game().canTap(button)) {
                    game().tap(button);
                }
            }
            game().wait(0.2s);
            return game().isOpen("StageCompletion");
        },
        "the stage's screen");
    game().wait(3s);
    EXPECT_TRUE(game().shows("+0"));
    tap("OnBtnClaim");
    game().until([&] { return !game().isOpen("StageCompletion"); }, "the claim");
    // Only the level's own coins are added; the claim brings none.
    EXPECT_EQ(storedCoins(), coins + LevelEnd::LevelCoins);
}

TEST_F(EditedDatabase, APriceBelowNothingIsRefusedAndALifeCostsWhatItWould) {
    startOnHome(5).quit();
    replaceFile(dataDir("services") / "remote/Android_FeatureConfig_Live.json", "[]");
    // Taken at its word, a price of -500 would turn 1000 coins into 1500 on buying a life. The
    // last check therefore asks only that the balance has not grown, whatever price is used
    // instead.
    savedGame().execute("INSERT OR REPLACE INTO FeaturesConfig (type, tag1, status) VALUES (?, '-500', 100)",
                        {FeaturesTypes::POWERUP_COST});
    savedGame().execute("UPDATE UserProfile SET coins = 1000, lives = 0");
    start().awaitStartUp();
    game().load("Home");
    game().wait(1s);
    game().open("LifeBuyScreen");
    game().wait(1s);
    EXPECT_FALSE(game().shows("-500"));
    tap("OnBtnBuyLife");
    game().wait(1s);
    EXPECT_LE(storedCoins(), 1000);
}

}  // namespace
}  // namespace pellow::test
