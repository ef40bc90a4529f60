#pragma once

#include "base/Callback.h"
#include "base/Instance.h"
#include "engine/scene/Node.h"

namespace pellow {

/// Moves screens in and out. The scene's ScreensManager owns it and tells it the two places where screens stand.
class TransitionManager : public Component, public Instance<TransitionManager> {
public:
    static constexpr Seconds exitTime = 0.25s;
    static constexpr Seconds enteryTime = 1s;
    static constexpr float overShoot = 0.1F;
    static constexpr float period = 0.5F;

    static void setPosForDevice(float yPosOnScreen, float xPosOffScreen);
    static float onScreenYPos() { return instance().onScreenYPos_; }
    static float offScreenXPos() { return instance().offScreenXPos_; }

    /// Moves a screen aside at once. There it is neither drawn nor touched, whatever sticks out of it.
    static void setOffScreenPos(Node& go);
    static void setOnScreenPos(Node& go);
    /// Slides a full screen in from the right.
    static void pushIn(Node& go, Callback<> onCompleteAction = {});
    /// Grows a dialog from nothing.
    static void pushInDialog(Node& go, Callback<> onCompleteAction = {});
    /// Slides a full screen out to the right.
    static void popOut(Node& go);

private:
    float offScreenXPos_ = 1200;
    float onScreenYPos_ = 0;
};

namespace Utillites {

/// The pop-in of small dialogs, for the end of `Init`: the screen stands at once and its panel grows to `scale`.
void AnimateSmallScreen(Node& screenObj, Node& dialogPanel, float scale);
/// The same, to the scale of `dialogScale`.
void AnimateSmallScreen(Node& screenObj, Node& dialogPanel);

}  // namespace Utillites

/// What a dialog's panel is scaled by, the same in every window of whatever shape: its full size fits every canvas.
float dialogScale();
/// Gives a panel that scale.
void setDialogSize(Node& panel);

}  // namespace pellow
