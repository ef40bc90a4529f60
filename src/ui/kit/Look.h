#pragma once

#include "base/Color.h"

/// The look of the game: every screen is built from these values and from the parts in this folder.
namespace pellow::kit {

/// The colours of something that stands out from the page: its face and its lower edge.
struct Tone {
    Color face;
    Color edge;

    /// For a colour that comes from data; the edge is a darker shade of it.
    static Tone of(Color face) { return {face, lerp(face, Color::Black.withAlpha(face.a / 255.0F), 0.28F)}; }
};

inline constexpr Tone Green{Color::hex(0x2CCA90), Color::hex(0x1B9468)};   ///< The main action, yes, on.
inline constexpr Tone Blue{Color::hex(0x3D8BFF), Color::hex(0x2660C4)};    ///< A second action, selection.
inline constexpr Tone Violet{Color::hex(0x9B6BFF), Color::hex(0x6C43CC)};  ///< Titles, events.
inline constexpr Tone Red{Color::hex(0xFF5A6A), Color::hex(0xC23847)};     ///< No, danger, badges.
inline constexpr Tone Gold{Color::hex(0xFFC93C), Color::hex(0xD9941A)};    ///< Coins, prizes.
inline constexpr Tone Slate{Color::hex(0x3A4190), Color::hex(0x2A3073)};   ///< An action that should not draw the eye.
inline constexpr Tone Grey{Color::hex(0x4A4A4A), Color::hex(0x303030)};    ///< The same, on the themed board.

inline constexpr Color BackgroundTop = Color::hex(0x23286B);
inline constexpr Color BackgroundBottom = Color::hex(0x0E1030);
inline constexpr Color CardColor = Color::hex(0x272C66);
inline constexpr Color CardEdge = Color::hex(0x3A4190);
/// The width of the edge that outlines a card.
inline constexpr float CardEdgeWidth = 4;
inline constexpr Color WellColor = Color::hex(0x171A45);
inline constexpr Color TextColor = Color::White;
inline constexpr Color QuietText = Color::hex(0xA9B0E8);
inline constexpr Color DimColor = Color::hex(0x07081E).withAlpha(0.82F);

namespace TextSize {
inline constexpr float Caption = 30;
inline constexpr float Small = 40;
inline constexpr float Body = 50;
inline constexpr float Heading = 60;
inline constexpr float Title = 72;
inline constexpr float Hero = 92;
}  // namespace TextSize

inline constexpr float Margin = 48;
inline constexpr float Gap = 24;
inline constexpr float Corner = 40;
inline constexpr float CardCorner = 64;
/// The least size of anything that is tapped.
inline constexpr float Target = 110;
/// A strip of tabs: each tab is a whole target inside the strip's padding.
inline constexpr float TabsPadding = 8;
inline constexpr float TabsHeight = Target + 2 * TabsPadding;
inline constexpr float ButtonHeight = 150;
inline constexpr float RowHeight = 140;
inline constexpr float HeaderHeight = 200;
inline constexpr float DialogWidth = 880;
/// The width between the margins of the narrowest canvas.
inline constexpr float ContentWidth = 1080 - 2 * Margin;
/// Home's tab bar covers this much of the bottom; keep it free on the screens that its tabs open.
inline constexpr float TabBarHeight = 180;
/// How far the chosen tab's plate stands above the tab bar.
inline constexpr float TabRise = 50;
/// The advertising banner covers this much of the bottom, in every scene but Splash and Home.
inline constexpr float BannerHeight = 150;

}  // namespace pellow::kit
