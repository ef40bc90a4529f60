/*
 * Tests how a week of daily challenges is fetched, stored, finished, uploaded and ranked. The
 * tests share a cloud simulated by local documents and a clock that starts on the Monday named
 * below. Finishing a day changes the device's database only; a later fetch carries the result to
 * the cloud. Asking for a day, a rank or a finish therefore makes sense only after a fetch has
 * stored the week.
 */
#include <nlohmann/json.hpp>

#include "model/Codes.h"
#include "platform/local/LocalDocumentStore.h"
#include "services/ServicesFixture.h"
#include "services/challenges/ChallengeManager.h"

namespace pellow::test {
namespace {

class DailyChallengeTest : public ServicesFixture {
protected:
    static constexpr auto Monday = "2026-03-02";

    int fetch() {
        // Stays 0 if the callback never comes. Capturing it by reference works because run
        // delivers the answer before this returns.
        int answer = 0;
        app().getDailyChallengesFromCloud_Firestore({*this, [&](int status, const auto&) { answer = status; }});
        run();
        return answer;
    }

    static void finish(const std::string& day, int seconds) {
        // Throws if the day is not stored, so fetch must come first.
        DailyChallengeDef challenge = database().GetDailyChallengeById_Firestore(day).value();
        challenge.status = DailyChallengeStatus::COMPLETE;
        challenge.time = seconds;
        database().UpdateDailyChallenge_Firestore(challenge);
    }

    // Writes another player's result straight to the cloud. The time is Json so that a test can
    // also send one of the wrong type.
    static void seed(const std::string& name, const Json& time, int hideMe = Status::NO) {
        local().localDocuments().write(
            "DailyChallengeStats", name,
            {{"challengeId", Monday}, {"firstName", name}, {"time", time}, {"hideMe", hideMe}});
    }

    /// -100 when there is none.
    int ownRank() {
        int rank = 0;
        app().getMyDailyChlngLeaderBoardRank_Firestore(
            {Monday}, {*this, [&](int status, const auto& row) { rank = row ? row->rank : status; }});
        run();
        return rank;
    }
};

TEST_F(DailyChallengeTest, EveryPlayerGetsTheSameThreeLevelsOfRisingDifficultyAlsoAtTheYearsEnd) {
    // 3 January 2027 is a Sunday, so its week begins in the old year, on 28 December 2026.
    clock_.advance(DateTime(2027, 1, 3, 12) - clock_.utcNow());
    start();
    ASSERT_EQ(fetch(), Status::YES);
    const auto week = app().getDailyChallengesFromLocal_Firestore();
    ASSERT_EQ(week.size(), 7);
    EXPECT_EQ(week.front().challengeId, "2026-12-28");
    for (const DailyChallengeDef& day : week) {
        const auto levels = database().GetDailyChallengeLevels(day.challengeId);
        ASSERT_EQ(levels.size(), 3);
        EXPECT_LT(levels[0].id, levels[1].id);
        EXPECT_LT(levels[1].id, levels[2].id);
    }
    // A second device has its own storage and must arrive at the same levels. The week above is a
    // copy and outlives the restart.
    start({}, "tablet");
    fetch();
    EXPECT_EQ(app().getDailyChallengesFromLocal_Firestore().back().levels, week.back().levels);
}

TEST_F(DailyChallengeTest, ADayFinishedOfflineIsUploadedBeforeTheNextWeekReplacesIt) {
    start();
    fetch();
    finish(Monday, 90);
    clock_.advance(24h * 7);
    EXPECT_EQ(fetch(), Status::YES);
    EXPECT_FALSE(database().GetDailyChallengeById_Firestore(Monday));
    // The document is named by day and player. The inner parentheses make a std::string first,
    // since two character pointers cannot be added.
    EXPECT_EQ(local().localDocuments().read("DailyChallengeStats", Monday + ("-" + profile().userId)).data->at("time"),
              90);
}

TEST_F(DailyChallengeTest, AWeekThatCannotBeReadLeavesTheStoredOne) {
    start();
    fetch();
    clock_.advance(24h * 7);
    // In turn: not a list, text without a list, a list cut short, a level that is no number, and a
    // date that is none. The stored week may be given up only once the new one has been read in
    // full.
    for (const Json& days : {Json(7), Json("null"), Json("[{"), Json(R"([{"dt":"2026-03-09","levels":"1,x,3"}])"),
                             Json(R"([{"dt":"soon","levels":"1,2,3"}])")}) {
        local().localDocuments().write("DailyChallenge", "w11", {{"dailyChlgsDef", days}});
        EXPECT_EQ(fetch(), Status::NO) << days;
        EXPECT_EQ(database().GetDailyChallengeLevels(Monday).size(), 3);
    }
}

TEST_F(DailyChallengeTest, TheRankCountsVisibleFasterPlayersAndTheFastestIsFirst) {
    start();
    EXPECT_EQ(ownRank(), Status::NO);
    fetch();
    seed("hidden", 10, Status::YES);
    seed("slow", 200);
    // The week is there now, but the player has not finished the day and so has no rank.
    EXPECT_EQ(ownRank(), Status::NO);
    finish(Monday, 90);
    // The hidden player's 10 seconds do not count and 200 is slower than 90, which leaves the
    // player first.
    EXPECT_EQ(ownRank(), 1);
    seed("quick", 30);
    seed("broken", 40.5);
    std::string names;
    app().getDailyChallengeLeaderBoard_Firestore({Monday}, {*this, [&](int, const auto& rows) {
                                                                for (const LeaderBoard& row : rows) {
                                                                    names += std::to_string(row.rank) + row.firstName;
                                                                }
                                                            }});
    run();
    // The row with 40.5 seconds is dropped, and the player's own 90, finished on the device only,
    // is not listed.
    EXPECT_EQ(names, "1quick2slow");
}

TEST_F(DailyChallengeTest, TheWeekWriterPutsASundayIntoItsOwnWeek) {
    // Moves to Sunday 8 March, which still belongs to the week of Monday the 2nd.
    clock_.advance(24h * 6);
    start();
    ChallengeManager::instance().testAddFeilds();
    fetch();
    EXPECT_EQ(database().GetDailyChallengeById_Firestore(Monday).value().levels, "3,4,5");
}

}  // namespace
}  // namespace pellow::test
