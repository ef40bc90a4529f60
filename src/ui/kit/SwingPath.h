#pragma once

#include <vector>

#include "base/Geometry.h"

namespace pellow {
class Node;
}

namespace pellow::kit {

/// The way of a badge that swings from right to left: points on y = x * x, one `div`th apart and mirrored in the y
/// axis. The innermost lie `originX + 1` such steps from it.
inline std::vector<Vec2> swingPath(float originX, int totalPoints, float div) {
    std::vector<Vec2> path;
    for (int step = 1; step <= totalPoints / 2; ++step) {
        const float x = (originX + static_cast<float>(step)) / div;
        path.insert(path.begin(), {x, x * x});
        path.push_back({-x, x * x});
    }
    return path;
}

/// Swings a badge to and fro along a `swingPath`, tilting it each way, until it is stopped: the badges that say a
/// rewarded video can be watched.
class Swing {
public:
    /// Lays both ways along the parabola, and answers the one from right to left.
    const std::vector<Vec2>& setPath(Vec2 origin, int totalPoints, float div);
    /// Shows the badge and swings it from the start of its way; nothing while it swings already.
    void start(Node& badge);
    /// Puts the badge back as it rested, at its parent's origin, and hides it.
    void stop(Node& badge);
    bool swinging() const { return swinging_; }

private:
    void swing(Node& badge, bool leftward);

    std::vector<Vec2> rightToLeft_;
    std::vector<Vec2> leftToRight_;
    float restRotation_ = 0;
    bool swinging_ = false;
};

}  // namespace pellow::kit
