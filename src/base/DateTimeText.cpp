/*
 * Turns dates into text and back with one shared language of field letters, literal characters and
 * quoted text. nextToken cuts a format into tokens from the front; fieldText writes one token's
 * value, while a DateReader matches tokens against the front of its text and gathers the fields.
 * Fields that a format leaves out keep the reader's defaults, midnight on 1 January of year 1. The
 * gathered fields become a date only in result(), after the reads are done.
 */
#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "base/DateTime.h"
#include "base/Strings.h"

namespace pellow {
namespace {

constexpr std::array<std::string_view, 12> MonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
// The order must match the numbers behind dayOfWeek(), which index this array directly, so Sunday
// stands at 0.
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::size_t FractionDigits = 7;

/// One element of a format: a run of one field letter, or text that stands for itself.
struct Token {
    char field = 0;
    std::string_view text;
};

// Cuts the first token off `format`, which must not be empty. The token's text is a view into the
// same characters, so these must outlive it.
Token nextToken(std::string_view& format) {
    const char first = format.front();
    Token token{0, format.substr(0, 1)};
    std::size_t length = 1;
    if (first == '\'') {
        // The quotes are left out of the text but count towards the length: 'at' gives two
        // characters and removes four. Without a closing quote, the rest of the format is taken.
        token.text = format.substr(1, format.find('\'', 1) - 1);
        length = std::min(token.text.size() + 2, format.size());
    } else if (std::string_view("yMdHhmsft").find(first) != std::string_view::npos) {
        // The whole run of a letter becomes one token, so "yyyy-M" gives "yyyy", "-" and "M"; the
        // length of the run later serves as the width.
        token = {first, format.substr(0, format.find_first_not_of(first))};
        length = token.text.size();
    }
    format.remove_prefix(length);
    return token;
}

std::string fieldText(const DateTime& date, const Token& token) {
    const std::size_t width = token.text.size();
    const auto number = [&](int value) { return fmt::format("{:0{}}", value, width); };
    const auto name = [&](std::string_view full) { return std::string(width == 3 ? full.substr(0, 3) : full); };
    switch (token.field) {
        case 'y':
            return number(width <= 2 ? date.year() % 100 : date.year());
        case 'M':
            return width <= 2 ? number(date.month()) : name(MonthNames[date.month() - 1]);
        case 'd':
            return width <= 2 ? number(date.day()) : name(DayNames[static_cast<int>(date.dayOfWeek())]);
        case 'H':
            return number(date.hour());
        case 'h':
            // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
            return number((date.hour() + 11) % 12 + 1);
        case 'm':
            return number(date.minute());
        case 's':
            return number(date.second());
        case 'f':
            // Padding to seven digits before cutting keeps leading zeros: 50,000 ticks become
            // "0050000" and then "005" for "fff". Further digits are dropped, not rounded.
            return fmt::format("{:07}", date.ticks() % TicksPerSecond).substr(0, width);
        case 't':
            return date.hour() < 12 ? "AM" : "PM";
        default:
            return std::string(token.text);
    }
}

/// Takes the parts of a date off the front of a text. Each step tells whether its part was there.
class DateReader {
public:
    explicit DateReader(std::string_view text) : rest_(text) {}

    bool atEnd() const { return rest_.empty(); }

    bool read(std::string_view format) {
        // The copy holds the position and the fields read so far, so a format that fails halfway
        // leaves no trace and parse can try another on the same reader.
        const DateReader before = *this;
        while (!format.empty()) {
            if (!readToken(nextToken(format))) {
                *this = before;
                return false;
            }
        }
        return true;
    }

    bool readFraction(std::size_t least, std::size_t most) {
        const std::size_t length = digitsAhead(most);
        std::string digits(rest_.substr(0, length));
        // Filling up or cutting to seven digits makes the number a count of ticks: "5" becomes
        // 5000000, and an eighth digit is dropped. Seven digits also fit an int.
        digits.resize(FractionDigits, '0');
        fraction_ = TimeSpan(std::stoi(digits));
        rest_.remove_prefix(length);
        return length >= least;
    }

    bool readZone() {
        // Noted before the sign is taken off the text.
        const bool behind = rest_.starts_with('-');
        int hours = 0;
        int minutes = 0;
        if (!read("Z")) {
            if (!(read("+") || read("-")) || !readNumber(hours, 2, 2)) {
                return false;
            }
            // The colon and the minutes may both be absent, so "+05:30", "+0530" and "+05" are
            // accepted.
            read(":");
            readNumber(minutes, 2, 2);
        }
        zone_ = (std::chrono::hours(hours) + std::chrono::minutes(minutes)) * (behind ? -1 : 1);
        return true;
    }

    std::optional<DateTime> result() const {
        try {
            const DateTime date = DateTime(year_, month_, day_, hour_, minute_, second_) + fraction_;
            // Subtracting the offset leads to UTC: 10:00 at +02:00 becomes 08:00.
            return zone_ ? (date - *zone_).withKind(DateKind::Utc) : date;
        } catch (const std::out_of_range&) {
            return std::nullopt;
        }
    }

private:
    std::size_t digitsAhead(std::size_t most) const {
        return std::min({rest_.find_first_not_of("0123456789"), rest_.size(), most});
    }

    bool readNumber(int& value, std::size_t least, std::size_t most) {
        const std::size_t length = digitsAhead(most);
        if (length < least) {
            return false;
        }
        value = std::stoi(std::string(rest_.substr(0, length)));
        rest_.remove_prefix(length);
        return true;
    }

    bool readText(std::string_view text) {
        const bool found = equalsIgnoreCase(rest_.substr(0, text.size()), text);
        rest_.remove_prefix(found ? text.size() : 0);
        return found;
    }

    /// The 1-based position of the name that comes next, or 0.
    template <std::size_t Count>
    int readName(const std::array<std::string_view, Count>& names, std::size_t width) {
        for (std::size_t i = 0; i < Count; ++i) {
            if (readText(width == 3 ? names[i].substr(0, 3) : names[i])) {
                return static_cast<int>(i) + 1;
            }
        }
        return 0;
    }

    bool readToken(const Token& token) {
        const std::size_t width = token.text.size();
        switch (token.field) {
            case 'y':
                if (!readNumber(year_, width, width <= 2 ? 2 : 4)) {
                    return false;
                }
                // Short years count from 2000, so "24" becomes 2024 and "99" becomes 2099.
                year_ += width <= 2 ? 2000 : 0;
                return true;
            case 'M':
                return width <= 2 ? readNumber(month_, width, 2) : (month_ = readName(MonthNames, width)) > 0;
            case 'd':
                return width <= 2 ? readNumber(day_, width, 2) : readName(DayNames, width) > 0;
            case 'H':
            case 'h':
                return readNumber(hour_, width, 2);
            case 'm':
                return readNumber(minute_, width, 2);
            case 's':
                return readNumber(second_, width, 2);
            case 'f':
                return readFraction(width, width);
            case 't': {
                const bool afternoon = readText("PM");
                // Works on the hour already read, so the hour must come before this field. 12 AM
                // gives 12 % 12 = 0, and 12 PM gives 0 + 12 = 12.
                hour_ = hour_ % 12 + (afternoon ? 12 : 0);
                return afternoon || readText("AM");
            }
            default:
                return readText(token.text);
        }
    }

    std::string_view rest_;
    int year_ = 1;
    int month_ = 1;
    int day_ = 1;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
    TimeSpan fraction_{};
    std::optional<TimeSpan> zone_;
};

}  // namespace

std::string DateTime::format(std::string_view format) const {
    std::string text;
    while (!format.empty()) {
        text += fieldText(*this, nextToken(format));
    }
    return text;
}

std::optional<DateTime> DateTime::parseExact(std::string_view text, std::string_view format) {
    DateReader reader(text);
    return reader.read(format) && reader.atEnd() ? reader.result() : std::nullopt;
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    // The reader holds only a view, so this copy must live as long as it does.
    const std::string trimmed = trim(text);
    DateReader reader(trimmed);
    if (!reader.read("yyyy-M-d") && !reader.read("M/d/yyyy")) {
        return std::nullopt;
    }
    if (reader.read(" H:mm") || reader.read("TH:mm")) {
        // Seconds and their fraction are optional, but a point after the seconds needs at least
        // one digit.
        if (reader.read(":ss") && reader.read(".") && !reader.readFraction(1, trimmed.size())) {
            return std::nullopt;
        }
        reader.read(" tt");
        if (!reader.atEnd() && !reader.readZone()) {
            return std::nullopt;
        }
    }
    return reader.atEnd() ? reader.result() : std::nullopt;
}

}  // namespace pellow
