#pragma once

#include <functional>

#include "ui/kit/Frames.h"

namespace pellow {
struct Theme;
}

namespace pellow::kit {

/// The colours of a page and of what lies on it: the navy of the kit, or the same parts in the colours of a theme.
struct Surface {
    Color backgroundTop;
    Color backgroundBottom;
    Color card;
    Color cardEdge;
    Color well;
    Color header;
    Color text;
    Color quietText;
};

inline constexpr Surface Navy{BackgroundTop, BackgroundBottom, CardColor, CardEdge,
                              WellColor,     CardColor,        TextColor, QuietText};

/// A theme's colours in the kit's parts. The theme gives the page, its banner and its text; the rest is shaded between
/// them as the navy is, so that any theme, the plain black one first, looks as finished as the navy.
Surface surfaceOf(const Theme& theme);
/// The surface of the theme in force.
Surface themedSurface();

/// Colours a page: its background, its header and the header's title and icons.
void paint(const Page& page, const Surface& surface);
/// Colours a card and its edge, keeping the edge's width.
void paintCard(Box& card, const Surface& surface);
/// Colours a well, where a card holds a list.
void paintWell(Box& well, const Surface& surface);
/// Colours a row of tabs and their captions.
void paint(Tabs& tabs, const Surface& surface);
/// Colours what an empty list shows, which lies on the page.
void paint(EmptyState& empty, const Surface& surface);
/// Keeps an empty list's picture in the colours of the theme in force, as its page is.
void followTheme(EmptyState& empty);

/// The kit's colour nearest to one that comes from data, so that a banner drawn in it matches the rest.
Tone nearestTone(Color color);
/// The kit's page colour `page` tinted towards the lower edge of the kit's tone nearest in hue to a colour from data,
/// the more the brighter that colour is: a page of the kit's that still tells one island's sky from another's.
Color tintOf(Color page, Color data);
/// The colour of text on a face that comes from data: white, or the well's navy on a face as light as gold.
Color inkOn(Color face);
/// How bright a colour looks, from 0 for black to 1 for white.
float luminance(Color color);

/// Calls `apply` with the surface in force now and whenever the player picks another theme, while `owner` lives.
void followTheme(Node& owner, std::function<void(const Surface&)> apply);

}  // namespace pellow::kit
