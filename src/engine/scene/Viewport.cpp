/*
 * Fits the reference size into the window: a 1920 by 1080 window gets a scale of 0.5625 and a
 * canvas cut to 1440 by 1920.
 */
#include "engine/scene/Viewport.h"

namespace pellow {

Viewport::Viewport(Vec2 windowSize)
    : windowSize_(std::max(windowSize.x, 1.0f), std::max(windowSize.y, 1.0f)),
      scaleFactor_(std::min(windowSize_.x / ReferenceSize.x, windowSize_.y / ReferenceSize.y)),
      canvasSize_(std::min(windowSize_.x / scaleFactor_, MaxCanvasWidth), windowSize_.y / scaleFactor_) {}

Vec2 Viewport::screenSize() const {
    return {std::round(canvasSize_.x * scaleFactor_), windowSize_.y};
}

}  // namespace pellow
