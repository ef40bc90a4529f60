#pragma once

#include "engine/scene/Node.h"

namespace pellow {

/// Fits the stage screen into the safe area, between its coin counter and the banner. Pixels count from the screen's
/// bottom left.
struct StageLayout {
    Node* safeAreaRoot = nullptr;
    Node* coinHeader = nullptr;
    Node* contentArea = nullptr;
    Node* content = nullptr;
    Node* actionButtons = nullptr;
    /// The extent that `content` was designed for.
    Vec2 layoutBounds;
    /// A part of `content` that takes the height a tall window has to spare, so that the content reaches from the
    /// coin counter down to the banner; `stageHeight` is its height when there is none.
    Node* stage = nullptr;
    float stageHeight = 0;
    /// The coin counter in `coinHeader`, which stands over the HUD's and so lower on a tall window.
    Node* counter = nullptr;

    /// A tablet's banner is taller than a phone's. `density` is the pixels for each of the ad service's units.
    static float bannerHeightPixels(Vec2 screenSize, float density);

    /// For the window as it is now.
    void ApplySafeArea(const Rect& safeArea) const;
    /// `viewport` is the part of the screen that the stage screen covers.
    void ApplySafeArea(const Rect& safeArea, float bannerTopPixels, const Rect& viewport) const;
    /// Keeps the action buttons as large as on the level's completion screen, whatever the content's scale.
    void MatchLevelCompletionActionSize(float contentScale) const;
    /// How far below the top of `safeAreaRoot` the counter reaches, whatever the scale that its reveal gives it.
    float counterReach() const;
};

}  // namespace pellow
