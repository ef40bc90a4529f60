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

/// An empty height between two parts that follow each other down a screen.
struct Spacing {
    std::string above;
    std::string below;
    float height;
    /// Whether it lies over the foot's main action, where what a taller window adds gathers when no part can take it.
    bool overTheAction;
};

/// The empty heights between the parts of the screen in view, from the top down, found as `bandFaults` finds them but
/// also between the rows inside a card: a part that holds others counts only through them.
std::vector<Spacing> spacings();

/// A line for each spacing of `taller` that is wider by more than `most` than the same spacing of `made`, the same
/// screen at its first shape: a taller window keeps the gaps between the rows, and only what lies over the foot's main
/// action may widen. A spacing is the same when it lies between parts of the same names, counted in order.
std::vector<std::string> widenedSpacings(const std::vector<Spacing>& made, const std::vector<Spacing>& taller,
                                         float most);

/// Measures the bands higher than `most` units that the screen in view leaves empty. A part is anything that draws:
/// a text, as high as its lines, a picture, a box or a board; parts side by side, as in a row of tiles, and what lies
/// inside a card cover the same height and leave no band between them. A list that takes the height it is given holds
/// its own empty area, so what lies inside it is no part. A background that covers the whole height, what stands on the
/// floor and what only moves, such as confetti, are no parts either, and nor is what a full screen covers with its
/// background, such as the scene that it opens over and that scene's tab bar. A dialog, cards over a screen that they
/// dim, is not measured, since it sits in the middle of what it covers. What a taller window adds may gather over the
/// foot's main action or at the foot: there the bands may be `gathered` units higher.
BandFaults bandFaults(float most, float gathered = 0);

/// Whether the screen in view is a dialog: cards narrower than the window over a screen that they dim.
bool showsADialog();

}  // namespace pellow
