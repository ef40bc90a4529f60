#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace pellow {

class Node;

/// A node that is in the window now, though something may lie over it.
struct SeenNode {
    Node* node;
    /// The part that is not cut off, in world space.
    Rect rect;
    /// The whole of it, in world space, also what a list has scrolled out of sight.
    Rect whole;

    const std::string& name() const;
    /// Its own text, without markup.
    std::string text() const;
    /// Whether it, or a text inside it, reads exactly so.
    bool hasCaption(std::string_view caption) const;
    /// A window pixel at which a press would reach it, if it is something to tap and is not covered.
    std::optional<Vec2> tapPoint() const;
    Rect pixelRect() const;
};

/// Back to front.
std::vector<SeenNode> seenNodes();

/// Where to press for the frontmost tappable node with this name or, failing that, this caption.
std::optional<Vec2> findTapPoint(std::string_view what);

/// A line for each text in the window that sticks out of its node, or lacks a glyph.
std::vector<std::string> textFaults();

/// A line for each thing that a player can tap now that is drawn narrower or lower than `least`.
std::vector<std::string> targetFaults(float least);

/// A line for each badge that is cut off, by the window or by a part that clips what it holds, while what it marks is
/// shown whole.
std::vector<std::string> badgeFaults();

/// A line for each text in the window that is shown smaller than `least`, after shrinking to fit and scaling.
std::vector<std::string> smallTextFaults(float least);

}  // namespace pellow
