#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Numbers.h"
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
    EXPECT_EQ(local.toBinary(), std::numeric_limits<std::int64_t>::min() + 631139040000000000);
    EXPECT_EQ(DateTime::fromBinary(local.toBinary()), local);
    EXPECT_EQ(DateTime::fromBinaryText("631139040000000000"), DateTime(2001, 1, 1));
    EXPECT_FALSE(DateTime::fromBinaryText("2001-01-01 00:00:00"));
    EXPECT_FALSE(DateTime::fromBinaryText("4000000000000000000"));
}

TEST(DateTime, FollowsTheCalendar) {
    EXPECT_EQ(DateTime(2026, 3, 31, 8).addMonths(-1), DateTime(2026, 2, 28, 8));
    EXPECT_EQ(DateTime(2027, 1, 3).isoWeek(), 53);
    EXPECT_EQ(DateTime(2024, 12, 30).isoWeek(), 1);
    EXPECT_EQ(DateTime(2026, 3, 2, 0, 5).format("dddd d MMM yy, h:mm tt 'sharp'"), "Monday 2 Mar 26, 12:05 AM sharp");
    EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1).addDays(1e9), std::out_of_range);
}

TEST(DateTime, ReadsTheUsualFormsAndRefusesTheRest) {
    const DateTime expected(2026, 3, 2, 21, 4, 5);
    for (const char* text :
         {"2026-03-02 21:04:05", "2026-03-02T21:04:05Z", "2026-03-02T23:34:05.000+02:30", "3/2/2026 9:04:05 PM"}) {
        EXPECT_EQ(DateTime::parse(text), expected) << text;
    }
    for (const char* text : {"", "2026-02-30", "2001-01-0100:00:02", "2026-03-02 21:04:05 SSS", "2026-03-02T21:04+"}) {
        EXPECT_FALSE(DateTime::parse(text)) << text;
    }
    EXPECT_EQ(DateTime::parseExact("Mon, 02 Mar 2026 21:04:05 GMT", "ddd, dd MMM yyyy HH:mm:ss 'GMT'"), expected);
    EXPECT_FALSE(DateTime::parseExact("2026-3-2 21:04:05"));
}

TEST(Numbers, ParseStrictlyAndRoundHalvesToEven) {
    EXPECT_EQ(parseInt(" +70 "), 70);
    for (const char* text : {"", "70s", "7.5", "+-1", "2147483648"}) {
        EXPECT_FALSE(parseInt(text)) << text;
    }
    EXPECT_EQ(roundToInt(2.5), 2);
    EXPECT_EQ(roundToInt(3.5), 4);
    EXPECT_EQ(roundToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(numberText(5.0), "5");
    EXPECT_EQ(groupedText(-123456), "-123,456");
}

TEST(Strings, CountUtf16UnitsAndSurviveBadBytes) {
    EXPECT_EQ(utf16Length("aé😀"), 4);
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé✓😀")), "aé✓😀");
    EXPECT_EQ(decodeUtf8("\xC0\xAF-\xE2\x9C"), U"\uFFFD-\uFFFD");
    EXPECT_TRUE(dictionaryLess("a", "B"));
    EXPECT_EQ(urlEncode("a+b é"), "a%2Bb%20%C3%A9");
}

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
    const auto sample = fromJsonText<Sample>(R"({"Ticks":639000000000000001,"note":null,"groups":{"z":["1"],"a":[]}})");
    EXPECT_EQ(toJsonText(sample),
              R"({"ticks":639000000000000001,"count":7,"ratio":0.1,"note":null,"groups":{"z":[1],"a":[]}})");
}

TEST(Record, RefusesWhatDoesNotFit) {
    for (const std::string& text :
         std::vector<std::string>{"{", "[]", R"({"count":3000000000})", R"({"count":1.5})", R"({"groups":[]})",
                                  std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_THROW(fromJsonText<Sample>(text), JsonError) << text.substr(0, 30);
    }
}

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

TEST(Files, AnOutsideNameCannotLeaveItsFolder) {
    EXPECT_EQ(safeJoin("data", "a/./b.png"), Path("data/a/b.png"));
    for (const char* name : {"", ".", "./", "/etc/passwd", "../x", "a/../../x", "a\\b"}) {
        EXPECT_FALSE(safeJoin("data", name)) << name;
    }
}

TEST(Files, AFailedReplacementLeavesNothingBehind) {
    const test::TempDir dir;
    replaceFile(dir / "folder/file", "kept");
    EXPECT_THROW(replaceFile(dir / "folder", "lost"), std::runtime_error);
    EXPECT_EQ(readFile(dir / "folder/file"), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace pellow
