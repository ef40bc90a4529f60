/*
 * Turns numbers into short texts by dividing by 1000 and using the count of divisions as an index
 * into a suffix table. Doubles go through abbreviate(), while scores are handled as strings of
 * digits, so that their length is not bound by a number type. Digits cut off are dropped, not
 * rounded. The switches in Globals are read at each call, so the same number can give another text
 * after a switch changes.
 */
#include "model/AbbreviationUtility.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "base/Numbers.h"
#include "model/Globals.h"

namespace pellow::AbbreviationUtility {
namespace {

constexpr auto ThinSpace = "<space=.07em>";
constexpr auto WideSpace = "<space=.15em>";

/// The suffixes, by how often a number was divided by 1000. Each ends in a zero.
using SuffixTable = std::array<std::array<char, 3>, 108>;

/// The named magnitudes take the places of the first letters; after z come the pairs aa to cz.
constexpr SuffixTable suffixTable(std::initializer_list<std::string_view> names) {
    constexpr int Letters = 26;
    constexpr int FirstLetter = 4;
    // Indices 4 to 29 hold the letters and 30 to 107 the 78 pairs. Twelve names cover indices 0 to
    // 11 and so replace a to h, which makes i the first letter in use; with four names, a follows
    // B.
    constexpr int FirstPair = FirstLetter + Letters;

    SuffixTable table{};
    for (int letter = 0; letter < Letters; ++letter) {
        // A small L would read as a 1.
        table[FirstLetter + letter] = {"abcdefghijkLmnopqrstuvwxyz"[letter]};
    }
    for (int pair = 0; FirstPair + pair < std::ssize(table); ++pair) {
        table[FirstPair + pair] = {static_cast<char>('a' + pair / Letters), static_cast<char>('a' + pair % Letters)};
    }
    auto entry = table.begin();
    for (const std::string_view name : names) {
        std::ranges::copy(name, (entry++)->begin());
    }
    return table;
}

constexpr SuffixTable abbreviations = suffixTable({"", "K", "M", "B", "T", "Q", "Qi", "Sx", "Sp", "Oc", "N", "D"});
constexpr SuffixTable abbreviations_B = suffixTable({"", "K", "M", "B"});

std::string suffix(int index) {
    // at() is what throws for a number beyond the table. data() relies on the zero that ends each
    // entry.
    return (globals().isNewBlockTextAbbreviation ? abbreviations_B : abbreviations).at(index).data();
}

std::string abbreviate(double value, const char* space, bool correct) {
    // Infinity would never leave the division loop below, and NaN has no int value to convert to.
    if (!std::isfinite(value)) {
        throw std::out_of_range("Only a finite number can be abbreviated");
    }
    // Negative numbers of any size also take this way out, so the loop sees only values from
    // 10,000 up.
    if (value < 10'000) {
        return numberText(value);
    }
    int index = 0;
    for (; value >= 1000; value /= 1000) {
        ++index;
    }
    // 12,345,678 is divided twice and gives 12 with M, or 8 with M when corrected.
    const int leading = static_cast<int>(value);
    return std::to_string(correct ? CorrectBlockNum(leading) : leading) + space + suffix(index);
}

struct BigInteger {
    std::string sign;
    std::string digits;  ///< Without leading zeros; empty for 0.
};

BigInteger parseBigInteger(std::string_view text) {
    std::string digits = trim(text);
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) {
        digits.erase(0, 1);
    }
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
        throw std::invalid_argument("Not an integer: " + std::string(text));
    }
    // For a text of zeros nothing is found, and erasing up to npos leaves it empty. So "-0"
    // becomes 0 without a sign, and "+007" becomes 7.
    digits.erase(0, digits.find_first_not_of('0'));
    return {negative && !digits.empty() ? "-" : "", digits};
}

std::string grouped(std::string digits) {
    // Works from the right, so that inserted commas do not shift the places still to come: 1234567
    // turns into 1234,567 and then 1,234,567. The signed length lets short texts skip the loop.
    for (auto position = std::ssize(digits) - 3; position > 0; position -= 3) {
        digits.insert(position, ",");
    }
    return digits.empty() ? "0" : digits;
}

}  // namespace

std::string AbbreviateNumber(double value) {
    return abbreviate(value, ThinSpace, globals().blockNumberCorrection);
}

std::string AbbreviateNumberForEvents(double value) {
    return abbreviate(value, "", globals().blockNumberCorrection);
}

std::string AbbreviateNumberInSideText(double value) {
    return globals().isNewBlockTextAbbreviation ? AbbreviateNumberForEvents(value) : AbbreviateNumber(value);
}

std::string AbbreviateNumberForShareText(double value) {
    return abbreviate(value, "", false);
}

std::string AbbreviateScore(std::string_view score, int noOfDigits) {
    auto [sign, digits] = parseBigInteger(score);
    int index = 0;
    // Drops three digits per suffix: 1234567 with room for 4 becomes 1,234 with K. Negative scores
    // keep all their digits.
    for (; sign.empty() && std::ssize(digits) > std::max(noOfDigits, 0); ++index) {
        digits.resize(digits.size() - std::min<std::size_t>(3, digits.size()));
    }
    if (index == 0) {
        return sign + grouped(digits);
    }
    return grouped(digits) + (globals().isNewBlockTextAbbreviation ? ThinSpace : WideSpace) + suffix(index);
}

std::string AbbreviateScore(std::int64_t score, int noOfDigits) {
    return AbbreviateScore(std::to_string(score), noOfDigits);
}

std::string ScoreBigIntToString(std::string_view score) {
    const auto [sign, digits] = parseBigInteger(score);
    const std::string text = sign + digits;
    // 42 becomes 254 zeros followed by 42, and 0 becomes 256 zeros. A longer text is returned
    // uncut.
    return std::string(std::max<std::ptrdiff_t>(0, scoreStringPadding - std::ssize(text)), '0') + text;
}

int CorrectBlockNum(int num) {
    // 700 becomes 512, and 64 stays 64. The lower bound keeps negative numbers away from the
    // unsigned cast.
    return num >= 2 && num < 1024 ? static_cast<int>(std::bit_floor(static_cast<unsigned>(num))) : num;
}

}  // namespace pellow::AbbreviationUtility
