#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

namespace pellow {

/// What the tags of rich text say about one character.
struct CharStyle {
    std::optional<Color> color;
    std::uint8_t alpha = 255;
    bool bold = false;
    bool noBreak = false;
    /// Its size as a share of the text's.
    float scale = 1;
    /// How far from the left it stands at least.
    float indent = 0;
};

/// Characters, each with its style.
struct StyledText {
    std::u32string characters;
    std::vector<CharStyle> styles;

    static StyledText plain(std::string_view text);
    /// Obeys <b>, <color>, <alpha>, <size>, <indent> and <nobr>. Anything else in angle brackets is text.
    static StyledText rich(std::string_view text, float size);
};

}  // namespace pellow
