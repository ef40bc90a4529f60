#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Record.h"

namespace pellow {

/// A colour whose JSON is an object of the channels "r", "g", "b" and "a". A channel left out is 0.
struct ThemeColor : Color {
    constexpr ThemeColor(Color color = Color::Clear) : Color(color) {}

    void fields(Fields& field) {
        field("r", r);
        field("g", g);
        field("b", b);
        field("a", a);
    }
};

/// The colours of the board and the screens.
struct Theme {
    ThemeColor gameTopBannerTextColor;
    ThemeColor gameTopBannerColor;
    ThemeColor gameGridShadowColor;
    ThemeColor gameBackgroundColor;
    ThemeColor gameBoardColor;
    ThemeColor gameGridColor;
    ThemeColor gameBridgeHorLineColor;
    ThemeColor gameBridgeSurfaceColor;
    ThemeColor gameBridgeVerLineColor;
    std::vector<ThemeColor> gameDotColors;

    /// Nothing when the text is not the JSON of a theme.
    static std::optional<Theme> parse(std::string_view json);

    /// The colour of a dot's colour number. Beyond the list, 33 to 35 have colours of their own and other numbers start
    /// over. An empty list gives white.
    Color dotColor(int number) const;

    void fields(Fields& field) {
        field("gameTopBannerTextColor", gameTopBannerTextColor);
        field("gameTopBannerColor", gameTopBannerColor);
        field("gameGridShadowColor", gameGridShadowColor);
        field("gameBackgroundColor", gameBackgroundColor);
        field("gameBoardColor", gameBoardColor);
        field("gameGridColor", gameGridColor);
        field("gameBridgeHorLineColor", gameBridgeHorLineColor);
        field("gameBridgeSurfaceColor", gameBridgeSurfaceColor);
        field("gameBridgeVerLineColor", gameBridgeVerLineColor);
        field("gameDotColors", gameDotColors);
    }
};

}  // namespace pellow
