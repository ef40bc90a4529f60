/*
 * Plays the game on a data folder that is full, read-only, damaged, short of a table or strewn
 * with links, and checks what the player is told and what is kept. A test usually makes a save
 * with a known count of completed levels, brings in a fault, and reads the count again. The faults
 * are objects held in inner blocks, so each one ends with its block and the checks after it meet a
 * working folder. The count comes either from a fresh start or straight from the database file,
 * and the two can differ while a game is running.
 */
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "play/PlayTest.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"
#include "support/DiskFaults.h"

namespace pellow::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class DataFolder : public PlayTest {
protected:
    // Both the reason and the folder's path must be in the message, so an error that leaves the
    // player guessing which folder is meant does not match.
    auto refusesToStart(const std::string& reason) {
        return testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(reason), HasSubstr(dataDir().string())));
    }

    int levelsAfterRestart() {
        start().awaitStartUp();
        return globals().userProfile->normalGameLevelsCompleted;
    }

    // Reads through a connection of its own, without restarting the game. It therefore sees what
    // has reached the file, even while the running game's profile is ahead of it.
    int levelsInTheFile() {
        return Connection(dataDir() / Constants::DatabaseName, Connection::Access::ReadOnly)
            .integer("SELECT normalGameLevelsCompleted FROM UserProfile");
    }

    // Waits for the warning first, so it must be called while a failed write is still to be
    // reported; otherwise the script waits in vain.
    void acknowledgeWarning() { play("until text Cannot save\n tap OK"); }
};

TEST_F(DataFolder, AFullOrReadOnlyOneStopsTheStartWithAdviceAndLosesNothing) {
    startOnHome(7).quit();
    {
        const FullDisk full;
        EXPECT_THAT([&] { start(); }, refusesToStart("is full"));
    }
    {
        const ReadOnlyFolder readOnly(dataDir());
        EXPECT_THAT([&] { start(); }, refusesToStart("cannot be written"));
    }
    EXPECT_EQ(levelsAfterRestart(), 7);
}

TEST_F(DataFolder, AServicesFolderThatCannotBeMadeOrWrittenIsTheOneNamed) {
    startOnHome(3).quit();
    // The data folder itself stays usable here, so a message that blames it would send the player
    // to the wrong place.
    const auto refused = [&](const Path& folder) {
        EXPECT_THAT([&] { start("player", {"services.dir=" + folder.string()}); },
                    testing::ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr("The services folder " + folder.string() + " cannot"),
                              testing::Not(HasSubstr("data folder")))));
    };
    const Path plainFile = dataDir() / "plain";
    // An ordinary file takes the name, so no folder can be made there. The second case below is a
    // folder that exists but refuses writes.
    replaceFile(plainFile, "");
    refused(plainFile);
    const Path shut = dataDir() / "shut";
    std::filesystem::create_directories(shut);
    {
        const ReadOnlyFolder readOnly(shut);
        refused(shut);
    }
    EXPECT_EQ(levelsAfterRestart(), 3);
}

TEST_F(DataFolder, AnEmptiedOrTruncatedSaveIsReportedAsDamagedAndKept) {
    startOnHome(7).quit();
    const Path file = dataDir() / Constants::DatabaseName;
    // The larger size has to come first: resize_file fills a file that grows with zeros, so after
    // the empty case it would no longer be cutting a real save.
    for (const std::uintmax_t size : {std::uintmax_t{1} << 20, std::uintmax_t{0}}) {
        std::filesystem::resize_file(file, size);
        EXPECT_THAT([&] { start(); }, refusesToStart("is damaged")) << size;
        // An unchanged size shows that the refused start neither removed the file nor built a new
        // one over it.
        EXPECT_EQ(std::filesystem::file_size(file), size);
    }
}

TEST_F(DataFolder, ALostLevelTableIsRestoredAndThePlayerGoesOnWhereTheyWere) {
    startOnHome(6).quit();
    // Each goes on from the level that the one before solved.
    int next = 7;
    // The first loss takes the whole table. The second leaves a table of the same name with just
    // three columns, which a check for the name alone would miss.
    for (const char* loss : {"DROP TABLE GameLevel",
                             "CREATE TABLE Kept AS SELECT id, status, time FROM GameLevel; DROP TABLE GameLevel; "
                             "ALTER TABLE Kept RENAME TO GameLevel"}) {
        // The connection is a temporary, closed at the end of this statement and so before the
        // game opens the file.
        Connection(dataDir() / Constants::DatabaseName, Connection::Access::ReadWrite).executeScript(loss);
        const std::string level = "Level " + std::to_string(next);
        start().awaitStartUp();
        play("load Home\n wait 1\n tap " + level + "\n until text Stage - 1\n wait 0.5");
        EXPECT_TRUE(game().canTap(level)) << loss;
        EXPECT_FALSE(game().canTap("Level " + std::to_string(next + 1))) << loss;
        tap(level);
        game().untilBoardReady();
        EXPECT_EQ(globals().currentGameState->levelNo, next) << loss;
        game().solve();
        game().wait(2s);
        EXPECT_EQ(levelsAfterRestart(), next) << loss;
        // The check above started the game again, so it has to quit before the next pass alters
        // the tables.
        game().quit();
        ++next;
    }
}

TEST_F(DataFolder, AFirstStartThatRunsOutOfRoomLeavesNoHalfDatabase) {
    {
        const FullDisk nearlyFull(1 << 20);
        EXPECT_THAT([&] { start(); }, refusesToStart("is full"));
    }
    // This start has to build the whole database and reach a board. Remains of the first attempt
    // would be in its way.
    start().untilBoardReady();
}

TEST_F(DataFolder, LevelsSolvedOnAFullDiskAreSavedOnceThereIsRoom) {
    startOnHome(2);
    openLevel(3);
    {
        const FullDisk full;
        // Writing a setting meets the full disk at once, which brings the warning up before any
        // level is solved.
        prefs().setInt("marker", 1);
        acknowledgeWarning();
        game().solve();
        tap("onBtnNextLevel");
        play("until text LEVEL 4\n solve\n until tappable onBtnNextLevel");
    }
    // Levels 3 and 4 are solved, but no step of the game has been played since the disk had room,
    // so the file still says 2.
    EXPECT_EQ(levelsInTheFile(), 2);
    game().untilText("Your progress has been saved.");
    EXPECT_EQ(levelsInTheFile(), 4);

    tap("onBtnNextLevel");
    play("until text LEVEL 5\n solve\n wait 1");
    EXPECT_EQ(levelsInTheFile(), 5);
}

TEST_F(DataFolder, ATransactionThatTheDiskRefusesIsKeptExactlyOnceAndSavedOnQuitting) {
    startOnHome(7);
    const int coins = globals().userProfile->coins;
    {
        const FullDisk full;
        Connection& database = DatabaseManager::instance().dbConn();
        const auto pay = [&](int amount) { database.execute("UPDATE UserProfile SET coins = coins + ?", {amount}); };
        // The 1000 coins are paid before the faulty statement throws, so they must be undone with
        // the inner transaction while the outer one goes on.
        const auto payAndFail = [&] {
            pay(1000);
            database.execute("not SQL");
        };
        database.transaction([&] {
            pay(5);
            EXPECT_THROW(database.transaction(payAndFail), DatabaseError);
            DatabaseManager::instance().GiveReward(20, 0);
        });
        acknowledgeWarning();
    }
    EXPECT_EQ(levelsAfterRestart(), 7);
    // 5 from the outer transaction and 20 from the reward make 25. A result of 1025 would mean
    // that the failed inner payment was kept, and 50 that the work was applied twice.
    EXPECT_EQ(globals().userProfile->coins, coins + 25);
}

TEST_F(DataFolder, OneThatTurnsReadOnlyInPlayIsReportedAndCaughtUpWith) {
    startOnHome(2);
    openLevel(3);
    {
        const ReadOnlyFolder readOnly(dataDir());
        prefs().setInt("marker", 1);
        acknowledgeWarning();
        play("solve\n until tappable onBtnNextLevel");
    }
    game().untilText("Your progress has been saved.");
    // A second Prefs object reads the file itself, so the marker is known to be on disk and not
    // just in the game's memory.
    EXPECT_EQ(platform::Prefs(dataDir() / "prefs.json").getInt("marker"), 1);
    EXPECT_EQ(levelsAfterRestart(), 3);
}

TEST_F(DataFolder, StoredSettingsLongerThanTheGameWritesAreSetAsideAndTheGameStartsWithoutThem) {
    using platform::Prefs;
    // The first case breaks the limit of one value by a byte. In the second each value is just
    // within it, but together they pass the file's limit: were the limits 10 and 100 bytes, 11
    // values of 10 would make 110.
    const struct {
        std::string player;
        int values;
        std::size_t bytes;
    } cases[] = {
        {"oneLongValue", 1, Prefs::MaxValueBytes + 1},
        {"longFile", Prefs::MaxFileBytes / Prefs::MaxValueBytes + 1, Prefs::MaxValueBytes},
    };
    for (const auto& [player, values, bytes] : cases) {
        startOnHome(2, player);
        prefs().setInt("marker", 1);
        game().quit();
        const Path file = dataDir(player) / "prefs.json";
        Json stored = Json::parse(readFile(file).value());
        for (int value = 0; value < values; ++value) {
            stored[fmt::format("long{}", value)] = std::string(bytes, 'x');
        }
        const std::string text = stored.dump();
        replaceFile(file, text);

        start(player);
        play("until scene Home\n wait 1");
        EXPECT_EQ(globals().userProfile->normalGameLevelsCompleted, 2) << player;
        EXPECT_FALSE(prefs().hasKey("marker")) << player;
        game().quit();
        EXPECT_EQ(readFile(dataDir(player) / "prefs.json.damaged"), text) << player;
        // Each long value has at least MaxValueBytes, so a file smaller than that cannot have
        // carried one over.
        EXPECT_LT(readFile(file)->size(), Prefs::MaxValueBytes) << player;
    }
}

TEST_F(DataFolder, LinksPlantedInTheSharedServicesFolderAreNotFollowed) {
    startOnHome(2);
    play("wait 5");
    game().quit();
    const Path services = dataDir("services");
    const std::string token = Json::parse(readFile(dataDir() / "services/device.json").value())["push.token"];
    const Path outside = dataDir("outside");
    // The folder is named by the player's token, so a game that followed the push link below would
    // come upon the message file and change it.
    std::filesystem::create_directories(outside / token);
    replaceFile(outside / "victim.txt", "kept\n");
    replaceFile(outside / token / "message.txt", "kept");
    for (const char* journal : {"analytics.jsonl", "attribution.jsonl", "crashes.jsonl"}) {
        std::filesystem::remove(services / journal);
        std::filesystem::create_symlink(outside / "victim.txt", services / journal);
    }
    std::filesystem::create_symlink(outside, services / "push");

    startOnHome(3);
    play("wait 5\nrestart\nwait 5");
    EXPECT_EQ(readFile(outside / "victim.txt"), "kept\n");
    EXPECT_EQ(readFile(outside / token / "message.txt"), "kept");
}

TEST_F(DataFolder, ALinkPlantedInTheSharedServicesFolderIsNamedOnceAndTheGamePlaysOnWithoutTheCloud) {
    startOnHome(3).quit();
    const Path services = dataDir("services");
    const Path victim = dataDir("outside") / "victim.sqlite";
    // SQLite takes an empty file for a new database and would write to it through the link, so a
    // size of zero at the end shows that it was left alone.
    replaceFile(victim, "");
    for (const char* file : {"documents.sqlite", "documents.sqlite-wal", "documents.sqlite-shm"}) {
        std::filesystem::remove(services / file);
    }
    std::filesystem::create_symlink(victim, services / "documents.sqlite");

    testing::internal::CaptureStderr();
    startOnHome(4);
    play("tap tabRank\n wait 2");
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string named = "The services folder " + services.string() + " cannot be made or used (documents.sqlite";
    EXPECT_THAT(log, HasSubstr(named));
    // The first and the last place found are the same only if the text occurs once; the check
    // above rules out that it is absent.
    EXPECT_EQ(log.find(named), log.rfind(named)) << "named once";
    EXPECT_TRUE(game().shows("documents.sqlite in it is a link"));
    EXPECT_FALSE(game().shows("Connectivity Issue"));

    tap("OK");
    openLevel(5);
    game().solve();
    game().untilScreen("NormalLevelCompletionScreen");
    EXPECT_EQ(levelsInTheFile(), 5);
    EXPECT_EQ(std::filesystem::file_size(victim), 0U);
}

}  // namespace
}  // namespace pellow::test
