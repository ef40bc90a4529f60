/*
 * Works on UTF-8 text held as bytes. Trimming, searching, splitting and changing case go byte by
 * byte and know ASCII letters and spaces only, so other characters pass through unchanged. What
 * depends on whole characters goes through `takeCharacter`, which consumes at least one byte per
 * call, so the loops over it end on any input.
 */
#include "base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace pellow {
namespace {

constexpr char32_t Replacement = 0xFFFD;

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the length: none for ASCII, two to four for a
    // longer character. A single one marks a following byte with no start before it.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return Replacement;
    }
    // Keeps the payload bits of the first byte; each following byte adds six. For C3 A9, 3 << 6 |
    // 0x29 gives U+00E9.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte stays in the text and starts the next character: E2 41 gives U+FFFD
        // and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return Replacement;
        }
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The least code that needs each length, indexed by length. A longer form than needed is
    // refused: C0 80 would decode to 0, below 0x80.
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < Least[length] || code > 0x10FFFF || surrogate ? Replacement : code;
}

}  // namespace

std::string trim(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(Space);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(Space) - first + 1));
}

std::string toLower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lower);
    return result;
}

std::string toUpper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), upper);
    return result;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // Given both ends, `std::equal` finds texts of different lengths unequal instead of reading
    // past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return lower(x) == lower(y); });
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // The replacement is not searched again, and matches are taken from the left: "aaa" with "aa"
    // to "b" gives "ba". An empty `from` changes nothing, as `split` then returns the whole text.
    return join(split(text, from), to);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would be found at 0 forever without shortening the text, so it is ruled
    // out first.
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        text += i > 0 ? separator : "";
        text += parts[i];
    }
    return text;
}

bool dictionaryLess(std::string_view a, std::string_view b) {
    const int order = toLower(a).compare(toLower(b));
    // Capitals come before small letters in ASCII, so the reversed comparison puts "a" before "A".
    // Equal texts give false both ways, as sorting requires.
    return order != 0 ? order < 0 : a > b;
}

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Only ASCII letters differ between their two cases. Every byte of a longer character is
        // encoded by itself: U+00E9 becomes %C3%A9.
        const bool plain = lower(c) != upper(c) || (c >= '0' && c <= '9') || contains("-._~", {&c, 1});
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += takeCharacter(text);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        // The number of bytes after the first. U+20AC has two: E0 | 2 gives E2, then six bits each
        // give 82 and AC.
        const int following = code < 0x80 ? 0 : (code < 0x800 ? 1 : (code < 0x10000 ? 2 : 3));
        constexpr char32_t Lead[] = {0, 0xC0, 0xE0, 0xF0};
        bytes += static_cast<char>(Lead[following] | code >> (6 * following));
        for (int i = following - 1; i >= 0; --i) {
            bytes += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
        }
    }
    return bytes;
}

int utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) {
        // Characters past U+FFFF take a surrogate pair in UTF-16. A malformed sequence counts as
        // the one unit of its U+FFFD.
        length += takeCharacter(text) > 0xFFFF ? 2 : 1;
    }
    return length;
}

bool isBidiControl(char32_t character) {
    return character == 0x200E || character == 0x200F || (character >= 0x202A && character <= 0x202E) ||
           (character >= 0x2066 && character <= 0x2069);
}

std::string plainName(std::string_view name) {
    // Decoded first, since the bidirectional controls take several bytes each in UTF-8 and must be
    // removed whole.
    std::u32string letters = decodeUtf8(name);
    std::erase_if(letters, isBidiControl);
    // Replaced rather than removed, so that "a\nb" becomes "a b" and the words stay apart.
    std::ranges::replace_if(
        letters, [](char32_t letter) { return letter < U' ' || letter == 0x7F; }, U' ');
    return encodeUtf8(letters);
}

}  // namespace pellow
