#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Geometry.h"
#include "base/Time.h"

namespace pellow {

class Driver;

/// Shows every scene and every screen in turn, as a player well into the game would see it among rivals. It fills the
/// driver's data folder with that player, so give it an empty one.
class Gallery {
public:
    /// 9:16, 9:20 and 3:4.
    static constexpr std::array<Vec2, 3> WindowSizes{{{540, 960}, {540, 1200}, {720, 960}}};

    explicit Gallery(Driver& driver);

    /// Calls `visit` with the name of each exhibit while it is showing. Answers a line for each that could not be
    /// reached, let an exception escape, has clipped text or a missing glyph, or shows a dialog whose size depends on
    /// the shape that the window had when it opened.
    std::vector<std::string> tour(const std::function<void(const std::string&)>& visit = {});

    /// Tours at each of the window sizes, and writes contact sheets named like "540x960-1.png".
    std::vector<std::string> saveSheets(const Path& folder);

    /// Call it while the dialog that `way` leads to from Home shows, opened in a window of this shape. Opens it again
    /// in a window of another shape, which then takes this one, and answers a fault when a dialog's card has another
    /// size. Only openings that show the same parts in their cards are compared, so that a dialog that rightly grows
    /// a row at times is not taken for one that is sized by the window's history.
    std::optional<std::string> reopeningFault(const std::string& way, Seconds settling);

    /// On a window taller than 9:16, a line for each gap between the parts in view that is wider by more than a margin
    /// than at 9:16, to which the window changes for a moment; what lies over the foot's main action may widen.
    static std::vector<std::string> widenedGaps(Driver& driver);
    /// What a taller window adds to the height of the 9:16 canvas, in units: what may gather at a screen's foot.
    static float addedHeight();

private:
    /// Follows `way` again in a window of another shape, then gives the window back its shape.
    void reopenElsewhere(const std::string& way, Seconds settling);

    Driver& driver_;
};

}  // namespace pellow
