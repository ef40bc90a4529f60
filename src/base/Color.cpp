/*
 * Reads colours from text and blends two of them. Parsing tries the names first, then brings each
 * accepted hex form to eight digits, so that one conversion serves them all.
 */
#include "base/Color.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "base/Strings.h"

namespace pellow {

std::optional<Color> Color::parse(std::string_view text) {
    constexpr std::pair<std::string_view, std::uint32_t> Names[] = {
        {"black", 0x000000},  {"white", 0xFFFFFF}, {"grey", 0x808080},   {"gray", 0x808080},   {"red", 0xFF0000},
        {"green", 0x008000},  {"lime", 0x00FF00},  {"blue", 0x0000FF},   {"yellow", 0xFFFF00}, {"orange", 0xFFA500},
        {"purple", 0x800080}, {"cyan", 0x00FFFF},  {"magenta", 0xFF00FF}};
    for (const auto& [name, rgb] : Names) {
        if (equalsIgnoreCase(text, name)) {
            return hex(rgb);
        }
    }
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    std::string digits(text.substr(1));
    // Each digit is doubled: "#F80" becomes FF8800, and then FF8800FF with the opaque alpha added
    // below.
    if (digits.size() == 3) {
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    if (digits.size() == 6) {
        digits += "FF";
    }
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Stopping before the end means a character that is not a hex digit. Eight digits exactly fill
    // the 32 bits, so the number cannot overflow.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
        return std::nullopt;
    }
    Color color = hex(rgba >> 8);
    color.a = static_cast<std::uint8_t>(rgba);
    return color;
}

Color lerp(Color from, Color to, float t) {
    // Written so that a `t` that is not a number gives 0, and so `from`.
    const float share = t > 0 ? std::min(t, 1.0f) : 0;
    // Adding a half rounds to the nearest: halfway from 0 to 255 is 128.
    const auto mix = [share](float a, float b) { return static_cast<std::uint8_t>(a + (b - a) * share + 0.5f); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace pellow
