/*
 * Checks that a player's database from an older version reaches the current one without losing
 * results. install() writes a file in today's layout and takes away what the older version did not
 * have; start() opens it, and the upgrade runs in one call or in steps. The upgrade reads its new
 * content from a reference database at NewdbPath(). The version number is the sign of success: it
 * may change only when the whole upgrade has worked.
 */
#include "StoreFixture.h"
#include "model/records/Challenges.h"
#include "model/records/Rewards.h"
#include "platform/Prefs.h"

namespace pellow::test {
namespace {

using testing::HasSubstr;

constexpr int PackagedLevels = 2520;

class Upgrade : public StoreTest {
protected:
    /// A player of that version with 95 levels solved, 3 hints, and 700 coins where the version had coins.
    void install(int version, int levelCount = 2400) {
        writeDatabase(packagedFile(), PackagedLevels, "new");
        writeDatabase(playerFile(), levelCount, "old");
        Connection file(playerFile(), Connection::Access::ReadWrite);
        // The transaction opened here runs through the scripts below and ends with the COMMIT
        // beside the version number. The profile table is rebuilt with few columns, and ranks and
        // stages are removed, so the upgrade has to restore them.
        file.executeScript(R"(BEGIN;
            UPDATE GameLevel SET isLocked = -100, status = 100, time = 12, score = 999988 WHERE levelNo <= 95;
            DROP TABLE UserProfile;
            CREATE TABLE UserProfile (userId varchar primary key, remainingHints integer, careerRank varchar,
                                      normalGameLevelsCompleted integer, normalGameStagesCompleted integer);
            INSERT INTO UserProfile VALUES ('me', 3, 'Trainee', 95, 3);
            DROP TABLE CareerRankDef;
            DELETE FROM Stages)");
        // Coins exist from version 33 on. The conditions for older layouts add up: a file of
        // version 16 lacks coins, the variant table and levelMsg, and so does one with version -1.
        file.executeScript(version > 32 ? "ALTER TABLE UserProfile ADD coins INT; UPDATE UserProfile SET coins = 700"
                                        : "");
        file.executeScript(version <= 41 ? "DROP TABLE GameLevelNew" : "");
        file.executeScript(version <= 22 ? "ALTER TABLE GameLevel DROP levelMsg" : "");
        file.executeScript(fmt::format("PRAGMA user_version={}; COMMIT", version));
    }

    /// As the splash screen does it. Stops short, as a killed game would, after `chunkLimit` chunks.
    void upgradeStepwise(int chunkLimit = 1000) {
        ASSERT_GE(db->PrepareUpgrade(), 0);
        const auto levels = db->GetNewDBGameLevelAboveLevelNo(DatabaseManager::UpgradeLevelThreshold);
        for (int first = 0; first < std::ssize(levels); first += 50) {
            // The limit is checked before a chunk is copied. With a limit of 1 the first 50 levels
            // are copied and the second round returns, so neither the stages nor the final step is
            // reached and the version stays old.
            if (chunkLimit-- == 0) {
                return;
            }
            db->CopyNewLevelsRange(levels, first, 50);
        }
        db->UpdateMissingStages();
        db->CompleteUpgrade();
    }

    void changeReference(const std::string& script) {
        // The connection is temporary and closes at the end of the statement, before the upgrade
        // reads the file.
        Connection(db->NewdbPath(), Connection::Access::ReadWrite).executeScript(script);
    }
};

struct OldFile {
    int version;
    int levelCount;
    // The 700 coins become 1000 when coming from version 33 and stay 700 from 39 and 43. Files
    // without coins end up with 320.
    int coinsAfter;
};

/// The oldest files have no version.
std::string nameOf(const OldFile& old) {
    // GoogleTest allows just letters, digits and underscores in these names, so -1 cannot be used.
    return old.version < 0 ? "Unversioned" : fmt::format("Version{}", old.version);
}

void PrintTo(const OldFile& old, std::ostream* out) {
    *out << (old.version < 0 ? "no version" : fmt::format("version {}", old.version)) << " with " << old.levelCount
         << " levels";
}

enum class Way { AtOnce, Stepwise, InterruptedThenRetried };

std::string nameOf(Way way) {
    switch (way) {
        case Way::AtOnce:
            return "AtOnce";
        case Way::Stepwise:
            return "Stepwise";
        case Way::InterruptedThenRetried:
            return "InterruptedThenRetried";
    }
    return "Unknown";
}

void PrintTo(Way way, std::ostream* out) {
    *out << nameOf(way);
}

class UpgradeFrom : public Upgrade, public testing::WithParamInterface<std::tuple<OldFile, Way>> {};

TEST_P(UpgradeFrom, ReachesTheCurrentVersionAndKeepsResults) {
    const auto [old, way] = GetParam();
    install(old.version, old.levelCount);
    start();
    ASSERT_TRUE(db->NeedsDatabaseUpgrade());
    if (way == Way::InterruptedThenRetried) {
        upgradeStepwise(1);
        // The restart must still see the old version, or the second try would not run.
        start();
        ASSERT_EQ(db->GetDatabaseVersion(), old.version);
    }
    way == Way::AtOnce ? db->UpgradeDB() : upgradeStepwise();

    EXPECT_EQ(db->GetDatabaseVersion(), 44) << logged;
    EXPECT_FALSE(exists(db->NewdbPath()));
    EXPECT_EQ(std::ssize(db->GetLevelIds()), PackagedLevels);
    EXPECT_EQ(db->GetLevelByNo(95)->time, 12);
    // Up to version 38 this level takes the packaged text even if the player had it, as with 1900
    // levels in version 33. Files of 39 and 43 keep their own text.
    EXPECT_EQ(db->GetLevelByNo(1801)->levelDetail, old.version <= 38 ? "new 1801" : "old 1801");
    EXPECT_EQ(sql().integer("SELECT count(*) FROM GameLevelNew"), 61);
    EXPECT_EQ(sql().integer("SELECT count(*) FROM Stages"), 148);
    EXPECT_EQ(db->GetLastCompletedStage()->title, "Stage 3");
    EXPECT_EQ(db->GetFeaturesConfig(FeaturesTypes::REWARDED_ADS)->title, "new");
    EXPECT_EQ(globals().userProfile->careerRank, "Apprentice");
    EXPECT_EQ(globals().userProfile->coins, old.coinsAfter);
    EXPECT_EQ(prefs().hasKey("OldUser"), old.version <= 32);
}

INSTANTIATE_TEST_SUITE_P(
    OldVersions, UpgradeFrom,
    testing::Combine(testing::Values(OldFile{-1, 300, 320}, OldFile{16, 1500, 320}, OldFile{33, 1900, 1000},
                                     OldFile{39, 2100, 700}, OldFile{43, 2400, 700}),
                     testing::Values(Way::AtOnce, Way::Stepwise, Way::InterruptedThenRetried)),
    [](const auto& info) { return nameOf(std::get<OldFile>(info.param)) + "_" + nameOf(std::get<Way>(info.param)); });

TEST_F(Upgrade, CurrentFileIsLeftAlone) {
    install(44);
    start();
    EXPECT_FALSE(db->NeedsDatabaseUpgrade());
    EXPECT_EQ(db->PrepareUpgrade(), -1);
    db->UpgradeDB();
    EXPECT_EQ(db->GetMaxGameLevelNo(), 2400);
}

TEST_F(Upgrade, ExistingLevelTakesNewContentAndKeepsItsResult) {
    install(43, 2450);
    start();
    // Level 2410 is already in the player's file. Its text is replaced by the packaged one, but
    // the time of 33 must survive.
    solve(2410, 33);
    db->UpgradeDB();
    EXPECT_EQ(db->GetLevelByNo(2410)->levelDetail, "new 2410");
    EXPECT_EQ(db->GetLevelByNo(2410)->time, 33);
}

TEST_F(Upgrade, PlayBetweenTwoTriesIsNotUndone) {
    install(32);
    start();
    // The shortened reference lets the first steps run but not the level copy, so the version
    // stays at 32.
    changeReference("DELETE FROM GameLevel WHERE levelNo > 2400");
    db->UpgradeDB();
    EXPECT_EQ(db->GetDatabaseVersion(), 32);
    EXPECT_THAT(logged, HasSubstr("new levels copy incomplete (max level=2400)"));
    db->GiveReward(1000, 0);
    db->SaveDailyChallengeLevel({.challengeId = "2026-03-04", .id = 1});

    db->deleteNewDB();
    start();
    db->UpgradeDB();
    EXPECT_EQ(db->GetDatabaseVersion(), 44);
    // The first try had already brought the coins to 320, and the reward added 1000. Running the
    // coin step again on the second try would change 1320.
    EXPECT_EQ(globals().userProfile->coins, 1320);
    EXPECT_EQ(globals().userProfile->lives, 5);
    EXPECT_EQ(db->GetDailyChallengeLevels("2026-03-04").size(), 1u);
}

TEST_F(Upgrade, AnyFailureKeepsTheOldVersionEvenWithEnoughLevels) {
    install(33, 2450);
    for (const auto* write : {"UPDATE OF adRev ON UserProfile", "INSERT ON GameLevel WHEN new.levelNo = 2500",
                              "INSERT ON CareerRankDef", "UPDATE ON Stages"}) {
        start();
        sql().executeScript(
            fmt::format("CREATE TRIGGER fault BEFORE {} BEGIN SELECT raise(ABORT, 'full'); END", write));
        // An earlier round may have inserted level 2500 or recorded steps as done. Both are
        // removed so that the upgrade has that work to do again and reaches the write that the
        // trigger blocks.
        sql().executeScript("DELETE FROM GameLevel WHERE levelNo = 2500; DROP TABLE IF EXISTS UpgradeStepsDone");
        upgradeStepwise();
        EXPECT_EQ(db->GetDatabaseVersion(), 33) << write;
        sql().executeScript("DROP TRIGGER fault");
    }
    db->UpgradeDB();
    EXPECT_EQ(db->GetDatabaseVersion(), 44);
}

TEST_F(Upgrade, UnreadableReferenceConfigurationKeepsRowsAndVersion) {
    install(43);
    start();
    changeReference("ALTER TABLE FeaturesConfig RENAME TO Lost");
    db->UpgradeDB();
    EXPECT_EQ(db->GetDatabaseVersion(), 43);
    EXPECT_EQ(sql().integer("SELECT count(*) FROM FeaturesConfig"), 1);

    // The table can be read again but is empty. That is a valid configuration, so the player's row
    // is removed and the upgrade finishes, whereas an unreadable table has to keep both row and
    // version.
    changeReference("ALTER TABLE Lost RENAME TO FeaturesConfig; DELETE FROM FeaturesConfig");
    db->UpgradeDB();
    EXPECT_EQ(db->GetDatabaseVersion(), 44);
    EXPECT_EQ(sql().integer("SELECT count(*) FROM FeaturesConfig"), 0);
}

}  // namespace
}  // namespace pellow::test
