/*
 * Turns records as the cloud delivers them into the rows that the game keeps, and writes dates and
 * time spans in small fixed formats. The two row conversions throw JsonError on a date they cannot
 * read, so a caller gets a whole row or none.
 */
#include "model/DataTypeExtension.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "model/Codes.h"
#include "model/Utillites.h"

namespace pellow::DataTypeExtension {
namespace {

// An empty text counts as the default DateTime and still yields a number; only a text that is
// present but unreadable throws.
std::string dateNumber(const std::string& text) {
    const auto date = text.empty() ? DateTime() : DateTime::parse(text);
    if (!date) {
        throw JsonError("Not a date: " + text);
    }
    return std::to_string(date->toBinary());
}

// Parsing and writing again drops the layout, so "[1, 2]" becomes "[1,2]", while "[sale]" fails to
// parse and stays as it was.
std::string compactTag(const std::string& tag) {
    try {
        return Utillites::IsJson(tag) ? jsonText(parseJson(tag)) : tag;
    } catch (const JsonError&) {
        return tag;  // A plain text that happens to stand in brackets.
    }
}

}  // namespace

FeaturesConfig ToFeatureConfig(const FeaturesConfigJson& entry) {
    FeaturesConfig row = entry;
    row.dt = dateNumber(entry.dt);
    row.actDt = dateNumber(entry.actDt);
    // The pointers lead into `row`, so the tags are rewritten in place and `entry` keeps its own.
    for (std::string* tag : {&row.tag1, &row.tag2, &row.tag3, &row.tag4, &row.tag5}) {
        *tag = compactTag(*tag);
    }
    return row;
}

DailyChallengeDef ToDailyChallengeDef(const DailyChallenge_Firestore& day) {
    const auto date = DateTime::parseExact(day.dt, "yyyy-MM-dd");
    if (!date) {
        throw JsonError("Not a day: " + day.dt);
    }
    // The day's text doubles as the id, so "2024-09-07" is the challengeId and gives the dayOfWeek
    // "Saturday".
    return {.challengeId = day.dt,
            .levels = day.levels,
            .dayOfWeek = date->format("dddd"),
            .isSynced = Status::NO,
            .status = DailyChallengeStatus::PENDING,
            .isDel = Status::NO};
}

int ToIntDate(DateTime date) {
    // Year, month and day take separate decimal places, so the numbers sort in calendar order:
    // 20240000 + 900 + 7 = 20240907.
    return date.year() * 10'000 + date.month() * 100 + date.day();
}

std::string FormatTimer(TimeSpan span) {
    const SpanParts parts = split(span);
    if (parts.days >= 1) {
        return fmt::format("{}d {}h {}m", parts.days, parts.hours, parts.minutes);
    }
    // Below one day the hours stay even when zero: 59 seconds give "0h 0m 59s".
    return fmt::format("{}h {}m {}s", parts.hours, parts.minutes, parts.seconds);
}

platform::EventParameters ToFirebaseParameter(const platform::TextParameters& keyValues) {
    return {keyValues.begin(), keyValues.end()};
}

}  // namespace pellow::DataTypeExtension
