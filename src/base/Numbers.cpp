/*
 * Turns text into numbers and back, and narrows doubles to integers without undefined casts.
 * Parsing goes through `parse`, which takes the whole trimmed text or nothing. The rounding and
 * truncating forms share `saturate`, so they agree on NaN and on values past the limits.
 */
#include "base/Numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "base/Strings.h"

namespace pellow {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
    const std::string trimmed = trim(text);
    // `from_chars` takes a minus but no plus, so the plus is skipped here. "+-5" keeps its plus
    // and is refused, or it would read as -5.
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    Number number{};
    const auto [stop, error] = std::from_chars(trimmed.data() + (plus ? 1 : 0), end, number);
    // Stopping short of the end refuses "12px"; an empty text is already an error.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

template <class Integer>
Integer saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    // The largest int64 becomes 2^63 as a double, one more than the type holds. With `>=` that
    // value stops here and never reaches the cast.
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

}  // namespace

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parse<std::int64_t>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parse<double>(text);
}

std::optional<bool> parseBool(std::string_view text) {
    const std::string word = toLower(trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

int roundToInt(double value) {
    return saturate<int>(std::nearbyint(value));
}

std::int64_t roundToInt64(double value) {
    return saturate<std::int64_t>(std::nearbyint(value));
}

int truncateToInt(double value) {
    return saturate<int>(value);
}

std::int64_t truncateToInt64(double value) {
    return saturate<std::int64_t>(value);
}

double roundTo(double value, int places) {
    // For 0.125 and 2 places: 12.5 goes to the even 12, which gives 0.12.
    const double scale = std::pow(10.0, places);
    return std::nearbyint(value * scale) / scale;
}

std::string numberText(double value) {
    return fmt::format("{}", value);
}

std::string numberText(float value) {
    return fmt::format("{}", value);
}

std::string groupedText(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Goes from right to left, so an inserted comma does not shift the places still to come.
    // "-125" starts at 1, which is not past its first digit, and so gets no comma.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) {
        text.insert(at, 1, ',');
    }
    return text;
}

std::string boolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace pellow
