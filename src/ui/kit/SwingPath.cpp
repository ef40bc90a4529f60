/*
 * Moves a badge along a stored path while tilting it, and lets the end of each tilt launch the
 * swing the other way. Without a path the badge only tilts on the spot. Starting saves the
 * rotation that stopping restores, and a flag makes a repeated start harmless to that saved value.
 */
#include "ui/kit/SwingPath.h"

#include <utility>

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace pellow::kit {
namespace {

// Shorter than TiltTime, so a move has ended before the end of the tilt starts the way back.
constexpr Seconds MoveTime = 1.3s;
constexpr Seconds TiltTime = 1.4s;
constexpr float TiltDegrees = 15;

}  // namespace

const std::vector<Vec2>& Swing::setPath(Vec2 origin, int totalPoints, float div) {
    // With origin.x 0, 4 points and div 2 this gives (1, 1), (0.5, 0.25), (-0.5, 0.25), (-1, 1).
    // origin.y plays no part.
    rightToLeft_ = swingPath(origin.x, totalPoints, div);
    leftToRight_.assign(rightToLeft_.rbegin(), rightToLeft_.rend());
    return rightToLeft_;
}

void Swing::start(Node& badge) {
    if (std::exchange(swinging_, true)) {
        return;
    }
    restRotation_ = badge.setActive(true).rotation();
    if (!rightToLeft_.empty()) {
        badge.setPosition(rightToLeft_.front());
    }
    swing(badge, /*leftward=*/true);
}

void Swing::swing(Node& badge, bool leftward) {
    if (!rightToLeft_.empty()) {
        tween(badge).moveAlong(leftward ? rightToLeft_ : leftToRight_, MoveTime).ambient();
    }
    tween(badge)
        .rotateTo(leftward ? TiltDegrees : -TiltDegrees, TiltTime)
        .ambient()
        .onComplete([this, &badge, leftward] { swing(badge, !leftward); });
}

void Swing::stop(Node& badge) {
    if (std::exchange(swinging_, false)) {
        // The tweens go first, or they would keep moving the badge after it has been put back.
        cancelTweens(badge);
        badge.setRotation(restRotation_).setPosition({});
    }
    badge.setActive(false);
}

}  // namespace pellow::kit
