#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellow {

/// A text for which "none" differs from "": NULL in the database and null in JSON.
using NullableText = std::optional<std::string>;

inline bool isNullOrEmpty(const NullableText& text) {
    return !text || text->empty();
}

std::string trim(std::string_view text);
/// Changes ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool contains(std::string_view text, std::string_view part);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty parts, so there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);
/// Orders as a dictionary does: "a" before "B", and lower case first where only the case differs.
bool dictionaryLess(std::string_view a, std::string_view b);
/// Percent-encodes everything but letters, digits and "-._~".
std::string urlEncode(std::string_view text);

/// Bytes that are not valid UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
/// The length in UTF-16 units, which is what limits on names and messages count.
int utf16Length(std::string_view text);

/// The marks and overrides of bidirectional text (U+200E, U+200F, U+202A to U+202E and U+2066 to U+2069). In a name,
/// they can make it read as another.
bool isBidiControl(char32_t character);
/// A name that a player typed or another player wrote, as the game keeps and shows it: without the controls of
/// bidirectional text, and with every other control character a space.
std::string plainName(std::string_view name);

}  // namespace pellow
