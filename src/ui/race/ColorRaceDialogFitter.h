#pragma once

#include "engine/scene/Node.h"

namespace pellow {

/// Fits a dialog of a fixed design into its parent's safe area, never enlarging it, and plays its pop-in. One scale
/// holds both, so a resize does not disturb the pop-in.
class ColorRaceDialogFitter : public Component {
public:
    void RefreshLayout();
    void PlayPopIn();
    void AdvanceReveal(float deltaTime);
    void ShowImmediately();

    /// Around the dialog's origin.
    Rect designBounds{-540, -960, 1080, 1920};
    float padding = 24;

private:
    void onEnable() override { RefreshLayout(); }
    void lateUpdate() override;
    void onDisable() override;

    /// In the parent's space.
    Rect safeArea() const;

    float reveal_ = 1;
    float elapsed_ = 0;
    bool animating_ = false;
};

}  // namespace pellow
