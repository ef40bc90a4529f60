#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Shortens large numbers to texts such as "12K". Past the named magnitudes the suffixes run from a to cz.
///
/// Two switches of Globals choose the suffix table and whether the leading number is rounded down to a power of two.
/// Every operation throws std::out_of_range for a number beyond the last suffix.
namespace pellow::AbbreviationUtility {

inline constexpr int scoreStringPadding = 256;

/// Numbers below 10,000 are written in full. A thin space stands before the suffix.
std::string AbbreviateNumber(double value);
/// Without the space.
std::string AbbreviateNumberForEvents(double value);
/// With the space only for the older suffix table.
std::string AbbreviateNumberInSideText(double value);
/// Without the space, and never rounded to a power of two.
std::string AbbreviateNumberForShareText(double value);

/// Keeps at most `noOfDigits` digits of an integer of any size. Throws std::invalid_argument for a text that is none.
std::string AbbreviateScore(std::string_view score, int noOfDigits);
std::string AbbreviateScore(std::int64_t score, int noOfDigits);
/// Padded with zeros, so that scores sort as texts.
std::string ScoreBigIntToString(std::string_view score);

/// Rounds 2 to 1023 down to a power of two, and leaves other numbers alone.
int CorrectBlockNum(int num);

}  // namespace pellow::AbbreviationUtility
