#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pellow {

/// Strict parsing: white space around the number and a sign are allowed, anything else or an overflow gives nothing.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> parseBool(std::string_view text);

/// Rounds halves to the even neighbour. Like the truncating forms, it stops at the type's limits and gives 0 for NaN.
int roundToInt(double value);
std::int64_t roundToInt64(double value);
int truncateToInt(double value);
std::int64_t truncateToInt64(double value);
/// Rounds to a number of decimal places, halves to even.
double roundTo(double value, int places);

/// The shortest text that reads back as the same number: "12.5", "5".
std::string numberText(double value);
std::string numberText(float value);
/// With thousands separators: "1,250".
std::string groupedText(std::int64_t value);
/// "True" or "False".
std::string boolText(bool value);

}  // namespace pellow
