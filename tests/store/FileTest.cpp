/*
 * Checks the player's database file and the way records are mapped to its rows. A start seeds the
 * file from the package, refuses it when it is damaged or locked, and rebuilds a lost level table.
 * Tests that alter the file close the database first, change the file by bytes or through a
 * connection of their own, and start again. They look for two things: that results survive, and
 * that a refused file is left as it was. The mapping tests work on an open database.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "StoreFixture.h"
#include "model/records/Challenges.h"
#include "model/records/Social.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

using DatabaseFile = StoreTest;

TEST_F(DatabaseFile, IsSeededOnceAndKeepsResults) {
    // As the game starts: the file is checked while the window opens, and the first time there is none yet.
    DatabaseCheck ofNoFile(playerFile());
    start(&ofNoFile);
    EXPECT_THAT(logged, Not(HasSubstr("restored")));
    EXPECT_TRUE(exists(data / "2.5.7.sqlite"));
    // With a write-ahead log, committed changes may lie in a second file beside this one. Tests
    // that replace the file's bytes have to allow for that.
    EXPECT_THAT(sql().texts("PRAGMA journal_mode"), ElementsAre("wal"));
    solve(1, 42);
    db->deleteNewDB();

    DatabaseCheck ofSoundFile(playerFile());
    start(&ofSoundFile);
    // A second seeding would have wiped this result.
    EXPECT_EQ(db->GetLevelByNo(1)->time, 42);
    EXPECT_TRUE(exists(data / "2.5.7.sqlite"));
}

TEST_F(DatabaseFile, UnreadablePackageLeavesNoFileBehind) {
    // Opens the store directly, so that its error reaches the test.
    const auto open = [this] { db.emplace(data.path(), package.path()); };
    EXPECT_THAT(open, ThrowsMessage<DatabaseError>(HasSubstr("install the game again")));
    replaceFile(packagedFile(), "");
    EXPECT_THROW(open(), DatabaseError);
    // A half-made file would be taken for the player's own at the next start, and nothing would be
    // seeded.
    EXPECT_FALSE(exists(playerFile()));
}

TEST_F(DatabaseFile, DamagedFileIsReportedAndLeftAlone) {
    writeDatabase(playerFile(), 120, "level");
    const std::string sound = *readFile(playerFile());
    std::string scrambled = sound;
    // Only the last 8192 bytes are overwritten. The header stays sound, so opening the file does
    // not show the damage, and its contents have to be checked.
    std::fill(scrambled.end() - 8192, scrambled.end(), '\x7f');
    const Path soundFile = package / "sound.sqlite";
    writeDatabase(soundFile, 1, "sound");

    // No bytes at all, bytes without a database header, a file cut in half, and one with a sound
    // beginning.
    for (const std::string& bytes :
         {std::string(), std::string(500, 'x'), sound.substr(0, sound.size() / 2), scrambled}) {
        replaceFile(playerFile(), bytes);
        // Nor does a check made ahead let it through, of this file or of another.
        DatabaseCheck ofThisFile(playerFile());
        // This check finds a sound database, but at another path, so it must not vouch for the
        // player's file.
        DatabaseCheck ofSoundFile(soundFile);
        for (DatabaseCheck* check : {static_cast<DatabaseCheck*>(nullptr), &ofThisFile, &ofSoundFile}) {
            EXPECT_THAT([&] { start(check); }, ThrowsMessage<DatabaseError>(HasSubstr("damaged or in use")))
                << bytes.size();
            // The start must not repair, replace or empty the file, since it may still hold
            // results that can be rescued.
            EXPECT_TRUE(readFile(playerFile()) == bytes);
        }
    }
}

TEST_F(DatabaseFile, ACheckMadeAheadServesOneStartOnly) {
    start();
    DatabaseCheck asked(playerFile());
    EXPECT_TRUE(asked.foundSound());
    // The answer is used up by the first question, because the file may have changed since.
    EXPECT_FALSE(asked.foundSound());
    DatabaseCheck check(playerFile());
    // This start uses up the check. The second start with it must look at the file again and find
    // the damage done in between.
    start(&check);
    db.reset();
    // Out of the log's mode, which the next start would write back into the file.
    Connection(playerFile(), Connection::Access::ReadWrite).executeScript("PRAGMA journal_mode=DELETE");
    std::string scrambled = *readFile(playerFile());
    std::fill(scrambled.end() - 8192, scrambled.end(), '\x7f');
    replaceFile(playerFile(), scrambled);

    EXPECT_THAT([&] { start(&check); }, ThrowsMessage<DatabaseError>(HasSubstr("damaged or in use")));
    EXPECT_TRUE(readFile(playerFile()) == scrambled);
}

TEST_F(DatabaseFile, ALostLevelTableIsRestoredFromThePackageWithTheResultsThatAreLeft) {
    // A table made from a SELECT has only the chosen columns and no primary key, so this loses the
    // level details among others but keeps the locks.
    constexpr auto WrongColumns =
        "CREATE TABLE Kept AS SELECT id, isLocked, status, time FROM GameLevel; DROP TABLE GameLevel; "
        "ALTER TABLE Kept RENAME TO GameLevel";
    struct Loss {
        const char* sql;
        int keptTime;
        /// Without results, the levels that the profile counts as completed stay open, and so does the next one.
        int level3Status;
        // With three levels completed, level 4 is the next one and is opened when the locks are
        // lost. If the lock column was kept, its value stands and level 4 remains locked.
        bool level4Open;
    };
    // Each starts on what the one before left.
    const Loss losses[] = {{WrongColumns, 42, GameLevelStatus::FREEZE, false},
                           {"CREATE TABLE Kept AS SELECT id, status, time FROM GameLevel; DROP TABLE GameLevel; "
                            "ALTER TABLE Kept RENAME TO GameLevel",
                            42, GameLevelStatus::FREEZE, true},
                           {"DROP TABLE GameLevel", 0, GameLevelStatus::PLAYING, true},
                           {"DELETE FROM GameLevel", 0, GameLevelStatus::PLAYING, true}};
    for (const Loss& loss : losses) {
        startWithProfile();
        solve(2, 42);
        // The profile counts three levels while only level 2 has a result, so the two sources can
        // be told apart below.
        sql().execute("UPDATE UserProfile SET normalGameLevelsCompleted = 3");
        // The store has to be closed before another connection changes its tables.
        db.reset();
        Connection(playerFile(), Connection::Access::ReadWrite).executeScript(loss.sql);
        // Otherwise the message of an earlier round would satisfy the last check.
        logged.clear();

        start();
        // All 120 levels must have their details again, which only the package can supply.
        EXPECT_EQ(sql().integer("SELECT COUNT(*) FROM GameLevel WHERE levelDetail <> ''"), 120) << loss.sql;
        EXPECT_EQ(db->GetLevelByNo(7)->levelDetail, "level 7") << loss.sql;
        EXPECT_EQ(db->GetLevelByNo(2)->time, loss.keptTime) << loss.sql;
        EXPECT_EQ(db->GetLevelByNo(2)->isLocked, Status::NO) << loss.sql;
        // None of the losses keeps this column, so it starts from zero even where the time was
        // saved.
        EXPECT_EQ(db->GetLevelByNo(2)->moves, 0) << loss.sql;
        EXPECT_EQ(db->GetLevelByNo(3)->status, loss.level3Status) << loss.sql;
        EXPECT_EQ(db->GetLevelByNo(4)->isLocked, loss.level4Open ? Status::NO : Status::YES) << loss.sql;
        EXPECT_EQ(db->GetLevelByNo(5)->isLocked, Status::YES) << loss.sql;
        EXPECT_THAT(logged, HasSubstr("120 levels were restored"));
    }
}

TEST_F(DatabaseFile, ALostLevelTableWithoutAPackageStopsTheStartAndLosesNothing) {
    start();
    solve(2, 42);
    db.reset();
    Connection(playerFile(), Connection::Access::ReadWrite)
        .executeScript(
            "CREATE TABLE Kept AS SELECT id, status, time FROM GameLevel; DROP TABLE GameLevel; "
            "ALTER TABLE Kept RENAME TO GameLevel");
    const std::string package = *readFile(packagedFile());
    // The first is only the beginning of a file header, the second the first 4096 bytes of a real
    // package.
    for (const std::string& damaged : {std::string("SQLite format 3"), package.substr(0, 4096)}) {
        replaceFile(packagedFile(), damaged);
        EXPECT_THAT([this] { start(); }, ThrowsMessage<DatabaseError>(HasSubstr("damaged"))) << damaged.size();
    }

    replaceFile(packagedFile(), package);
    start();
    // The result was still in the player's file after two failed starts, so neither had thrown
    // away the old table.
    EXPECT_EQ(db->GetLevelByNo(2)->time, 42);
}

TEST_F(DatabaseFile, LockedFileIsReportedAndOpensOnceFree) {
    start();
    solve(1, 42);
    Connection other(playerFile(), Connection::Access::ReadWrite);
    // The start runs inside the other connection's transaction and so meets its lock. The lock
    // ends with the transaction, though that connection stays open.
    other.transaction([this] { EXPECT_THAT([this] { start(); }, ThrowsMessage<DatabaseError>(HasSubstr("locked"))); });

    start();
    EXPECT_EQ(db->GetLevelByNo(1)->time, 42);
}

TEST_F(DatabaseFile, KilledProcessKeepsWhatItCommitted) {
    // The child process plays and is killed, while the parent goes on to read what is left.
    if (fork() == 0) {
        start();
        solve(1, 42);
        sql().transaction([this] {
            solve(2, 43);
            // This signal cannot be caught, so no destructor runs and nothing is rolled back in
            // order. Level 1 was committed before, but level 2 is still inside the open
            // transaction.
            raise(SIGKILL);
        });
    }
    // The parent must not open the file while the child is still writing to it.
    wait(nullptr);

    start();
    EXPECT_EQ(db->GetLevelByNo(1)->time, 42);
    EXPECT_EQ(db->GetLevelByNo(2)->time, 0);
}

TEST_F(DatabaseFile, RawSqlLogsItsErrors) {
    start();
    db->ExecuteSql("DELETE FROM GameLevel WHERE levelNo > 2");
    EXPECT_THAT(db->RunSql("SELECT levelDetail FROM GameLevel"), ElementsAre("level 1", "level 2"));
    // The result tells whether the statement ran, not what it selected, so a 0 still gives true.
    EXPECT_TRUE(db->RunBoolSql("SELECT 0"));
    // SQLite can take an unknown name in double quotes for a text. Here it has to be an error, or
    // a misspelt column would go unnoticed.
    EXPECT_FALSE(db->RunBoolSql("SELECT \"noSuchColumn\" FROM GameLevel"));
    EXPECT_THAT(logged, HasSubstr("Execute sql error = no such column"));
}

using RecordMapping = StoreTest;

TEST_F(RecordMapping, KeepsNullEmptyAndWideValuesApart) {
    startWithProfile();
    auto profile = db->GetUserProfile();
    profile->userImgUrl = "";
    // Quotes and a comment mark would break a statement that had the value pasted into it.
    profile->firstName = "O'Brien\"; --";
    sql().update(*profile);
    EXPECT_EQ(toJsonText(*db->GetUserProfile()), toJsonText(*profile));

    // This number needs more than 32 bits and would be cut off in a narrower column or field.
    db->SaveFeaturesConfig({.type = 7, .ts = 63'900'000'000'123});
    EXPECT_EQ(db->GetFeaturesConfig(7)->ts, 63'900'000'000'123);
    // Columns find their fields whatever their case, and neither a null nor a column without a
    // field makes the read fail.
    EXPECT_EQ(sql().first<GameLevel>("SELECT 5 AS LEVELNO, NULL AS time, 1 AS unknown")->levelNo, 5);
}

TEST_F(RecordMapping, CompositeKeysTellRowsApart) {
    start();
    db->SaveLevelBestScorer({.levelId = 1, .levelNo = 1, .type = LevelBestScorerTypes::GLOBAL, .userId = "old"});
    // Same level and type as before, so this replaces "old". The next one differs in type and gets
    // a row of its own, which makes two.
    db->SaveLevelBestScorer({.levelId = 1, .levelNo = 1, .type = LevelBestScorerTypes::GLOBAL, .userId = "00123"});
    db->SaveLevelBestScorer({.levelId = 1, .levelNo = 1, .type = LevelBestScorerTypes::FRIENDS, .userId = "friend"});
    EXPECT_EQ(db->GetLevelBestScorer(1).size(), 2u);
    // The leading zeros survive only if the id is kept as text and never turned into a number.
    EXPECT_EQ(db->GetNextNthLevelBestScorer(1).userId, "00123");

    sql().insert(std::vector<DailyChallengeLevel>{{.challengeId = "a", .id = 1}, {.challengeId = "b", .id = 1}});
    // Both rows have id 1, so an update by id alone would change the time of both.
    sql().update(DailyChallengeLevel{.challengeId = "b", .id = 1, .time = 9});
    EXPECT_THAT(sql().texts("SELECT time FROM DailyChallengeLevel ORDER BY challengeId"), ElementsAre("0", "9"));
}

TEST_F(RecordMapping, FailedListIsTakenBackWithoutItsOuterTransaction) {
    start();
    sql().transaction([this] {
        sql().insert(TestUser{"kept"});
        // "new" goes in before "kept" fails as a duplicate, so the list must be undone as a whole.
        // The error is caught inside the outer transaction, which then commits its own row.
        EXPECT_THROW(db->SaveTestUsers({{"new"}, {"kept"}}), DatabaseError);
    });
    EXPECT_THAT(sql().texts("SELECT userId FROM TestUser"), ElementsAre("kept"));
}

}  // namespace
}  // namespace pellow::test
