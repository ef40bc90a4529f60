#pragma once

#include "base/Geometry.h"

namespace pellow {

/// How the canvas lies in the window. The canvas is never smaller than the reference size: it grows taller in a narrow
/// window and wider in a broad one, up to 3:4, beyond which the window gets bars at the sides.
class Viewport {
public:
    static constexpr Vec2 ReferenceSize{1080, 1920};
    static constexpr float MaxCanvasWidth = 1440;

    explicit Viewport(Vec2 windowSize);

    Vec2 windowSize() const { return windowSize_; }
    Vec2 canvasSize() const { return canvasSize_; }
    /// Pixels for each canvas unit.
    float scaleFactor() const { return scaleFactor_; }
    /// The pixels that the canvas covers, from the window's top left.
    Rect pixelRect() const { return Rect::around(windowSize_ / 2, screenSize()); }
    /// The size of `pixelRect`: what the game takes for the device's screen.
    Vec2 screenSize() const;
    /// The part of the screen that nothing covers, in pixels from its bottom left. A window has no notch.
    Rect safeArea() const { return Rect::between({}, screenSize()); }

    /// Between window pixels (from the top left, y down) and world space (from the centre, y up).
    Vec2 toWorld(Vec2 pixel) const { return (pixel - windowSize_ / 2) * Vec2{1, -1} / scaleFactor_; }
    Vec2 toPixel(Vec2 world) const { return windowSize_ / 2 + world * Vec2{1, -1} * scaleFactor_; }

private:
    Vec2 windowSize_;
    float scaleFactor_;
    Vec2 canvasSize_;
};

}  // namespace pellow
