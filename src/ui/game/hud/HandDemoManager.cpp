/*
 * Plays a tapping hand over `TargetUIObject` for a number of loops. One routine does the work: it
 * rests, slides the hand in, taps through `showPointDown` and starts again. Running out of loops,
 * losing the target and an outside stop all lead to `stopHandAnim`, which hides the parts and
 * reports to the callback.
 */
#include "ui/game/hud/HandDemoManager.h"

#include "base/Log.h"
#include "ui/game/hud/DemoHand.h"
#include "ui/kit/Kit.h"

namespace pellow {

void HandDemoManager::onCreate() {
    pointer_ = &node().addChild("Pointer");
    demoImageCircle_ = &pointer_->spawn<Box>("demoImageCircle", Color::White.withAlpha(0.4F), Box::Round).node();
    demoImageCircle_->setSize({180, 180});
    mainObject_ = &DemoHand::addHand(*pointer_);
    hide();
}

void HandDemoManager::startHandAnim(int noOfLoops, Callback<int> onStop) {
    if (isAnimRunning_ || !TargetUIObject) {
        return;
    }
    onAnimStop_ = std::move(onStop);
    isAnimRunning_ = true;
    animLoopCount_ = 0;
    // The target is brought to rest at its normal size, so its own animation does not play under
    // the hand.
    cancelTweens(*TargetUIObject);
    TargetUIObject->setScale(1);
    // Needs `isAnimRunning_` to be set already, since it does nothing otherwise.
    followTarget();
    start(moveHandFromStartPos(noOfLoops));
}

void HandDemoManager::followTarget() {
    if (isAnimRunning_ && TargetUIObject) {
        pointer_->setWorldPosition(TargetUIObject->worldPosition());
    }
}

Routine HandDemoManager::moveHandFromStartPos(int noOfAnimLoop) {
    while (++animLoopCount_ <= noOfAnimLoop && TargetUIObject) {
        co_await wait(restTime);
        tween(mainObject_->setActive(true).setPosition(handStartPos)).moveTo(handEndPos, moveTime);
        co_await wait(moveTime);
        co_await showPointDown();
    }
    logInfo("------ UImoveHandFromStartPos Stop demo");
    stopHandAnim();
}

Routine HandDemoManager::showPointDown() {
    // The target may have gone during the slide; the caller's loop then ends at its next check.
    if (!TargetUIObject) {
        logInfo("------ showPointDown Stop demo");
        co_return;
    }
    tween(*mainObject_).scaleTo(mainObjectScaleDown, scaleTime).yoyo(1);
    tween(*mainObject_).rotateTo(mainObjectRotate, rotateTime);
    tween(demoImageCircle_->setScale(circleStartScale))
        .scaleTo(circleScaleUp, circleTime)
        .delay(circledelay)
        .onStart([this] { demoImageCircle_->setActive(true); })
        .onComplete([this] { demoImageCircle_->setActive(false); });
    co_await wait(tapTime);
    // Undoes the tilt of the tap before the next slide.
    mainObject_->setRotation(0);
}

void HandDemoManager::stopHandAnim() {
    // The flag is read and cleared in one step, so a second call does nothing and the callback is
    // called once per run.
    if (std::exchange(isAnimRunning_, false)) {
        logInfo("------Stop demo");
        stopRoutines();
        hide();
        onAnimStop_(animLoopCount_);
    }
}

void HandDemoManager::hide() {
    for (Node* part : {mainObject_, demoImageCircle_}) {
        // Tweens are cancelled before the reset, or they would go on changing the scale and
        // rotation of the hidden parts.
        cancelTweens(*part);
        part->setActive(false).setScale(1).setRotation(0);
    }
}

}  // namespace pellow
