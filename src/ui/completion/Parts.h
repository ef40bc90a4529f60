#pragma once

#include <functional>
#include <vector>

#include "ui/kit/Kit.h"

// The look and the entrance that the completion screens share.
namespace pellow::completion {

/// The part of a card's title ribbon that stands above the card.
inline constexpr float RibbonRise = 70;
/// The size of one cell of an action row.
inline constexpr Vec2 ActionSize{186.66667F, 130.8F};

/// A titled card with no backdrop of its own, for a screen that places and reveals it by itself.
kit::Dialog card(Node& parent, kit::Tone tone, float width = kit::DialogWidth);
/// A row for `action`s.
Node& actionRow(Node& parent);
/// A small button with a caption, in a cell of its own. Answers the cell.
Node& action(Node& row, std::string name, std::string icon, std::string caption, kit::Action onTap);
/// A result covers the level's HUD: its banner and boosters go, whichever way the result was reached.
void clearHud();

/// A button in the top left corner of `bar`, a screen or the strip of its coin counter, and level with the counter.
Node& cornerButton(Node& bar, std::string name, std::string icon, kit::Action onTap);
/// A stopwatch and a time. Answers the time's text, whose parent is the row.
Text& timeRow(Node& parent, float size = kit::TextSize::Title);
/// A quiet title and a value. Answers the value's text, whose parent is the row.
Text& valueRow(Node& parent, std::string title);
/// Rays of light that turn slowly.
Node& sunburst(Node& parent, float size, Color color);

/// Shows a player's social picture once it has arrived. Until then, or if there is none, the image stays as it is.
void DownloadImage(kit::Avatar& image, const std::string& facebookId);

/// The colours of confetti and fireworks.
std::vector<Color> partyColors();

/// What a completion dialog is scaled by in this window: the scale of every dialog, which does not shrink in a window
/// taller than 9:16, for the canvas grows taller there.
float dialogFactor();
/// Centres a dialog between the header and the banner at that scale, or smaller where it would not fit. `top` is how
/// far from the window's top the dialog may begin, the header's height unless told, and `bottom` how far from the
/// window's bottom it may end, the banner's height unless told.
void placeDialog(Node& dialog, float scale, float top = kit::HeaderHeight, float bottom = kit::BannerHeight);
/// The same for a result that takes the whole room: `give` hands a part of `dialog` the height that the room has to
/// spare, so that on a window taller than 9:16 the dialog reaches from under the header to a gap above the banner
/// rather than floating between two empty bands. It is called with 0 first, for the dialog's own height.
void fillRoom(Node& dialog, float scale, const std::function<void(float spare)>& give, float top = kit::HeaderHeight,
              float bottom = kit::BannerHeight);

/// Hides what `fadeIn` and `popIn` bring in.
void hideForReveal(Graphic& backdrop, const std::vector<Node*>& elements);
/// The first step of a reveal: a pause to admire the board, and then the backdrop darkens.
Routine fadeIn(Graphic* backdrop, float alpha);
/// The second step: the elements pop in one after the other.
Routine popIn(std::vector<Node*> elements, bool skipInactive = true);
/// The wait between the last element and the first touch.
inline constexpr Seconds RevealRest = 0.2s;

}  // namespace pellow::completion
