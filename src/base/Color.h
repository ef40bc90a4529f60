#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pellow {

/// A colour with 8 bits a channel and straight alpha.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// An opaque colour from 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
    /// Reads "#RGB", "#RRGGBB", "#RRGGBBAA" or a basic name such as "red".
    static std::optional<Color> parse(std::string_view text);

    /// The same colour with an opacity from 0 to 1, truncated to the channel.
    constexpr Color withAlpha(float opacity) const {
        const float clamped = opacity > 1 ? 1 : (opacity > 0 ? opacity : 0);
        return {r, g, b, static_cast<std::uint8_t>(clamped * 255)};
    }

    bool operator==(const Color&) const = default;

    static const Color White;
    static const Color Black;
    static const Color Clear;
};

inline constexpr Color Color::White{255, 255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0, 255};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// The colour `t` of the way from `from` to `to`, with `t` held between 0 and 1.
Color lerp(Color from, Color to, float t);

}  // namespace pellow
