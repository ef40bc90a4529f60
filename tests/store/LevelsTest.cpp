/*
 * Checks how the store unlocks, loads, lists and totals levels in the normal game, daily
 * challenges, tournaments and designed packs. The tests share a fixture that opens a database with
 * a saved profile and holds a LevelSet naming the mode, tour, challenge or pack in question.
 * load() writes the mode into that set, so a later look at the browser concerns the same mode. The
 * tour, challenge or pack id has to be set before load() is called.
 */
#include "StoreFixture.h"
#include "model/records/Challenges.h"
#include "model/records/Designer.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int Open = Status::NO;
constexpr int Locked = Status::YES;

class Levels : public StoreTest {
protected:
    Levels() { startWithProfile(); }

    /// The level text, or "" when there is no such level.
    std::string load(int mode, int levelNo, bool isNextLevel) {
        // The mode stays set after the call. With isNextLevel true, levelNo is the level just
        // left, so 12 loads level 13. The full record stays in loaded, which is empty when nothing
        // was found and must not be read then.
        levels.gamePlayMode = mode;
        loaded = db->unlockAndSetLevel(levels, levelNo, isNextLevel);
        return loaded ? loaded->levelDetail : "";
    }

    std::vector<int> browserLocks() { return column(db->GetLevelBrowser(levels), &LevelBrowser::isLocked); }

    LevelSet levels;
    std::optional<PlayableLevel> loaded;
};

TEST_F(Levels, NextLevelIsUnlockedAndLoadedWithItsBest) {
    solve(13, 40);
    EXPECT_EQ(load(GamePlayMode::NORMAL, 12, true), "level 13");
    EXPECT_EQ(loaded->levelId, idOf(13));
    EXPECT_EQ(loaded->levelNo, 13);
    EXPECT_EQ(loaded->levelSolution, "solution 13");
    EXPECT_EQ(loaded->preTime, 40);
    EXPECT_FALSE(loaded->levelType);
    EXPECT_EQ(load(GamePlayMode::NORMAL, 20, false), "level 20");
    EXPECT_EQ(db->GetLastUnlockedGameLevel(levels), 20);

    // Neither call finds a level: no designed level is stored, and 120 is the last one in the
    // package. A failed load must not move the last unlocked level, which is still 20.
    EXPECT_EQ(load(GamePlayMode::OWN_DESIGNED_LEVELS, 1, true), "");
    EXPECT_EQ(load(GamePlayMode::NORMAL, 120, true), "");
    EXPECT_EQ(db->GetLastUnlockedGameLevel(levels), 20);
}

// The variant table holds levels 1 to 61, while results stay with the ordinary rows. Level 5
// therefore shows the variant text with the stored time of 40, and going on from 61 falls back to
// the ordinary level 62.
TEST_F(Levels, VariantSuppliesThePuzzleButNotThePreviousBest) {
    globals().setGameLevelsABTest(1);
    solve(5, 40);
    EXPECT_EQ(load(GamePlayMode::NORMAL, 5, false), "variant 5");
    EXPECT_EQ(loaded->preTime, 40);
    EXPECT_EQ(load(GamePlayMode::NORMAL, 60, true), "variant 61");
    EXPECT_EQ(load(GamePlayMode::NORMAL, 61, true), "level 62");
}

TEST_F(Levels, BrowserOpensTheLevelAfterTheLastSolvedAndGrowsWithProgress) {
    solveUpTo(2);
    const auto tiles = db->GetLevelBrowser(levels);
    EXPECT_EQ(tiles[2].id, idOf(3));
    EXPECT_EQ(tiles[2].isLocked, Open);
    EXPECT_EQ(tiles[3].isLocked, Locked);

    for (int levelNo = 121; levelNo <= 600; ++levelNo) {
        db->SaveGameLevel({.id = idOf(levelNo), .levelNo = levelNo});
    }
    EXPECT_EQ(db->GetCurrentStage(idOf(571))->title, "Stage 20");
    for (const auto& [completed, shown] : {std::pair{200, 300u}, {250, 540u}}) {
        // The number of tiles follows this counter, not the solved rows: two levels are solved,
        // yet 200 shows 300 tiles and 250 shows 540 of the 600 stored levels.
        globals().userProfile->normalGameLevelsCompleted = completed;
        EXPECT_EQ(db->GetLevelBrowser(levels).size(), shown);
    }
}

TEST_F(Levels, ABrowserPageIsTheSameSliceOfTheRowsInEveryPlayMode) {
    for (int levelNo = 121; levelNo <= 600; ++levelNo) {
        db->SaveGameLevel({.id = idOf(levelNo), .levelNo = levelNo});
    }
    solveUpTo(50);
    globals().userProfile->normalGameLevelsCompleted = 250;
    // Tour 7 has gaps in its numbers, so its level 5 sits at position 1. Level 1 belongs to tour 8
    // and must give -1.
    db->SaveTournamentLevel({.id = 71, .tourId = 7, .levelNo = 2});
    db->SaveTournamentLevel({.id = 72, .tourId = 7, .levelNo = 5});
    db->SaveTournamentLevel({.id = 80, .tourId = 8, .levelNo = 1});
    const struct {
        LevelSet levels;
        int count;
        std::vector<int> positions;  // of the levels numbered 1, 2, 5, 251, 400, 541
    } cases[] = {
        {{}, 540, {0, 1, 4, 250, 399, -1}},
        {{.gamePlayMode = GamePlayMode::TOURNAMENT, .tourId = 7}, 2, {-1, 0, 1, -1, -1, -1}},
        {{.gamePlayMode = GamePlayMode::DAILY_CHALLENGE, .challengeId = "none"}, 0, {-1, -1, -1, -1, -1, -1}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.levels.gamePlayMode);
        EXPECT_EQ(db->openLevelBrowser(one.levels), one.count);
        const auto all = db->GetLevelBrowser(one.levels);
        ASSERT_EQ(std::ssize(all), one.count);
        for (const int first : {0, 30, 290, 510, 530, 540}) {
            const auto page = db->GetLevelBrowserRows(one.levels, first, 30);
            // Clamping keeps the iterator inside the list. With 540 rows a start of 530 leaves 10
            // to compare; with the two tournament rows a start of 30 becomes 2, the end, so an
            // empty page is expected.
            const auto from = all.begin() + std::min<int>(first, one.count);
            EXPECT_TRUE(std::ranges::equal(
                column(page, &LevelBrowser::id),
                column(std::vector(from, from + std::min<int>(30, all.end() - from)), &LevelBrowser::id)))
                << first;
        }
        std::vector<int> positions;
        for (const int levelNo : {1, 2, 5, 251, 400, 541}) {
            positions.push_back(db->GetLevelBrowserPosition(one.levels, levelNo));
        }
        EXPECT_EQ(positions, one.positions);
    }
    EXPECT_EQ(db->GetLevelBrowserRows({}, 50, 1).at(0).isLocked, Open) << "the level after the last solved";
    EXPECT_EQ(db->GetLevelBrowserRows({}, 51, 1).at(0).isLocked, Locked);
}

// Solving 31 alone leaves levels 1 to 30 without results. They turn to PLAYING, not COMPLETED, and
// that is enough for the first stage to count as complete.
TEST_F(Levels, UnlockingPreviousLevelsMarksUnscoredOnesAsPassed) {
    solve(31, 20);
    db->UnlockPreviousLevels();
    EXPECT_EQ(db->GetLevelByNo(30)->status, GameLevelStatus::PLAYING);
    EXPECT_EQ(db->GetLevelByNo(31)->status, GameLevelStatus::COMPLETED);
    EXPECT_EQ(db->GetLastPlayedGameLevel()->levelNo, 32);
    EXPECT_EQ(db->GetLastCompletedStage()->stageId, "stage-1");
}

TEST_F(Levels, StageTotalsCountScoredLevelsAndSumTimes) {
    solveUpTo(10);
    EXPECT_EQ(db->GetTotalScore(1, 30).levelsCompleted, 10);
    // The total adds up times, not level scores: ten levels of 10 seconds give 100.
    EXPECT_EQ(db->GetTotalScore(1, 30).score, 100);
    EXPECT_EQ(db->GetTotalScore(500, 530).score, 0);
    EXPECT_EQ(db->GetCurrentStage(idOf(30))->levelEnd, 30);
    EXPECT_EQ(db->GetLastStage(idOf(59))->levelEnd, 30);
    // 30 is a level number, not an id, so no stage may be found; the id of level 30 is 10030.
    EXPECT_FALSE(db->GetCurrentStage(30));
}

TEST_F(Levels, MaintenanceRenumbersAndAwardsStars) {
    sql().execute("UPDATE GameLevel SET star1Time = 30, star2Time = 20, star3Time = 10");
    // The times are 10, 20, 30 and 40 seconds against limits of 10, 20 and 30. A time equal to a
    // limit still earns the star, so these levels get 3, 2, 1 and no stars.
    for (const int levelNo : {2, 3, 4, 5}) {
        solve(levelNo, (levelNo - 1) * 10);
    }
    db->adjustUserStarsInGameLevel();
    db->DeleteProductionLevels();
    db->arrangeLevelNo();
    // The unsolved level 1 and the starless level 5 are gone. Levels 2, 3 and 4 now have the
    // numbers 1, 2 and 3 but keep their ids, so number 4 finds nothing.
    EXPECT_THAT(column(db->GetLevels(), &GameLevel::stars), ElementsAre(3, 2, 1));
    EXPECT_EQ(db->getNextNthLevelIds(1, 2), "10002,10003");
    EXPECT_FALSE(db->getNextNthLevelIds(4, 2));
}

TEST_F(Levels, SmallestBucketIsDrawnTwiceAsOftenAndReplacesContent) {
    EXPECT_EQ(db->GetGameLevelBucketVerForUser(), 0);
    sql().execute(
        "INSERT INTO GameLevelVersion (id, levelNo, levelDetail, ver) VALUES (?1, 2, 'a', 1), (?1, 2, 'b', 2)",
        {idOf(2)});
    int smallest = 0;
    for (int draw = 0; draw < 900; ++draw) {
        smallest += db->GetGameLevelBucketVerForUser() == 1;
    }
    // Two buckets weighted two to one give version 1 about 600 of 900 draws. The standard
    // deviation is about 14, so a margin of 50 still tells this from an even split of 450.
    EXPECT_NEAR(smallest, 600, 50);
    db->SetGameLevelBucketForUser(2);
    EXPECT_EQ(db->GetLevelByNo(2)->levelDetail, "b");
}

class Challenges : public Levels {
protected:
    void storeWeek(const std::vector<int>& daysOfMarch, const std::string& levels = "10012,10040") {
        std::vector<DailyChallengeDef> week;
        for (const int day : daysOfMarch) {
            const DateTime date(2026, 3, day);
            week.push_back(
                {.challengeId = date.format("yyyy-MM-dd"), .levels = levels, .dayOfWeek = date.format("dddd")});
        }
        // The order matters: old days are marked, a day that is saved again survives, and those
        // still marked are deleted last. Deleting first would lose the results of repeated days.
        db->MarkDelPreviousDailyChallenges_Firestore();
        db->SaveDailyChallenges_Firestore(week);
        db->DelMarkedPreviousDailyChallenges_Firestore();
    }

    void complete(const std::string& challengeId) {
        auto day = *db->GetDailyChallengeById_Firestore(challengeId);
        day.status = DailyChallengeStatus::COMPLETE;
        db->UpdateDailyChallenge_Firestore(day);
    }
};

TEST_F(Challenges, WeekIsListedInStoredOrderUpToToday) {
    // Day 5 lies after the fixture's date, 4 March, so the list and the unplayed count leave it
    // out, but it is still the last stored challenge.
    storeWeek({3, 2, 4, 5});
    complete("2026-03-03");
    complete("2026-03-02");
    EXPECT_THAT(column(db->GetDailyChallenges_Firestore(), &DailyChallengeDef::dayOfWeek),
                ElementsAre("Tuesday", "Monday", "Wednesday"));
    EXPECT_EQ(db->GetUnplayedDailyChallengesCount_Firestore(), 1);
    EXPECT_THAT(column(db->GetPlayedDailyChallenges_Firestore(), &DailyChallengeDef::dayOfWeek),
                ElementsAre("Monday", "Tuesday"));
    EXPECT_EQ(db->GetLastDailyChallenge_Firestore()->dayOfWeek, "Thursday");
    EXPECT_EQ(db->GetNonSyncedDailyChallenges_Firestore().size(), 2u);
}

TEST_F(Challenges, RefreshKeepsRepeatedDaysWithTheirResults) {
    storeWeek({2, 3});
    db->UpdateDailyChallengeLevel({.levelId = idOf(12), .challengeId = "2026-03-03", .time = 25});
    // Day 3 comes again with another level list, yet keeps its two old levels and the time of 25.
    // Day 2 is not in the new week and goes together with its levels.
    storeWeek({3, 4}, "10001");
    EXPECT_THAT(column(db->GetDailyChallengeLevels("2026-03-03"), &DailyChallengeLevel::time), ElementsAre(25, 0));
    EXPECT_FALSE(db->GetDailyChallengeById_Firestore("2026-03-02"));
    EXPECT_TRUE(db->GetDailyChallengeLevels("2026-03-02").empty());
}

TEST_F(Challenges, BadIdsAreSkippedAndOnlyTheCurrentDayIsUnlocked) {
    // The id 7 is not in the package, and the word and the empty entry are no ids. The two good
    // ids close up to positions 1 and 2, so the level after 1 is level 40.
    storeWeek({2, 3}, "10012, 7,oops,,10040");
    levels.challengeId = "2026-03-03";
    EXPECT_EQ(load(GamePlayMode::DAILY_CHALLENGE, 1, true), "level 40");
    EXPECT_THAT(browserLocks(), ElementsAre(Open, Open));
    levels.challengeId = "2026-03-02";
    EXPECT_THAT(browserLocks(), ElementsAre(Open, Locked));

    // In this challenge 10012 is at position 1 and 10040 at position 2. Saving both with levelNo 2
    // changes just the second, so the position has to match as well as the id.
    for (const int levelNo : {12, 40}) {
        db->SaveDailyChallengeLevel(
            {.challengeId = "2026-03-02", .id = idOf(levelNo), .levelNo = 2, .levelDetail = "new"});
    }
    EXPECT_THAT(column(db->GetDailyChallengeLevels("2026-03-02"), &DailyChallengeLevel::levelDetail),
                ElementsAre("level 12", "new"));
}

TEST_F(Challenges, DayIsNotStoredWithoutItsLevels) {
    // Without this table the day's levels cannot be written. The error must take back the day too,
    // or a challenge without levels would remain.
    sql().dropTable<DailyChallengeLevel>();
    EXPECT_THROW(storeWeek({2}), DatabaseError);
    EXPECT_FALSE(db->GetDailyChallengeById_Firestore("2026-03-02"));
}

using Tournaments = Levels;

TEST_F(Tournaments, UnlockingAndCompletionFollowTheResults) {
    Tournament tour{._id = 7, .totalLevel = 3, .played = 2};
    db->SaveTournament(tour);
    EXPECT_EQ(db->GetTournament()->played, 0);
    for (const int levelNo : {1, 2, 3}) {
        db->SaveTournamentLevel(
            {.id = 70 + levelNo, .tourId = 7, .levelType = LevelType::Maze, .levelNo = levelNo, .isLocked = Locked});
    }
    // Loading fills loaded, whose levelId then finds the tournament row. The result is written
    // through a copy, and the locks are worked out again after the save.
    const auto finish = [this](int levelNo) {
        load(GamePlayMode::TOURNAMENT, levelNo, false);
        auto level = *db->GetTournamentByTourIdLevelId(loaded->levelId, 7);
        level.score = level.time = 15;
        level.status = GameLevelStatus::COMPLETED;
        db->SaveTournamentLevel(level);
        db->adjustTournamentLevelUnlocking(7);
    };
    levels.gamePlayMode = GamePlayMode::TOURNAMENT;
    levels.tourId = 7;

    db->adjustTournamentLevelUnlocking(7);
    EXPECT_THAT(browserLocks(), ElementsAre(Open, Locked, Locked));
    finish(1);
    EXPECT_EQ(loaded->levelType, LevelType::Maze);
    EXPECT_THAT(browserLocks(), ElementsAre(Open, Open, Locked));
    EXPECT_FALSE(db->CheckTournamentCompleted(7));
    // Level 2 has no result at this point: finishing the last level is enough to complete the
    // tournament. The score is the sum 15 + 15.
    finish(3);
    EXPECT_TRUE(db->CheckTournamentCompleted(7));
    EXPECT_EQ(db->GetTournamentById(7)->isCompleted, Status::YES);
    EXPECT_EQ(db->GetTournamentScore(7).score, 30);
}

using DesignedLevels = Levels;

TEST_F(DesignedLevels, PackWithAnAwkwardIdIsCountedUnlockedAndPlayed) {
    const std::string pack = "a-b' OR '1'='1";
    // The pack of this level is not stored, which is logged. It shares levelNo 2 with a level of
    // the real pack, so a query that mixed up the packs could count or load the wrong one.
    db->SaveDesignedLevel({._id = "stray", .packId = "other", .levelNo = 2});
    EXPECT_THAT(logged, HasSubstr("Pack Id is Null "));
    db->SaveDesignedLevelPack({._id = pack});
    for (const int levelNo : {1, 2, 3}) {
        db->SaveDesignedLevel(
            {._id = fmt::format("uuid-{}", levelNo), .packId = pack, .levelNo = levelNo, .isLocked = Locked});
    }
    EXPECT_EQ(db->GetDesignedLevelPackById(pack)->totalLevel, 3);

    db->UnlockPreviousLevelsInPack(pack);
    levels.packId = pack;
    load(GamePlayMode::FRIEND_DESIGNED_LEVELS, 1, true);
    EXPECT_EQ(loaded->levelUUID, "uuid-2");
    EXPECT_EQ(loaded->levelId, 0);
    EXPECT_THAT(browserLocks(), ElementsAre(Open, Open, Locked));
    EXPECT_EQ(db->GetLastUnlockedGameLevel(levels), 2);
}

// Bob's pack of 2023 is newer than Ann's newest published one of 2022, so Bob comes first; Ann's
// draft of 2025 must not lift her up. Packs with facebookId 0 or none bring no friend. Ann's newer
// pack is listed first, so the solved level shows in the second.
TEST_F(DesignedLevels, FriendsShowOnlyPublishedPacks) {
    sql().insert(std::vector<DesignedLevelPack>{
        {._id = "mine", .creatorId = "me", .status = 100, .facebookId = "0"},
        {._id = "ann-old", .creatorId = "ann", .updatedAt = "2020", .status = 100, .facebookId = "1"},
        {._id = "ann-new", .creatorId = "ann", .updatedAt = "2022", .status = 100, .facebookId = "1"},
        {._id = "ann-draft", .creatorId = "ann", .updatedAt = "2025", .facebookId = "1"},
        {._id = "bob", .creatorId = "bob", .updatedAt = "2023", .status = 100, .facebookId = "2"},
        {._id = "guest", .creatorId = "guest", .status = 100}});
    db->SaveDesignedLevel({._id = "solved", .packId = "ann-old", .status = GameLevelStatus::COMPLETED});

    EXPECT_THAT(column(db->GetFriendsHavingLevelPacks(), &LevelDesignerFriends::creatorId), ElementsAre("bob", "ann"));
    EXPECT_THAT(column(db->GetDesignedLevelPack("ann"), &DesignedLevelPack::played), ElementsAre(0, 1));
}

}  // namespace
}  // namespace pellow::test
