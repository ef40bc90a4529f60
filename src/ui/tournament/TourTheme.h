/*
 * Ties eight colours to the names under which they are read and written as JSON, so that the menu
 * can take them from a tournament's theme text or fall back on the initial values.
 */
#pragma once

#include "model/records/Theme.h"

namespace pellow {

/// The colours that a tournament brings along, with those that apply when its own cannot be read.
struct TourTheme {
    ThemeColor tourTextColor = Color::White;
    ThemeColor tourCupColor = Color{213, 151, 40, 255};
    ThemeColor tourBottomBannerColor = Color{151, 92, 182, 255};
    ThemeColor tourTopBannerColor = Color{0, 0, 0, 64};
    ThemeColor tourBackgroundColor = Color{40, 76, 101, 255};
    ThemeColor tourPlayBtnColor = Color{44, 202, 144, 255};
    ThemeColor tourResultBtnColor = Color{151, 92, 182, 255};
    ThemeColor tourTopBtnsColor = Color::White;

    // These names are the keys in the theme text. A key that the text lacks leaves its colour at
    // the initial value.
    void fields(Fields& field) {
        field("tourTextColor", tourTextColor);
        field("tourCupColor", tourCupColor);
        field("tourBottomBannerColor", tourBottomBannerColor);
        field("tourTopBannerColor", tourTopBannerColor);
        field("tourBackgroundColor", tourBackgroundColor);
        field("tourPlayBtnColor", tourPlayBtnColor);
        field("tourResultBtnColor", tourResultBtnColor);
        field("tourTopBtnsColor", tourTopBtnsColor);
    }
};

}  // namespace pellow
