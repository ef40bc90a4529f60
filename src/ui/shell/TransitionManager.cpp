#include "ui/shell/TransitionManager.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"

namespace pellow {

void TransitionManager::setPosForDevice(float yPosOnScreen, float xPosOffScreen) {
    instance().onScreenYPos_ = yPosOnScreen;
    instance().offScreenXPos_ = xPosOffScreen;
}

void TransitionManager::setOffScreenPos(Node& go) {
    go.setPosition({offScreenXPos(), onScreenYPos()}).setHidden(true);
}

void TransitionManager::setOnScreenPos(Node& go) {
    go.setPosition({0, onScreenYPos()}).setHidden(false);
}

void TransitionManager::pushIn(Node& go, Callback<> onCompleteAction) {
    cancelTweens(go);
    go.setPosition({offScreenXPos(), onScreenYPos()}).setHidden(false);
    tween(go)
        .moveXTo(0, enteryTime)
        .ease(Ease::OutElastic)
        .overshoot(overShoot)
        .period(period)
        .onComplete(onCompleteAction);
}

void TransitionManager::pushInDialog(Node& go, Callback<> onCompleteAction) {
    cancelTweens(go);
    setOnScreenPos(go.setScale(0));
    tween(go).scaleTo(1, 0.5s).ease(Ease::OutBack).period(0.35F).onComplete(onCompleteAction);
}

void TransitionManager::popOut(Node& go) {
    cancelTweens(go);
    tween(go).moveXTo(offScreenXPos(), exitTime).onComplete([&go] { setOffScreenPos(go); });
}

void Utillites::AnimateSmallScreen(Node& screenObj, Node& dialogPanel, float scale) {
    cancelTweens(screenObj);
    cancelTweens(dialogPanel);
    screenObj.setScale(1).setX(0).setHidden(false);
    tween(dialogPanel.setScale(0)).scaleTo(scale, 0.464s).ease(Ease::OutBack).delay(0.033s);
}

void Utillites::AnimateSmallScreen(Node& screenObj, Node& dialogPanel) {
    AnimateSmallScreen(screenObj, dialogPanel, dialogScale());
}

float dialogScale() {
    // Dialogs are drawn for the smallest canvas, which the canvas of every window holds, since it grows taller in a
    // narrow window rather than narrower. Were the scale taken from the window's shape, it would shrink a dialog twice
    // over, and a dialog would keep the scale of the shape that the window had when it opened.
    const Vec2 canvas = engine().viewport().canvasSize();
    return std::min({canvas.x / Viewport::ReferenceSize.x, canvas.y / Viewport::ReferenceSize.y, 1.0F});
}

void setDialogSize(Node& panel) {
    panel.setScale(dialogScale());
}

}  // namespace pellow
