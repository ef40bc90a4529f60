/*
 * Checks that a stored race survives being written, read, damaged and resumed. The helpers take
 * one valid saved text, alter a single value at a time, and play each result through to a claim on
 * a reused rig. What matters is less which state a damaged text yields than that reading it does
 * not break the service and that a race pays at most once. Separate tests cover exact round trips,
 * texts that cannot be used, and the list of recent opponents.
 */
#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "colorrace/RaceTest.h"

namespace pellow::ColorRaceScenarioTests {
namespace {

class StoredState : public RaceTest {
protected:
    /// Calls `check` with the text damaged in each of its numbers and flags, in several ways.
    static void forEachMutation(const std::string& text, const std::function<void(const std::string&)>& check) {
        using Limits = std::numeric_limits<std::int64_t>;
        // Small values land near the target of 3 steps and on valid indices, while the extremes
        // provoke overflow in sums and conversions. 3e38 does not fit any integer type.
        const Json numbers = {0, -1, 3, 4, INT_MAX, INT_MIN, Limits::max(), Limits::min(), 3e38};
        const Json state = parseJson(text);
        // Flattening maps a JSON pointer path to each leaf, so nested values can be replaced
        // without knowing the layout. Empty lists and objects come out as null and are skipped
        // below.
        const Json leaves = state.flatten();
        for (const auto& [path, leaf] : leaves.items()) {
            // One entry of each list stands for the others.
            if (leaf.is_string() || leaf.is_null() || path.find_first_of("123456789") != std::string::npos) {
                continue;
            }
            // A flag has one other value, so it is simply inverted. Numbers go through the whole
            // list.
            for (const Json& value : leaf.is_boolean() ? Json::array({!leaf.get<bool>()}) : numbers) {
                SCOPED_TRACE(path + " = " + value.dump());
                // A fresh copy for each value keeps the damage to one place at a time, so a
                // failure can be traced to the path named above.
                Json damaged = state;
                damaged[Json::json_pointer(path)] = value;
                check(damaged.dump());
            }
        }
    }

    /// Starts from the text, reads everything that a screen would, and claims during the event and after it.
    static void resumeFrom(Rig& rig, const std::string& text) {
        const DateTime start = rig.clock->now;
        rig.storage->text = text;
        rig.ReloadService();
        rig->Refresh();
        rig->TimeRemaining();
        rig->DescribeOpponentSchedule();
        restoreWindow(rig);
        rig->ReportLevelCompleted(500, CompletionKind::Skipped, 1000, 0);
        rig->ReportLevelCompleted(501, CompletionKind::Normal, 1000, 0);
        rig->ClaimReward();
        // Nine days on, the event is over, and the second claim tries to collect again what the
        // first may already have paid.
        rig.clock->Advance(Days(9));
        rig->Refresh();
        rig->ClaimReward();
        // The rig is shared by all mutations, so the clock goes back to where it was. Otherwise
        // each later text would be resumed nine days further on.
        rig.clock->now = start;
    }
};

TEST_F(StoredState, ReadsBackToTheLastDigit) {
    Rig rig = uncappedRig();
    promote(rig, 1);
    // An uneven number of ticks reveals rounding: a time stored in coarser units would not read
    // back equal.
    rig.clock->Advance(TimeSpan(1'234'567));
    rig.PlayNextLevel(12'345);

    const auto read = ColorRaceState::FromJson(rig.storage->text);

    EXPECT_EQ(read.steps.at(0).completedUtcTicks, rig.clock->now.ticks());
    EXPECT_EQ(read.opponents, rig.state().opponents);
    EXPECT_EQ(read.ToJson(), rig.storage->text);
    EXPECT_THAT(rig.storage->text, testing::HasSubstr(R"("leaguesWon":[true,false,false])"));
    EXPECT_THAT(read.attemptId, testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST_F(StoredState, UnusableTextsGiveAFreshOneAndOldOnesAreCompleted) {
    const std::string stored = uncappedRig().storage->text;
    // Some of these are cut short, even by just the closing brace, and others are valid JSON with
    // unusable content. Each must read as the default state and not throw.
    for (const std::string& text : {stored.substr(0, stored.size() / 2),
                                    stored.substr(0, stored.size() - 1),
                                    {},
                                    {"[1]"},
                                    {R"({"schemaVersion":2,"phase":4})"},
                                    {R"({"phase":7})"},
                                    {R"({"schemaVersion":1})"}}) {
        EXPECT_EQ(ColorRaceState::FromJson(text).ToJson(), ColorRaceState{}.ToJson()) << text;
    }
    const auto old =
        ColorRaceState::FromJson(R"({"phase":5,"joinedUtcTicks":5,"cohortSeed":-12345,"startLevelId":117})");
    // An old text without an attempt id gets one built from its join ticks, seed and start level,
    // so reading it again gives the same id.
    EXPECT_EQ(old.attemptId, "legacy_5_-12345_117");
    EXPECT_TRUE(old.retryPending);
}

TEST_F(StoredState, ADamagedRaceRunsToItsEndAndPaysAtMostOnce) {
    for (const bool uncapped : {false, true}) {
        Rig rig = uncapped ? uncappedRig() : joinedRig(ports);
        rig.PlayNextLevel(1000);
        forEachMutation(rig.storage->text, [&](const std::string& text) {
            // The rig is reused, so grants from the previous mutation are removed first. The limit
            // of one then covers both claims that resumeFrom makes.
            rig.rewards->Granted.clear();
            resumeFrom(rig, text);
            EXPECT_LE(rig.rewards->Granted.size(), 1);
        });
    }
}

TEST_F(StoredState, DamageNeverPaysAClaimedRaceAgain) {
    Rig rig = joinedRig(ports);
    playLevels(rig, 3, 1000);
    ASSERT_EQ(rig->ClaimReward().coinsAwarded, 300);
    forEachMutation(rig.storage->text, [&](const std::string& text) {
        resumeFrom(rig, text);
        // The grants are deliberately not cleared here: the one entry is the claim made above, and
        // a further payout from any mutation would raise the count. A failed ASSERT leaves only
        // the lambda, so the remaining mutations still run.
        ASSERT_EQ(rig.rewards->Granted.size(), 1);
    });
}

TEST_F(StoredState, RemembersTheLatestRecordedOpponents) {
    ColorRaceState state{.recentOpponents = {"a", "b", "c"}};
    // "b" moves to the end, the entry that is no recording is skipped and "d" is added, giving a,
    // c, b, d. The limit of 3 then drops the oldest, "a".
    state.NoteOpponentsUsed(
        {{.sourceUserId = "b", .isRecording = true}, {}, {.sourceUserId = "d", .isRecording = true}}, 3);
    EXPECT_THAT(state.recentOpponents, testing::ElementsAre("c", "b", "d"));
}

}  // namespace
}  // namespace pellow::ColorRaceScenarioTests
