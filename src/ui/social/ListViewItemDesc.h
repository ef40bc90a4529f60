#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "ui/kit/Look.h"

namespace pellow {

/// The look of one of a row's level buttons.
struct LevelButtonSprite {
    Color color;
    /// A small icon on the corner, such as a lock; empty for none.
    std::string mark;
};

/// Describes one row of a ListViewManager. A row shows the parts that its template has.
struct ListViewItemDesc {
    std::string rowIndex = "1";
    /// The address of the player's picture; empty for none.
    std::string leftImage1Url;
    std::string leftText1 = "Player";
    std::string leftText2 = "Immature";
    std::string rightText1 = "780";
    /// The number of a built-in avatar, shown when there is no address.
    std::optional<int> leftImage1Sprite;
    /// From kit::flag. An empty one leaves the row's flag as it is.
    std::string flagSprite;
    /// The name of an icon. An empty one leaves the button's icon as it is.
    std::string rightBtnSprite;
    std::string rightBtnText = "Button";
    Color rightBtnColor = kit::Green.face;

    /// Shows level buttons in place of the right button.
    bool showLevels = false;
    int levelsCount = 3;
    /// For the buttons that have no entry in `levelBtnSprites`.
    std::optional<LevelButtonSprite> levelBtnSprite;
    /// Tints every level button.
    Color levelBtnColor = Color::White;
    std::vector<std::optional<LevelButtonSprite>> levelBtnSprites;
    /// A button with no entry can be tapped.
    std::vector<bool> levelBtnInteractable;

    /// Today's challenge row is outlined.
    bool highlighted = false;

    /// The row's key, which its taps report.
    std::string hiddenField1;
    std::string hiddenField2;
};

}  // namespace pellow
