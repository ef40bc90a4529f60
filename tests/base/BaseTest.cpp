/*
 * Tests the base helpers: dates and clocks, numbers and texts, random values, shared libraries,
 * the log, records and JSON, signals and files. Some of them work on state that the whole process
 * shares. A local VirtualClock or Log serves the free functions called after it, such as
 * DateTime::now and logInfo, so it has to be declared before the code under test. Library tables
 * outlive the test that makes them, so their test uses types of its own and counts how often one
 * is constructed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Library.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Record.h"
#include "base/Signal.h"
#include "base/Strings.h"
#include "support/TempDir.h"

namespace pellow {
namespace {

TEST(DateTime, ALocalDateNumberIsNegativeAndHoldsUtcTicks) {
    VirtualClock clock(DateTime(2001, 1, 1), 5h);
    const DateTime local = DateTime::now();
    EXPECT_EQ(local.format(), "2001-01-01 05:00:00");
    // The lowest 64-bit value sets the sign bit that marks a local date. The ticks added to it are
    // those of midnight UTC, not of 05:00, so the number still names the same instant.
    EXPECT_EQ(local.toBinary(), std::numeric_limits<std::int64_t>::min() + 631139040000000000);
    EXPECT_EQ(DateTime::fromBinary(local.toBinary()), local);
    EXPECT_EQ(DateTime::fromBinaryText("631139040000000000"), DateTime(2001, 1, 1));
    EXPECT_FALSE(DateTime::fromBinaryText("2001-01-01 00:00:00"));
    // A well-formed number, but its ticks lie past the year 9999.
    EXPECT_FALSE(DateTime::fromBinaryText("4000000000000000000"));
}

TEST(DateTime, FollowsTheCalendar) {
    // February 2026 has no day 31, so the day is cut to 28 while the hour stays.
    EXPECT_EQ(DateTime(2026, 3, 31, 8).addMonths(-1), DateTime(2026, 2, 28, 8));
    // An ISO week belongs to the year of its Thursday. Sunday 3 January 2027 follows Thursday 31
    // December 2026 and is in week 53; Monday 30 December 2024 precedes Thursday 2 January 2025
    // and is in week 1.
    EXPECT_EQ(DateTime(2027, 1, 3).isoWeek(), 53);
    EXPECT_EQ(DateTime(2024, 12, 30).isoWeek(), 1);
    // Hour 0 is written as 12 AM, and quoted letters are copied rather than read as a pattern.
    EXPECT_EQ(DateTime(2026, 3, 2, 0, 5).format("dddd d MMM yy, h:mm tt 'sharp'"), "Monday 2 Mar 26, 12:05 AM sharp");
    EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1).addDays(1e9), std::out_of_range);
}

TEST(DateTime, ReadsTheUsualFormsAndRefusesTheRest) {
    const DateTime expected(2026, 3, 2, 21, 4, 5);
    // All four name the same instant: 23:34:05 at two and a half hours ahead of UTC is 21:04:05,
    // and the form with slashes puts the month first.
    for (const char* text :
         {"2026-03-02 21:04:05", "2026-03-02T21:04:05Z", "2026-03-02T23:34:05.000+02:30", "3/2/2026 9:04:05 PM"}) {
        EXPECT_EQ(DateTime::parse(text), expected) << text;
    }
    // Among these are a day that does not exist, a missing separator, trailing letters and an
    // offset without digits.
    for (const char* text : {"", "2026-02-30", "2001-01-0100:00:02", "2026-03-02 21:04:05 SSS", "2026-03-02T21:04+"}) {
        EXPECT_FALSE(DateTime::parse(text)) << text;
    }
    EXPECT_EQ(DateTime::parseExact("Mon, 02 Mar 2026 21:04:05 GMT", "ddd, dd MMM yyyy HH:mm:ss 'GMT'"), expected);
    // The default pattern insists on two digits for month and day.
    EXPECT_FALSE(DateTime::parseExact("2026-3-2 21:04:05"));
}

TEST(Numbers, ParseStrictlyAndRoundHalvesToEven) {
    EXPECT_EQ(parseInt(" +70 "), 70);
    // 2147483648 is one more than an int can hold, and 7.5 is refused rather than cut to 7.
    for (const char* text : {"", "70s", "7.5", "+-1", "2147483648"}) {
        EXPECT_FALSE(parseInt(text)) << text;
    }
    EXPECT_EQ(roundToInt(2.5), 2);
    EXPECT_EQ(roundToInt(3.5), 4);
    // Converting a double this large to int is undefined in C++, so the result has to be held at
    // the limit first.
    EXPECT_EQ(roundToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(numberText(5.0), "5");
    EXPECT_EQ(groupedText(-123456), "-123,456");
}

TEST(Numbers, ReadAndWriteBooleansAndDecimals) {
    EXPECT_EQ(parseBool(" TRUE "), true);
    EXPECT_EQ(parseBool("False"), false);
    for (const char* text : {"", "1", "yes", "truth"}) {
        EXPECT_FALSE(parseBool(text)) << text;
    }
    EXPECT_EQ(boolText(true), "True");
    EXPECT_EQ(boolText(false), "False");
    EXPECT_EQ(parseDouble("-0.25"), -0.25);
    EXPECT_FALSE(parseDouble("0.25x"));
    // 0.125 is exact in binary and thus a true tie between 0.12 and 0.13; the even digit wins.
    EXPECT_EQ(roundTo(0.125, 2), 0.12);
    EXPECT_EQ(numberText(12.5), "12.5");
}

TEST(Time, SplitsSpansAsACountdownShowsThem) {
    const TimeSpan span = 26h + 3min + 4s + 5ms;
    const SpanParts parts = split(span);
    EXPECT_EQ(std::vector({parts.days, parts.hours, parts.minutes, parts.seconds, parts.milliseconds}),
              std::vector({1, 2, 3, 4, 5}));
    // The sign goes to each part, so a negative span mirrors the positive one instead of borrowing
    // from the days.
    const SpanParts negative = split(-span);
    EXPECT_EQ(std::vector({negative.days, negative.hours, negative.minutes, negative.seconds, negative.milliseconds}),
              std::vector({-1, -2, -3, -4, -5}));
    EXPECT_DOUBLE_EQ(totalHours(90min), 1.5);
    // A tick is 100 nanoseconds. The double nearest to 0.7 lies just below it, so cutting instead
    // of rounding could lose a tick.
    EXPECT_EQ(toTimeSpan(0.7s).count(), 7'000'000);
    EXPECT_THROW(toTimeSpan(Seconds(std::nan(""))), std::out_of_range);
}

// Real time moves on by 90 seconds, then the device date jumps by a day. Only utcNow and the local
// time built on it follow the jump; trueUtcNow and both running clocks show the 90 seconds alone.
TEST(Clock, AChangedDeviceDateMovesNeitherTheMonotonicNorTheBootClock) {
    VirtualClock clock(DateTime(2026, 3, 2, 9), 2h);
    const Seconds boot = clock.sinceBoot();
    clock.advance(90s);
    clock.shiftDeviceDate(TimeSpan(24h));
    EXPECT_EQ(clock.utcNow(), DateTime(2026, 3, 3, 9, 1, 30));
    EXPECT_EQ(clock.trueUtcNow(), DateTime(2026, 3, 2, 9, 1, 30));
    EXPECT_EQ(clock.monotonic(), 90s);
    EXPECT_DOUBLE_EQ((clock.sinceBoot() - boot).count(), 90);
    // 09:01:30 with the zone's two hours added.
    EXPECT_EQ(DateTime::now().hour(), 11);
}

TEST(Random, TheSameSeedGivesTheSameGameAndRangesStayInside) {
    Random first(42);
    Random second(42);
    std::vector<int> rolls;
    for (int i = 0; i < 1000; ++i) {
        // The upper bound is left out, so the rolls run from -3 to 3, the seven values counted
        // after the loop.
        const int roll = first.range(-3, 4);
        EXPECT_EQ(roll, second.range(-3, 4));
        EXPECT_TRUE(roll >= -3 && roll < 4) << roll;
        rolls.push_back(roll);
        const double unit = first.unit();
        EXPECT_TRUE(unit >= 0 && unit < 1) << unit;
        // Both generators must draw the same kinds of values in the same order, or their rolls
        // would part after the first round.
        second.unit();
    }
    EXPECT_EQ(std::set(rolls.begin(), rolls.end()).size(), 7);
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(first.range(5, 5), 5);
    EXPECT_EQ(first.range(5, 2), 5);
    EXPECT_NE(Random(1).next(), Random(2).next());

    std::vector<int> cards{1, 2, 3, 4, 5, 6, 7, 8};
    first.shuffle(cards);
    // The seed fixes the shuffle, so this does not fail now and then for the one order in 40320
    // that changes nothing. Sorting afterwards shows that no card was lost or doubled.
    EXPECT_NE(cards, std::vector({1, 2, 3, 4, 5, 6, 7, 8}));
    std::sort(cards.begin(), cards.end());
    EXPECT_EQ(cards, std::vector({1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(Random, GuidsAreVersionFourInTheLowerCaseForm) {
    Random random(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string guid = random.guid();
        // Stops the test on a wrong length, since fixed positions are read below.
        ASSERT_EQ(guid.size(), 36);
        for (std::size_t at = 0; at < guid.size(); ++at) {
            const bool dash = at == 8 || at == 13 || at == 18 || at == 23;
            EXPECT_TRUE(dash ? guid[at] == '-' : std::isxdigit(guid[at]) && !std::isupper(guid[at])) << guid;
        }
        EXPECT_EQ(guid[14], '4') << guid;
        // The variant bits 10 at the top of this digit leave only 8, 9, a and b.
        EXPECT_NE(std::string_view("89ab").find(guid[19]), std::string_view::npos) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 200);
}

// Needs a system whose C library is libc.so.6, as on Linux with glibc.
TEST(Library, FindsWhatItHasAndSaysWhatIsMissing) {
    Library system("libc.so.6");
    std::size_t (*length)(const char*) = nullptr;
    // An assertion, because the pointer is called next and would be null after a failure.
    ASSERT_TRUE(system.find("strlen", length)) << system.error();
    EXPECT_EQ(length("pellow"), 6);
    EXPECT_TRUE(system.error().empty());
    void (*missing)() = nullptr;
    EXPECT_FALSE(system.find("pellow_no_such_function", missing));
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(system.error().find("pellow_no_such_function"), std::string::npos) << system.error();

    Library absent("libpellow-absent.so.1");
    EXPECT_FALSE(absent.find("strlen", length));
    EXPECT_NE(absent.error().find("libpellow-absent.so.1"), std::string::npos) << absent.error();
}

TEST(Library, FillsAListUpToTheFirstMissingFunction) {
    std::size_t (*length)(const char*) = nullptr;
    int (*compare)(const char*, const char*) = nullptr;
    EXPECT_EQ(openLibrary("libc.so.6", {{"strlen", length}, {"strcmp", compare}}), "");
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare("pellow", "pellow"), 0);

    void (*missing)() = nullptr;
    // The first call filled both pointers; without the reset, the checks below could not tell what
    // the second call did.
    length = nullptr;
    compare = nullptr;
    // Filling stops at the missing name: strlen before it is set, while strcmp after it stays null
    // although the library has it. The error text, not a single pointer, tells whether a list is
    // complete.
    const std::string error =
        openLibrary("libc.so.6", {{"strlen", length}, {"pellow_no_such_function", missing}, {"strcmp", compare}});
    EXPECT_NE(error.find("pellow_no_such_function"), std::string::npos) << error;
    EXPECT_NE(length, nullptr);
    EXPECT_EQ(compare, nullptr);
    EXPECT_NE(openLibrary("libpellow-absent.so.1", {{"strlen", length}}).find("libpellow-absent.so.1"),
              std::string::npos);
}

// Counts constructions, to show that a table is kept even when its library could not be opened.
int tablesMade = 0;

// The pointer must be declared before error. Members are initialised in that order, and the
// initialiser of error fills the pointer; the other way round, the pointer's own nullptr would
// wipe out what was found.
struct AbsentTable {
    void (*function)() = nullptr;
    std::string error = openLibrary("libpellow-absent.so.1", {{"pellow_function", function}});
    AbsentTable() { ++tablesMade; }
};

// The usable counterpart. Here the order of the members shows: with length declared last, it would
// be null again when the test calls it.
struct SystemTable {
    std::size_t (*length)(const char*) = nullptr;
    std::string error = openLibrary("libc.so.6", {{"strlen", length}});
};

TEST(Library, ATableIsMadeOnceAndAnUnusableOneThrowsEachTimeNamingTheLibrary) {
    // The second round throws again from the stored error, without constructing a second table.
    for (int call = 0; call < 2; ++call) {
        try {
            usableLibraryTable<AbsentTable>("Nothing works without the absent library: ");
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("Nothing works without the absent library: "));
            EXPECT_NE(std::string_view(error.what()).find("libpellow-absent.so.1"), std::string::npos);
        }
    }
    EXPECT_EQ(tablesMade, 1);
    // libraryTable hands out the unusable table without throwing, so its caller has to look at
    // error.
    EXPECT_FALSE(libraryTable<AbsentTable>().error.empty());
    EXPECT_EQ(tablesMade, 1);

    const SystemTable& system = usableLibraryTable<SystemTable>("unused");
    // Both functions share one table per type.
    EXPECT_EQ(&system, &libraryTable<SystemTable>());
    EXPECT_EQ(system.length("pellow"), 6);
}

TEST(Log, TellsListenersTheLevelAndKeepsQuietWhenSwitchedOff) {
    Log log;
    log.setEcho(false);
    Owner listener;
    std::vector<std::string> heard;
    log.onMessage.connect(listener, [&](LogLevel level, const std::string& line) {
        heard.push_back(fmt::format("{} {}", static_cast<int>(level), line));
        // Logged from inside the listener and absent from the expected lines: such a message is
        // not passed back to the listener, which would otherwise call itself without end.
        logInfo("echoed");
    });
    logInfo("one {}", 1);
    logWarning("two");
    logError("three");
    log.setEnabled(false);
    logError("hidden");
    log.setForced(true);
    logInfo("forced");
    log.setForced(false);
    // The log is still switched off, yet an escaped exception reaches the listeners, with level 3,
    // and is counted.
    guarded("a test", [] { throw std::runtime_error("escaped"); });
    EXPECT_EQ(heard,
              std::vector<std::string>({"0 one 1", "1 two", "2 three", "0 forced", "3 Exception in a test: escaped"}));
    EXPECT_EQ(log.escapedExceptions(), 1);
}

TEST(Strings, CountUtf16UnitsAndSurviveBadBytes) {
    // One unit each for the letter and the é, and a surrogate pair for the emoji.
    EXPECT_EQ(utf16Length("aé😀"), 4);
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé✓😀")), "aé✓😀");
    // C0 AF is an overlong form of the slash, and E2 9C is a three-byte character cut short. Each
    // pair gives one replacement character, and the hyphen between them survives.
    EXPECT_EQ(decodeUtf8("\xC0\xAF-\xE2\x9C"), U"\uFFFD-\uFFFD");
    EXPECT_TRUE(dictionaryLess("a", "B"));
    // The space becomes %20 and the plus sign is escaped, so the two cannot be confused; é is
    // escaped as its two UTF-8 bytes.
    EXPECT_EQ(urlEncode("a+b é"), "a%2Bb%20%C3%A9");
}

// Its initial values differ from zero where a test must see that a missing name leaves them alone.
struct Sample {
    std::int64_t ticks = 0;
    int count = 7;
    float ratio = 0.1f;
    NullableText note = "old";
    NamedValues<std::vector<int>> groups;

    void fields(Fields& field) {
        field("ticks", ticks);
        field("count", count);
        field("ratio", ratio);
        field("note", note);
        field("groups", groups);
    }
};

TEST(Record, KeepsOrderLargeIntegersAndDefaults) {
    // The name Ticks matches despite its capital, and its value is beyond what a double holds
    // exactly, so a detour through one would change the last digit. The text "1" fits a list of
    // integers.
    const auto sample = fromJsonText<Sample>(R"({"Ticks":639000000000000001,"note":null,"groups":{"z":["1"],"a":[]}})");
    // count and ratio were missing and keep their initial values, null replaces the old note, and
    // z stays before a.
    EXPECT_EQ(toJsonText(sample),
              R"({"ticks":639000000000000001,"count":7,"ratio":0.1,"note":null,"groups":{"z":[1],"a":[]}})");
}

TEST(Record, RefusesWhatDoesNotFit) {
    // Numbers that an int cannot hold are refused, not wrapped or cut. The 100,000 nested brackets
    // must end in a JsonError too, instead of using up the stack.
    for (const std::string& text :
         std::vector<std::string>{"{", "[]", R"({"count":3000000000})", R"({"count":1.5})", R"({"groups":[]})",
                                  std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_THROW(fromJsonText<Sample>(text), JsonError) << text.substr(0, 30);
    }
}

TEST(Json, ObjectsKeepTheirOrderAndARepeatedNameItsFirstPlaceWithItsLastValue) {
    // Either side of the size from which names are indexed.
    for (const int size : {3, 40}) {
        std::string text = "{";
        std::vector<std::pair<std::string, Json>> members;
        for (int i = size; i > 0; --i) {
            text += fmt::format(R"("k{}":{},)", i, i);
            members.emplace_back(fmt::format("k{}", i), i);
        }
        text += R"("k2":{"k1":[true]},"k9":null})";
        members.emplace_back("k2", Json::object({{"k1", {true}}}));
        members.emplace_back("k9", nullptr);

        const Json parsed = parseJson(text);
        const Json built = jsonObject(members);
        // Comparing the texts checks the order of the members as well as their values.
        EXPECT_EQ(jsonText(parsed), jsonText(built)) << size;
        // With 3 names, k2 is a repeat and k9 is new, which makes 4. With 40, both are repeats and
        // the count stays 40.
        EXPECT_EQ(std::ssize(parsed), size < 9 ? size + 1 : size) << size;
        EXPECT_EQ(parsed.begin().key(), fmt::format("k{}", size));
        EXPECT_EQ(parsed.at("k2"), Json::object({{"k1", {true}}})) << size;
    }
}

TEST(Json, RefusesTextsPastItsLimitsAndSaysWhereTheSyntaxFails) {
    // Containers count as values: the object, its list, 1, 2 and "x" make exactly five. In the
    // refused texts below, the first two hold six values, and the last holds two but is longer
    // than 30 bytes.
    const JsonLimits limits{.bytes = 30, .values = 5};
    EXPECT_NO_THROW(parseJson(R"({"a":[1,2],"b":"x"})", limits));
    EXPECT_NO_THROW(parseJson(R"([1,2,3,4])", limits));
    for (const char* text : {R"({"a":[1,2],"b":"x","c":0})", "[1,2,3,4,5]", R"(["                              "])"}) {
        EXPECT_THROW(parseJson(text, limits), JsonError) << text;
    }
    // Offsets count from 0: the stray brace is byte 6, and a text that ends too early reports its
    // length.
    for (const auto& [text, byte] : {std::pair{"{\n\"a\":}", 6}, {"[1, 2", 5}, {"", 0}}) {
        try {
            parseJson(text);
            ADD_FAILURE() << text;
        } catch (const JsonSyntaxError& error) {
            EXPECT_EQ(error.byte, byte) << text;
        }
    }
}

// The first listener destroys the owner of the second and then throws. The second is skipped, the
// third still runs, and the exception is counted in the log instead of leaving emit.
TEST(Signal, SkipsDeadOwnersAndOutlivesAThrowingListener) {
    Log log;
    log.setEcho(false);
    Signal<> signal;
    Owner first;
    auto second = std::make_unique<Owner>();
    std::string calls;
    signal.connect(first, [&] {
        second.reset();
        throw std::runtime_error("broken");
    });
    signal.connect(*second, [&] { calls += "dead"; });
    signal.connect(first, [&] { calls += "last"; });
    signal.emit();
    EXPECT_EQ(calls, "last");
    EXPECT_EQ(log.escapedExceptions(), 1);
}

TEST(Signal, ListenersAddedOrRemovedWhileRaisedCountFromTheNextTime) {
    Signal<int> signal;
    Owner request;
    auto screen = std::make_unique<Owner>();
    const Weak<Owner> weak = *screen;
    std::string calls;
    signal.connect(request, [&](int value) {
        calls += fmt::format("request{} ", value);
        signal.connect(request, [&](int later) { calls += fmt::format("added{} ", later); });
        signal.disconnect(*screen);
    });
    signal.connect(*screen, [&](int value) { calls += fmt::format("screen{} ", value); });
    signal.emit(1);
    // The round keeps to the listeners it started with: the one just added is silent, and the one
    // just disconnected is still called. Only the death of an owner takes effect at once.
    EXPECT_EQ(calls, "request1 screen1 ");

    calls.clear();
    // Renewing drops both listeners of request although the owner lives on. The callback tied to
    // it afterwards works, as an answer to a new request must.
    request.renew();
    const Callback<int> answer(request, [&](int value) { calls += fmt::format("answer{} ", value); });
    signal.emit(2);
    answer(3);
    screen.reset();
    EXPECT_EQ(calls, "answer3 ");
    EXPECT_FALSE(signal.hasListeners());
    EXPECT_FALSE(weak);
    EXPECT_EQ(weak.get(), nullptr);
}

TEST(Files, AnOutsideNameCannotLeaveItsFolder) {
    EXPECT_EQ(safeJoin("data", "a/./b.png"), Path("data/a/b.png"));
    // The first three name the folder itself, and a/../../x climbs out only after going down. The
    // backslash is refused because it separates folders on Windows.
    for (const char* name : {"", ".", "./", "/etc/passwd", "../x", "a/../../x", "a\\b"}) {
        EXPECT_FALSE(safeJoin("data", name)) << name;
    }
}

TEST(Files, AFailedReplacementLeavesNothingBehind) {
    const test::TempDir dir;
    replaceFile(dir / "folder/file", "kept");
    // The target is a folder with a file in it, which a file cannot replace.
    EXPECT_THROW(replaceFile(dir / "folder", "lost"), std::runtime_error);
    EXPECT_EQ(readFile(dir / "folder/file"), "kept");
    // Only the folder is left; a temporary file forgotten beside it would make two entries.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace pellow
