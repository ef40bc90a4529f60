/*
 * Checks the event calendar on two levels. The plain tests hand JSON texts, built by two small
 * helpers, straight to the reader and then to the selection by time and app version. The fixture
 * tests put the same kind of text where the game fetches it and look at the race after the next
 * start. The order of serving, starting and running frames therefore matters, since a served text
 * shows its effect only after a later start.
 */
#include <limits>

#include "base/Record.h"
#include "engine/scene/Engine.h"
#include "services/race/ColorRaceEventSchedule.h"
#include "services/race/RaceFixture.h"

namespace pellow::test {
namespace {

using namespace ColorRaceEventSchedule;

// The extra text is pasted behind the last member, so it has to begin with a comma. Days are
// padded to two digits: 1 and 8 give 2026-03-01 to 2026-03-08, a window of seven days.
std::string event(std::string_view id, int firstDay, int lastDay, std::string_view more = "") {
    return fmt::format(
        R"({{"eventId":"{}","startUtc":"2026-03-{:02}T00:00:00Z","endUtc":"2026-03-{:02}T00:00:00Z"{}}})", id, firstDay,
        lastDay, more);
}

// Here the extra text lands at the root, behind the events, and needs its leading comma too.
// Events are joined unchecked, which lets a case pass "null" as an event.
std::string calendar(const std::vector<std::string>& events, std::string_view more = "") {
    return fmt::format(R"({{"schemaVersion":2,"events":[{}]{}}})", join(events, ","), more);
}

TEST(RaceCalendar, NamesWhatIsWrongWithAText) {
    constexpr auto NoWindow = "Single-event payload requires a valid event window";
    constexpr auto NoEvents = "Version 2 requires events and no root eventId";
    constexpr auto BadEvent = "Invalid event or duplicate eventId";
    // Windows include their start but not their end: days 8 to 15 may follow days 1 to 8, in
    // either order of listing, while days 7 to 15 overlap them and days 8 to 8 are no window at
    // all. A blank text and a calendar without events give the same result as a sound single
    // event.
    const std::pair<std::string, std::string> cases[] = {
        {" ", ""},
        {event("a", 1, 8), ""},
        {calendar({}), ""},
        {calendar({event("b", 8, 15), event("a", 1, 8)}), ""},
        {"{", "Invalid JSON"},
        {"null", "Invalid JSON"},
        {"[]", "Invalid JSON"},
        {event("a", 1, 8, R"(,"schemaVersion":3)"), "Unsupported schemaVersion"},
        {event("a", 1, 8, R"(,"schemaVersion":-1)"), "Unsupported schemaVersion"},
        {"{}", NoWindow},
        {event(" ", 1, 8), NoWindow},
        {event("a", 8, 8), NoWindow},
        {replaceAll(event("a", 1, 8), "Z", ""), NoWindow},
        {replaceAll(event("a", 1, 8), "eventId", "EventID"), NoWindow},
        {event("a", 1, 8, R"(,"events":[{}])"), NoWindow},
        {R"({"schemaVersion":2})", NoEvents},
        {calendar({}, R"(,"eventId":"a")"), NoEvents},
        {calendar({"null"}), BadEvent},
        {calendar({event("a", 1, 8), event("a", 8, 15)}), BadEvent},
        {calendar({event("a", 1, 8, R"(,"minAppVersion":-1)")}), BadEvent},
        {calendar({event("b", 7, 15), event("a", 1, 8)}), "Overlapping event windows"},
    };
    for (const auto& [json, error] : cases) {
        EXPECT_EQ(TryRead(json).error, error) << json;
    }
    // An offset is taken off: 02:00 at +02:00 is midnight UTC.
    EXPECT_EQ(TryParseUtc("2026-03-01T02:00:00+02:00"), DateTime(2026, 3, 1));
    EXPECT_EQ(TryParseUtc("2026-03-01T00:00:00z"), DateTime(2026, 3, 1));
}

TEST(RaceCalendar, SelectsByTimeAndVersionAndTheSelectionReadsBackTheSame) {
    const std::string json =
        calendar({event("a", 1, 8, R"(,"tuning":{"entryCost":0})"), event("b", 8, 15, R"(,"minAppVersion":300)")},
                 R"(,"minAppVersion":200,"defaults":{"unlockLevel":3})");
    const Payload payload = TryRead(json).value;
    // The root's minimum of 200 applies to event a, which has none of its own, so 199 is too old.
    EXPECT_FALSE(Select(payload, DateTime(2026, 3, 2), 199));
    // Event a ends as day 8 begins, so this asks for b, whose own minimum of 300 overrides the
    // root's 200.
    EXPECT_FALSE(Select(payload, DateTime(2026, 3, 8), 299));
    EXPECT_EQ(Resolve(json, DateTime(2026, 3, 8)).eventId, "b");
    // Day 15 is the excluded end of b. Resolve then returns a payload that is not valid, where
    // Select returns none.
    EXPECT_FALSE(Resolve(json, DateTime(2026, 3, 15)).IsValid());

    // The selected event is written as a single-event payload, which must carry what it took from
    // the root: the minimum version of 200 and the defaults. Defaults stay beside the tuning and
    // are not merged into it, so the tuning's unlock level is still the -1 of an unset field.
    const std::string stored = toJsonText(Select(payload, DateTime(2026, 3, 2), 200).value());
    const ColorRaceRemotePayload read = TryRead(stored).value.value();
    EXPECT_EQ(toJsonText(read), stored);
    EXPECT_EQ(read.minAppVersion, 200);
    EXPECT_EQ(read.defaults->unlockLevel, 3);
    EXPECT_EQ(read.tuning->unlockLevel, -1);
}

TEST(RaceCalendar, TuningReadsItsFlagsAndLimits) {
    // This flag starts as false, so that finding it true shows that the tuning has set it.
    ColorRaceConfig config{.firstRetryRewardedVideo = false};
    const ColorRaceRemoteTuning tuning{.eventEnabled = 0,
                                       .uncappedRoles = std::vector<UncappedRoleTuning>(4),
                                       .entryCost = 0,
                                       .firstRetryRewardedVideo = 2,
                                       .freePurpleReplays = 2,
                                       .categorySize = 0};
    // Flags are numbers here, and the same 2 ends as true for one and false for the other. A cost
    // of 0 is a real value, but a category size of 0 is not taken over, nor are four blank roles.
    // The unlock level was not given and ends at 25.
    tuning.ApplyTo(config);
    EXPECT_FALSE(config.eventEnabled);
    EXPECT_TRUE(config.firstRetryRewardedVideo);
    EXPECT_FALSE(config.freePurpleReplays);
    EXPECT_EQ(config.entryCost, 0);
    EXPECT_EQ(config.categorySize, 500);
    EXPECT_EQ(config.unlockLevel, 25);
    EXPECT_TRUE(config.uncappedRoles[0].Valid());

    // The config is carried from round to round, so the limit of 10'000 shows the same whether a
    // larger cost is cut down or ignored.
    for (const auto& [cost, kept] :
         {std::pair{10'000, 10'000}, {10'001, 10'000}, {std::numeric_limits<int>::max(), 10'000}}) {
        ColorRaceRemoteTuning{.entryCost = cost}.ApplyTo(config);
        EXPECT_EQ(config.entryCost, kept) << cost;
    }
}

class RaceSchedule : public RaceFixture {
protected:
    void serve(const std::string& json) {
        replaceFile(folder_ / "cloud/remote/Android_ColorRace_Config_Live.json", json);
    }
};

TEST_F(RaceSchedule, TheLocalCalendarMovesOnEachMondayButWaitsForAnUnclaimedPrize) {
    startRace();
    EXPECT_EQ(race().EventId(), "race_2026-03-02");
    EXPECT_EQ(race().WindowEndUtc(), DateTime(2026, 3, 9));
    winLeague();

    // Eight days lead past the window's end on March 9, yet the won prize holds the old event in
    // place.
    sleep(8 * 24h);
    startRace();
    EXPECT_EQ(race().EventId(), "race_2026-03-02");
    const int coins = profile().coins;
    race().ClaimReward();
    // Read from the database again, so the 300 coins must have been stored and not only shown.
    EXPECT_EQ(database().GetUserProfile()->coins, coins + 300);

    // The move to the next Monday's event takes place while frames run, not within the claim.
    run(1.5s);
    EXPECT_EQ(race().EventId(), "race_2026-03-09");
    EXPECT_EQ(race().Phase(), ColorRacePhase::Available);
}

TEST_F(RaceSchedule, TheCacheOutlastsARefusedOrMissingAnswerButNotAnEmptyOne) {
    serve(calendar({event("a", 1, 8, R"(,"tuning":{"entryCost":7})")}, R"(,"defaults":{"entryCost":5})"));
    startRace();
    // The event's own tuning of 7 goes before the calendar's default of 5.
    EXPECT_EQ(race().Config().entryCost, 7);

    // This text has no valid window, so it is refused and the calendar fetched before stays in
    // use.
    serve("{}");
    startRace();
    EXPECT_TRUE(race().IsAvailable());
    startRace({"online=false"});
    EXPECT_TRUE(race().IsAvailable());

    serve("");
    startRace();
    // This answer does replace the calendar: the entry is hidden, the cost of 7 gives way to 500,
    // and the stored payload is gone.
    EXPECT_FALSE(race().EntryVisible());
    EXPECT_EQ(race().Config().entryCost, 500);
    EXPECT_FALSE(prefs().hasKey("ColorRacePayload_Android_ColorRace_Config_Live"));
}

TEST_F(RaceSchedule, ARunningRaceIsNotTakenAwayByANewCalendar) {
    startRace();
    race().TryJoinRun();
    solveLevel();
    // The new window covers the current day as well, so it is the joined run that keeps the old
    // event and its step.
    serve(event("other", 1, 8));
    startRace();
    EXPECT_EQ(race().EventId(), "race_2026-03-02");
    EXPECT_EQ(race().PlayerSteps(), 1);
}

TEST_F(RaceSchedule, AFailedFetchIsTriedAgainOnALaterResume) {
    startRace({"online=false"});
    local().set("online", "true");
    // The clock moves while the game is paused, so the time away is seen only on resuming.
    const auto resume = [this](Seconds away) {
        engine().setPaused(true);
        clock_.advance(away);
        engine().setPaused(false);
        run();
    };
    // Being online again is not enough. The resume after 30 seconds still finds no event, and the
    // one 31 seconds later does.
    resume(30s);
    EXPECT_FALSE(race().IsAvailable());
    resume(31s);
    EXPECT_TRUE(race().IsAvailable());
}

TEST_F(RaceSchedule, TheDebugCalendarOpensTheEventForAPlayerOutsideItsGroup) {
    startRace();
    globals().setColorRaceABTest(0);
    run(1.5s);
    EXPECT_FALSE(ColorRaceBootstrap::ShouldShowEntry());

    ColorRaceBootstrap::setUsingDebugConfig(true);
    // Takes up the debug calendar at once, without running frames. The player's group is still 0,
    // so the entry opens through the debug setting alone.
    ColorRaceBootstrap::RefreshEventWindow();
    EXPECT_EQ(race().EventId(), "cr_debug_2026-03-02");
    EXPECT_TRUE(ColorRaceBootstrap::ShouldShowEntry());
}

}  // namespace
}  // namespace pellow::test
