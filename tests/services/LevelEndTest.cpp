/*
 * Ends levels through app().levelCompleted, or LevelEnd::book, and reads back what the database,
 * the profile, the settings and the event journals then hold. LevelEndTest starts the app for each
 * test, and its play puts a result into the shared current GameState and ends the level. A test
 * therefore sets the play mode, and the challenge, pack or tournament it needs, before it calls
 * play. In normal mode a booked end leaves the next level in that same GameState, so play loads
 * its own level anew each time. IslandProgress reuses this set-up for the island pieces, which
 * follow the count of completed normal levels.
 */
#include <gmock/gmock.h>

#include "ServicesFixture.h"
#include "model/records/Challenges.h"
#include "model/records/Designer.h"
#include "model/records/Rewards.h"
#include "services/levels/LevelEnd.h"
#include "services/levels/LevelStart.h"
#include "services/levels/RunningLevel.h"
#include "store/Connection.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;

class LevelEndTest : public ServicesFixture {
protected:
    LevelEndTest() { start(); }

    static GameState& state() { return *globals().currentGameState; }
    static LevelEnd& levelEnd() { return LevelEnd::instance(); }

    /// Starts a level of the current play mode and ends it; 0 seconds is a skip. Gives the answer, or 0 for none.
    int play(int levelNo, int seconds, int hints = 0) {
        // The level is loaded before the result is written, because both go into the same state. A
        // play of 30 s then has 30 / 5 = 6 moves and a score of SuperScore - 30; a skip has 0 for
        // time, moves and score.
        state().levelNo = levelNo;
        loadStoredLevel(state(), false);
        state().time = seconds;
        state().moves = seconds / 5;
        state().score = seconds == 0 ? 0 : Constants::SuperScore - seconds;
        state().hintUsed = hints;
        int answer = 0;
        // The callback writes to a local variable, so only an answer given before levelCompleted
        // returns is seen. Without one the result stays 0.
        ending =
            app().levelCompleted(state(), {*this, [&](int status, const std::any&) { answer = status; }}, seconds == 0);
        return answer;
    }

    int playNormal(int levelNo, int seconds) {
        state().gamePlayMode = GamePlayMode::NORMAL;
        return play(levelNo, seconds);
    }

    /// What the last `play` answered.
    LevelEnding ending;
};

TEST_F(LevelEndTest, ResultBecomesProgressAndTheNextLevelIsLoaded) {
    state().gamePlayMode = GamePlayMode::NORMAL;
    EXPECT_EQ(play(1, 30, 2), Constants::Success);

    EXPECT_EQ(state().levelDetail, database().GetLevelByNo(2)->levelDetail);
    ASSERT_TRUE(ending.next);
    EXPECT_EQ(ending.next->levelNo, 2);
    EXPECT_EQ(ending.next->gamePlayMode, GamePlayMode::NORMAL);
    EXPECT_EQ(database().GetLevelByNo(1)->hintUsed, 2);
    EXPECT_EQ(profile().normalGameLevelsCompleted, 1);
    EXPECT_EQ(profile().playTime, 30);
    // The 30 s play made 30 / 5 = 6 moves, and the profile counts them as lines.
    EXPECT_EQ(profile().linesCount, 6);
    EXPECT_EQ(globals().hintsStats.at(0).src, "NL");
    EXPECT_EQ(globals().hintsStats.at(0).qty, -2);

    // After the highest level there is nothing to load: the detail is left empty, no next level is
    // named, and the game counts as completed although the levels in between were not played.
    playNormal(Constants::MaxNormalGameLevelNo, 30);
    EXPECT_EQ(state().levelDetail, "");
    EXPECT_FALSE(ending.next);
    EXPECT_TRUE(app().isGameCompleted());
}

TEST_F(LevelEndTest, TheBookingTakesTheLevelPlayedAndLeavesTheRunningLevelAndTheSettingsAlone) {
    // This state belongs to the test and is filled by hand, so whatever the booking does to the
    // shared running level would show up in the checks below.
    GameState played;
    played.gamePlayMode = GamePlayMode::NORMAL;
    played.levelNo = 1;
    loadStoredLevel(played, false);
    played.time = 30;
    played.moves = 6;
    played.score = Constants::SuperScore - 30;
    // The running level is another one: only the level handed over is booked, and the running one stays as it is.
    RunningLevel::choose({.gamePlayMode = GamePlayMode::DAILY_CHALLENGE, .challengeId = "elsewhere"});
    // Read before the booking, so that the later checks can tell the two steps apart: book must
    // leave the count as it is, and announce adds 1.
    const int levelsSinceAd = prefs().getInt("levelSinceLastAd");

    const LevelEnd::Booking booking = levelEnd().book(played, played, false);

    ASSERT_TRUE(booking.ending.booked);
    EXPECT_EQ(database().GetLevelByNo(1)->status, GameLevelStatus::COMPLETED);
    EXPECT_EQ(profile().normalGameLevelsCompleted, 1);
    EXPECT_EQ(booking.answer, Constants::Success);
    ASSERT_TRUE(booking.ending.next);
    EXPECT_EQ(booking.ending.next->levelNo, 2);
    // The following state mixes two levels: it has the detail of level 2 but keeps the 30 s of
    // level 1.
    EXPECT_EQ(booking.following.levelDetail, database().GetLevelByNo(2)->levelDetail);
    EXPECT_EQ(booking.following.time, 30) << "the screens after the level show what it counted";
    EXPECT_EQ(state().gamePlayMode, GamePlayMode::DAILY_CHALLENGE);
    EXPECT_EQ(state().challengeId, "elsewhere");
    EXPECT_EQ(prefs().getInt("levelSinceLastAd"), levelsSinceAd);

    levelEnd().announce(booking, played, {});
    EXPECT_EQ(prefs().getInt("levelSinceLastAd"), levelsSinceAd + 1);
    EXPECT_EQ(state().challengeId, "elsewhere");
}

TEST_F(LevelEndTest, BestResultSurvivesASlowerReplayAndASkipInBothGroups) {
    struct Case {
        int seconds, best, isSynced;
    };
    // Each group replays a level of its own, 3 for group 0 and 4 for group 1, so the second round
    // also begins with a row that has no result from this test.
    for (const int group : {0, 1}) {
        globals().setGameLevelsABTest(group);
        const int levelNo = 3 + group;
        // The cases run in order against one row, so each depends on those before it. 45 s and the
        // skip leave the best at 30 s, a second 30 s equals it, and 25 s replaces it, giving 25 /
        // 5 = 5 moves. isSynced becomes -100 after a time at least as good as the best, an equal
        // one included, and 100 after a slower time or a skip.
        for (const Case& c : {Case{30, 30, -100}, {45, 30, 100}, {30, 30, -100}, {0, 30, 100}, {25, 25, -100}}) {
            SCOPED_TRACE(fmt::format("group {}, {} s", group, c.seconds));
            playNormal(levelNo, c.seconds);
            const GameLevel row = *database().GetLevelByNo(levelNo);
            EXPECT_EQ(row.time, c.best);
            EXPECT_EQ(row.moves, c.best / 5);
            EXPECT_EQ(row.score, Constants::SuperScore - c.best);
            EXPECT_EQ(row.isSynced, c.isSynced);
        }
    }
}

TEST_F(LevelEndTest, StageNeedsThirtyScoresAndMoreThanFortySeconds) {
    const auto lastOfStage = [this](int stage, int seconds) {
        // Gives the other 29 levels of the stage a score and a time directly, for stage 2 levels
        // 31 to 59, so that only level 60 has to be played. Their times are 1 s each, or 9 s each
        // when the last level is to be skipped.
        database().dbConn().execute("UPDATE GameLevel SET score = 1, time = ? WHERE levelNo BETWEEN ? AND ?",
                                    {seconds == 0 ? 9 : 1, stage * 30 - 29, stage * 30 - 1});
        playNormal(stage * 30, seconds);
        return database().GetStageByStageId(fmt::format("stage-{}", stage))->isCompleted;
    };
    // With 29 levels of 1 s, a last time of 11 s makes 40 s, which is not enough, and 12 s makes
    // 41 s, which is. The skipped case has 29 * 9 = 261 s, far above the limit, and fails because
    // the skip leaves the thirtieth level without a score.
    EXPECT_EQ(lastOfStage(1, 11), Status::NO);
    EXPECT_EQ(lastOfStage(2, 12), Status::YES);
    EXPECT_EQ(lastOfStage(3, 0), Status::NO);
}

TEST_F(LevelEndTest, OnlyNewMilestonesAreReported) {
    // Level 90 is skipped rather than won, and no Level_Pass line for it is expected below.
    playNormal(90, 0);
    for (const int levelNo : {100, 110, 150, 160, 500, 550, 700, 20}) {
        playNormal(levelNo, 30);
    }
    std::vector<int> reported;
    // Asks for every level that was ended, so a report for one that is no milestone, such as 110,
    // would appear in the list and fail the comparison.
    for (const int levelNo : {20, 90, 100, 110, 150, 160, 500, 550, 700}) {
        if (logged("analytics", fmt::format("Level_Pass_{}", levelNo)) > 0) {
            reported.push_back(levelNo);
        }
    }
    EXPECT_THAT(reported, ElementsAre(100, 150, 500, 700));

    // A replay of level 20. With it ten levels have ended, one of them by a skip, and the
    // attribution journal holds eight lines for them.
    playNormal(20, 30);
    EXPECT_EQ(logged("attribution", "af_level_achieved"), 8);
    EXPECT_EQ(logged("analytics", "level_up"), 17);
}

TEST_F(LevelEndTest, RaceHearsThisPlayAndKeepsWhatItPays) {
    std::vector<std::string> heard;
    // The handler pays 10 coins each time it is called, during the end itself. The final balance
    // shows that those payments are kept along with what the end books.
    levelEnd().onNormalLevelCompleted.connect(*this, [&](const LevelStats& result, bool skipped, bool isReplay) {
        heard.push_back(fmt::format("{} {} {}", result.time, skipped, isReplay));
        app().giveCurrency(10);
    });
    playNormal(1, 30);
    playNormal(1, 45);
    // The skip is paid for with its booking.
    app().giveCurrency(globals().levelSkipCost);
    playNormal(2, 0);
    EXPECT_THAT(heard, ElementsAre("30 false false", "45 false true", "0 true false"));
    // With no screen to pay them, each win's coins come with the next level's end.
    EXPECT_EQ(profile().coins, 130 + 2 * LevelEnd::LevelCoins);
}

// A write that the database refuses takes the whole end back, the profile and a skip's price too, whether it is
// refused before ColorRace has heard the end or after. ColorRace keeps what it heard, so it hears an end that had to
// be booked again only once.
TEST_F(LevelEndTest, ARefusedWriteTakesTheEndBackAndTheRaceHearsItsRetryOnce) {
    int heard = 0;
    levelEnd().onNormalLevelCompleted.connect(*this, [&](const LevelStats&, bool, bool) { ++heard; });
    state().gamePlayMode = GamePlayMode::NORMAL;
    struct Case {
        std::string refused;
        bool skip;
    };
    // Each case names the statement that a trigger will refuse. Only the first one ends its level
    // by a skip, so it also shows that the price of a skip is not lost.
    const Case cases[] = {{"INSERT ON UserProfile", true},
                          {"INSERT ON OwedCoins", false},
                          {fmt::format("UPDATE ON GameLevel WHEN NEW.status = {}", GameLevelStatus::COMPLETED), false}};
    // The cases take levels 1, 2 and 3 in turn. That lets levelNo serve as the expected number of
    // ends heard so far.
    for (int levelNo = 1; const auto& [refused, skip] : cases) {
        // Pays what the previous case's win still owes before the balance is noted. Otherwise
        // those coins would come with this level's end and the comparison with `coins` would be
        // off by LevelCoins.
        levelEnd().settleOwedCoins();
        app().giveCurrency(globals().levelSkipCost);
        const int coins = profile().coins;
        state().levelNo = levelNo;
        loadStoredLevel(state(), false);
        state().time = skip ? 0 : 30;
        // RAISE(ABORT) makes the chosen statement fail with an error for as long as the trigger
        // exists.
        database().dbConn().executeScript(
            fmt::format("CREATE TRIGGER refuse BEFORE {} BEGIN SELECT RAISE(ABORT, 'refused'); END", refused));
        // Two refused attempts in a row use the same state without reloading it. This works only
        // because a refused end also leaves the running level in place.
        for (const int attempt : {1, 2}) {
            EXPECT_FALSE(app().levelCompleted(state(), {}, skip).booked) << refused << attempt;
            EXPECT_EQ(state().levelNo, levelNo) << refused << attempt;
            EXPECT_NE(database().GetLevelByNo(levelNo)->status, GameLevelStatus::COMPLETED) << refused << attempt;
            EXPECT_EQ(profile().coins, coins) << refused << attempt;
        }
        // The trigger has to go before the attempt that should succeed, and also because the next
        // case creates one of the same name.
        database().dbConn().executeScript("DROP TRIGGER refuse");
        EXPECT_TRUE(app().levelCompleted(state(), {}, skip).booked) << refused;
        EXPECT_EQ(database().GetLevelByNo(levelNo)->status, GameLevelStatus::COMPLETED) << refused;
        // Read from the database and not from the profile in memory, to show that the new balance
        // was really saved.
        EXPECT_EQ(database().GetUserProfile()->coins, coins - (skip ? globals().levelSkipCost : 0)) << refused;
        // Three attempts were made on this level, and the handler has still been called only once
        // for it.
        EXPECT_EQ(heard, levelNo) << refused;
        ++levelNo;
    }
    playNormal(4, 30);
    EXPECT_EQ(heard, 4) << "the next end is heard";
}

TEST_F(LevelEndTest, TheCoinsTheScreensWillShowAreBookedWithTheResultAndPaidOnce) {
    // A source with no stored row counts as 0 coins, so paid and never owed look the same here.
    const auto owed = [](std::string_view source) { return database().owedCoins(source).value_or(OwedCoins{}).coins; };
    const int coins = profile().coins;
    playNormal(1, 30);
    EXPECT_EQ(owed(LevelEnd::LevelCoinsSource), LevelEnd::LevelCoins);
    // The win is booked as a debt only; the balance moves when the coins are collected.
    EXPECT_EQ(profile().coins, coins);
    // The second argument multiplies the debt, so one win pays 3 * LevelCoins. The collection also
    // clears it, and the next call gives 0.
    EXPECT_EQ(levelEnd().collectOwedCoins(LevelEnd::LevelCoinsSource, 3), 3 * LevelEnd::LevelCoins);
    EXPECT_EQ(levelEnd().collectOwedCoins(LevelEnd::LevelCoinsSource), 0);
    EXPECT_EQ(profile().coins, coins + 3 * LevelEnd::LevelCoins);

    // Noted before the skip's price is handed out, so an unchanged balance at the end means that
    // exactly this price was taken.
    const int beforeSkip = profile().coins;
    app().giveCurrency(globals().levelSkipCost);
    playNormal(2, 0);
    EXPECT_EQ(owed(LevelEnd::LevelCoinsSource), 0) << "a skip shows no coins";
    EXPECT_EQ(profile().coins, beforeSkip) << "and costs its price";

    // A stage's last level books the stage's reward as well; a game that ends before the screens pays both at its
    // next start.
    database().unlockLevels(29);
    // The level is ended directly and not through play. This local variable hides the fixture's
    // `ending`.
    const auto ending = [&] {
        state().levelNo = 30;
        loadStoredLevel(state(), false);
        return app().levelCompleted(state(), {}, false);
    }();
    // The amount is taken from the reward's `hints` field, and the checks compare it with coins.
    const int stage = app().getReward(RewardTypes::STAGE).value().hints;
    EXPECT_TRUE(ending.endsStage);
    EXPECT_EQ(ending.stageCoins, stage);
    EXPECT_EQ(owed(LevelEnd::StageCoinsSource), stage);
    // Starts a new process on the same data folder, which settles the open debts. The total is the
    // 3 * LevelCoins collected earlier, one more for level 30, and the stage's reward.
    start();
    EXPECT_EQ(profile().coins, coins + 4 * LevelEnd::LevelCoins + stage);
    EXPECT_TRUE(database().allOwedCoins().empty());
}

TEST_F(LevelEndTest, ChallengeCountsFirstCompletionsOnly) {
    const auto idOf = [](int levelNo) { return database().GetLevelByNo(levelNo)->id; };
    // The challenge lists the ids of levels 7 and 9, but its levels are played as numbers 1 and 2.
    database().SaveSingleDailyChallenge_Firestore(
        {.challengeId = "2020-01-01", .levels = fmt::format("{},{}", idOf(7), idOf(9))});
    state().gamePlayMode = GamePlayMode::DAILY_CHALLENGE;
    state().challengeId = "2020-01-01";

    EXPECT_EQ(play(1, 30), Constants::Success);
    // The replay is faster, yet the challenge keeps its first time. The replay of its last level
    // gets a different answer, because by then the whole challenge is finished.
    EXPECT_EQ(play(1, 10), LevelEnd::ChallengeLevelAlreadyFinished);
    EXPECT_EQ(profile().dailyChallengePlayed, 0);
    EXPECT_EQ(play(2, 20), Constants::Success);
    EXPECT_EQ(play(2, 5), LevelEnd::ChallengeAlreadyFinished);

    // The challenge's time is 30 + 20 = 50 s, from first completions only. The profile's play time
    // takes in the replays too: 30 + 10 + 20 + 5 = 65 s.
    EXPECT_EQ(database().GetDailyChallengeById_Firestore("2020-01-01")->time, 50);
    EXPECT_EQ(profile().dailyChallengePlayed, 1);
    EXPECT_EQ(profile().playTime, 65);
    EXPECT_EQ(logged("analytics", "DC_Play"), 2);
}

TEST_F(LevelEndTest, DesignedAndTournamentLevelsKeepTheFasterTime) {
    database().SaveDesignedLevel({._id = "a", .packId = "pack", .levelNo = 1});
    // The second level starts locked. Completing the first unlocks it in the linked list of the
    // running game, while its own time stays 0.
    database().SaveDesignedLevel({._id = "b", .packId = "pack", .levelNo = 2, .isLocked = Status::YES});
    database().SaveTournamentLevel({.id = 71, .tourId = 7, .levelNo = 1});
    state().packId = "pack";
    state().designedLevelLLNode = linkDesignedLevels(database().GetDesignedLevelByPackId("pack"));
    state().tourId = 7;
    for (const int mode : {GamePlayMode::FRIEND_DESIGNED_LEVELS, GamePlayMode::TOURNAMENT}) {
        state().gamePlayMode = mode;
        // 900 s is kept as the first time, 40 s beats it and 50 s does not, so both modes must end
        // with 40 s.
        for (const int seconds : {900, 40, 50}) {
            EXPECT_EQ(play(1, seconds), Constants::Success);
        }
    }
    EXPECT_EQ(database().GetDesignedLevelById("a")->time, 40);
    EXPECT_EQ(database().GetDesignedLevelById("b")->time, 0);
    EXPECT_EQ(state().designedLevelLLNode->next->value.isLocked, Status::NO);
    EXPECT_EQ(database().GetTournamentLastPlayedLevel(7)->time, 40);
}

TEST_F(LevelEndTest, PlayIsCountedEvenWithoutARowOrAnAnswer) {
    database().SaveSingleDailyChallenge_Firestore({.challengeId = "empty"});
    state().challengeId = "empty";
    int playTime = 0;
    // The pairs hold a play mode and the answer expected from it, where 0 means that the callback
    // was not called. The six plays of 10 s bring the play time to 60 s, whatever the answer was.
    for (const auto& [mode, answer] : {std::pair{200, 0}, {300, 100}, {400, 100}, {500, 0}, {600, 0}, {700, 100}}) {
        state().gamePlayMode = mode;
        EXPECT_EQ(play(1, 10), answer) << mode;
        EXPECT_EQ(profile().playTime, playTime += 10) << mode;
    }
    EXPECT_EQ(profile().dailyChallengePlayed, 0);
}

TEST_F(LevelEndTest, PraiseStopsAfterTenMinutes) {
    // Any message from the list will do at 600 s, the longest time that still gets one; a second
    // more gives none.
    EXPECT_THAT(globals().levelEndMsg, testing::Contains(app().getLevelEndMsg({.time = 600})));
    EXPECT_FALSE(app().getLevelEndMsg({.time = 601}));
}

class IslandProgress : public LevelEndTest {
protected:
    // Sets the count in memory only, so a test can jump to any level without playing up to it.
    static void reach(int levelsCompleted) { profile().normalGameLevelsCompleted = levelsCompleted; }
    /// As the island screens read it, once the level's end has copied it into the settings.
    static std::pair<int, int> stored() {
        // The copy has to come before the read. A result of -9 means that the key has not been
        // written yet.
        levelEnd().copyStoredCounts();
        return {prefs().getInt("CurrentIslandIndex", -9), prefs().getInt("CurrentPieceIndex", -9)};
    }
};

TEST_F(IslandProgress, StartIsFixedOnceAndLeavesRoomForEveryPiece) {
    // With 1234 levels completed the start is 1240, and island 3 opens 90 levels later, at 1330.
    // With 3900 completed the start is 3840, below the player's own count.
    for (const auto& [completed, startLevel] : {std::pair{0, 0}, {1234, 1240}, {1240, 1240}, {3900, 3840}}) {
        // A stored start is never replaced, so it is removed to let the next case fix a new one.
        // The second call below, made 50 levels further on, must leave the start unchanged for the
        // same reason.
        prefs().deleteKey("IslandGameStartedFromLevel");
        reach(completed);
        app().setByDefaultIslandUnlock();
        reach(completed + 50);
        app().setByDefaultIslandUnlock();
        EXPECT_EQ(app().GetIslandUnlockAtLevel(3), startLevel + 90);
    }
}

TEST_F(IslandProgress, EveryFifthLevelAddsAPiece) {
    struct Case {
        int completed, island, piece;
        bool isBoundary;
    };
    // An island takes 30 levels and has its pieces at every fifth. Level 29 has passed 5, 10, 15,
    // 20 and 25, so its last piece has index 4; level 30 opens island 1, which has no piece yet,
    // hence -1. The last island has index 19, so 600 adds piece 5 to it instead of opening
    // another, and 605 changes nothing. The order matters: the first two cases expect keys that
    // have not been written.
    for (const Case& c : {Case{0, -9, -9, true},
                          {4, -9, -9, false},
                          {5, 0, 0, false},
                          {29, 0, 4, false},
                          {30, 1, -1, true},
                          {595, 19, 4, false},
                          {600, 19, 5, true},
                          {605, 19, 5, true}}) {
        reach(c.completed);
        EXPECT_EQ(app().checkAndSetUnlockIsland(), c.isBoundary) << c.completed;
        EXPECT_EQ(stored(), std::pair(c.island, c.piece)) << c.completed;
    }
}

TEST_F(IslandProgress, OnlyTheNewestLevelEarnsAPieceAndOnlyTheLastPieceEndsTheGame) {
    reach(43);
    // 43 is the newest level but not a fifth one; 565 is a fifth one but no longer the newest once
    // 570 is reached.
    EXPECT_FALSE(app().CanUnlockIslandPiece(43));
    reach(570);
    EXPECT_FALSE(app().CanUnlockIslandPiece(565));
    app().checkAndSetUnlockIsland();
    for (int levelNo = 570; levelNo <= 605; levelNo += 5) {
        reach(levelNo);
        // Asked before checkAndSetUnlockIsland records this level. 600 still earns the final
        // piece, and 605 finds the islands complete.
        EXPECT_EQ(app().CanUnlockIslandPiece(levelNo), levelNo <= 600) << levelNo;
        app().checkAndSetUnlockIsland();
        levelEnd().copyStoredCounts();
    }
}

}  // namespace
}  // namespace pellow::test
