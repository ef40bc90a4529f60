#pragma once

#include <optional>

#include "base/Instance.h"
#include "base/Signal.h"
#include "engine/scene/Node.h"

// Components that adapt a scene or a screen to the device.
namespace pellow {

/// Keeps the child "SafeArea" of a node that covers the canvas clear of notches and system bars.
class GameSafeAreaManager : public Component {
public:
    void ApplySafeArea();

    static Vec2 GetCanvasSize();
    /// The size of the scene's safe area, or the canvas's when the scene has none.
    static Vec2 GetSafeAreaSize();
    static bool isLandscape();

    Signal<> onResolutionChange;
    /// The screen has turned from portrait to landscape, or back.
    Signal<> onOrientationChange;

private:
    void onCreate() override;
    void onStart() override { ApplySafeArea(); }
    void onResize() override;

    Weak<Node> safeAreaTransform_;
    Vec2 lastResolution_;
};

/// Keeps its node over the whole height and width of the canvas, however its parent is placed or scaled.
class CanvasBackgroundFitter : public Component {
public:
    void Fit();

private:
    void onEnable() override { Fit(); }
    void lateUpdate() override { Fit(); }
};

/// On a screen's node, it lets the ScreensManager lower that screen's header in the Home scene.
class FooterScreenHeaderOffset : public Component {
public:
    explicit FooterScreenHeaderOffset(Node& header) : header_(header) {}

    void ApplyOffset(bool apply);

private:
    Weak<Node> header_;
    /// From the header's anchors, so that it holds at every size of the window.
    std::optional<Vec2> originalPosition_;
};

}  // namespace pellow
