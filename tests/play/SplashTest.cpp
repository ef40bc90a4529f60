/*
 * Times the start of the game and checks where it leads: a first start, a later one, a slow or
 * absent network, and a database that must be upgraded first, with and without success. Every test
 * brings the game up with start(), directly or through installOldDatabase, before sitThrough()
 * waits for the start to end and reads the engine's clock.
 */
#include "model/Globals.h"
#include "play/ShellFixture.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"

namespace pellow::test {
namespace {

using testing::HasSubstr;

class Splash : public ShellTest {
protected:
    /// Runs the splash to its end, and answers how many seconds it took.
    double sitThrough() {
        listenToLog();
        game().awaitStartUp();
        return engine().time().count();
    }

    /// Leaves the player, with 40 levels solved, on the database of the version before.
    void installOldDatabase(const std::string& damage = "") {
        start().complete(40);
        game().quit();
        // The game has quit by now, so it is not running while its file is edited. Dropping the
        // levels above 2400 and setting user_version to 43 leave the upgrade something to copy;
        // damage runs last, in the same script.
        Connection(dataDir() / Constants::DatabaseName, Connection::Access::ReadWrite)
            .executeScript("DELETE FROM GameLevel WHERE levelNo > 2400; PRAGMA user_version=43;" + damage);
        start();
    }
};

TEST_F(Splash, TheFirstStartOpensLevelOneAndTheSecondHome) {
    start();
    EXPECT_NEAR(sitThrough(), 4.5, 0.2);
    EXPECT_EQ(game().scene(), "Game");
    EXPECT_EQ(globals().currentGameState->levelNo, 1);
    EXPECT_EQ(globals().previousScene, "Levels");

    start();
    EXPECT_LT(sitThrough(), 3.2);
    EXPECT_EQ(game().scene(), "Home");
}

TEST_F(Splash, WaitsEightSecondsForASlowConfigurationAndNotAtAllOffline) {
    start("slow", {"services.latency=30"});
    EXPECT_NEAR(sitThrough(), 8, 0.2);
    EXPECT_THAT(log_, HasSubstr("FC timeout reached"));

    start("offline", {"online=false"});
    EXPECT_NEAR(sitThrough(), 4.5, 0.2);
    EXPECT_EQ(game().scene(), "Game");
}

TEST_F(Splash, AnOldDatabaseIsUpgradedBehindTheBar) {
    installOldDatabase();
    // The texts are awaited in this order, so the bar has to climb through them.
    play("until text 01%\nuntil text 02%\nuntil text 99%\nuntil text 100%");
    EXPECT_LT(sitThrough(), 3);
    EXPECT_FALSE(DatabaseManager::instance().NeedsDatabaseUpgrade());
    EXPECT_EQ(DatabaseManager::instance().GetMaxGameLevelNo(), Constants::MaxNormalGameLevelNo);
    EXPECT_EQ(globals().userProfile->normalGameLevelsCompleted, 40);
    EXPECT_EQ(game().scene(), "Home");
}

TEST_F(Splash, AFailedUpgradeIsLeftForTheNextStartAndTheGameGoesOn) {
    installOldDatabase("CREATE TRIGGER full BEFORE INSERT ON GameLevel BEGIN SELECT RAISE(ABORT, 'full'); END");
    sitThrough();
    EXPECT_THAT(log_, HasSubstr("New levels copy incomplete (max level=2400)"));
    EXPECT_TRUE(DatabaseManager::instance().NeedsDatabaseUpgrade());
    EXPECT_EQ(game().scene(), "Home");
}

}  // namespace
}  // namespace pellow::test
