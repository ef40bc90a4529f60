#pragma once

#include <string>
#include <vector>

namespace pellow {

/// The empty bands higher than allowed on a full screen, a line for each.
struct BandFaults {
    /// Between two parts that follow each other down the screen: the window's top and the first content of a screen
    /// with no header, the header and the first content, one part of a column and the next, or the content and the
    /// buttons or the row that stand on the foot.
    std::vector<std::string> between;
    /// Between the lowest part and the banner, the tab bar or the window's foot.
    std::vector<std::string> atFoot;
};

/// Measures the bands higher than `most` units that the screen in view leaves empty. A part is anything that draws:
/// a text, as high as its lines, a picture, a box or a board; parts side by side, as in a row of tiles, and what lies
/// inside a card cover the same height and leave no band between them. A list that takes the height it is given holds
/// its own empty area, so what lies inside it is no part. A background that covers the whole height, what stands on the
/// floor and what only moves, such as confetti, are no parts either, and nor is what a full screen covers with its
/// background, such as the scene that it opens over and that scene's tab bar. A dialog, cards over a screen that they
/// dim, is not measured, since it sits in the middle of what it covers.
BandFaults bandFaults(float most);

/// Whether the screen in view is a dialog: cards narrower than the window over a screen that they dim.
bool showsADialog();

}  // namespace pellow
