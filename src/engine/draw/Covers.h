#pragma once

#include <optional>
#include <vector>

#include "engine/draw/DrawList.h"

namespace pellow {

/// A triangle of a draw list that drawing may start at.
struct DrawStart {
    std::size_t batch = 0;
    /// Counted from the batch's first index.
    int index = 0;
};

/// Finds the last shape of a draw list that paints every pixel of an area with no alpha. What the list draws before it
/// cannot show there, nor what the area held, so a renderer that draws the area again may start at that shape, and
/// need not clear the area first.
///
/// A shape counts when its triangles share a first corner, each beginning where the one before ended, as a filled
/// outline or a quad is drawn, and together make a polygon without folds. Its triangles' colours are opaque, and it
/// shows no texture, or only the white corner of one. Translucent triangles among them, such as a smooth rim, are
/// drawn from the start as well, so they may come between.
class Covers {
public:
    std::optional<DrawStart> find(const DrawList& list, const Rect& area);

private:
    bool coversArea(const DrawList& list, const Batch& batch, const Rect& area) const;

    /// The shape being gathered: the first corner that its triangles share, then the other corners in order.
    std::vector<int> fan_;
    int fanStart_ = 0;
};

}  // namespace pellow
