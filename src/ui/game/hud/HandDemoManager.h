#pragma once

#include "base/Callback.h"
#include "engine/scene/Node.h"

namespace pellow {

/// A hand that moves onto a control and taps it, a few times over, with a circle pulsing under the fingertip.
class HandDemoManager : public Component {
public:
    /// Ignored while the hand is running, and without a target. `onStop` hears the number of loops begun.
    void startHandAnim(int noOfLoops, Callback<int> onStop = {});
    void stopHandAnim();
    bool isAnimRunning() const { return isAnimRunning_; }

    Weak<Node> TargetUIObject;
    /// From the target's pivot.
    Vec2 handStartPos{280, 500};
    Vec2 handEndPos;
    float circleStartScale = 0.6F;
    float circleScaleUp = 1.2F;
    float mainObjectScaleDown = 0.8F;
    /// Degrees.
    float mainObjectRotate = 20;
    /// A loop is these three, one after the other.
    Seconds restTime = 0.5s;
    Seconds moveTime = 1.4s;
    Seconds tapTime = 1.2s;
    Seconds scaleTime = 0.6s;
    Seconds rotateTime = 0.6s;
    Seconds circleTime = 0.6s;
    Seconds circledelay = 0.2s;

private:
    void onCreate() override;
    void lateUpdate() override { followTarget(); }

    void followTarget();
    Routine moveHandFromStartPos(int noOfAnimLoop);
    Routine showPointDown();
    void hide();

    /// Stays on the target without being its child, so that either may go first.
    Node* pointer_ = nullptr;
    Node* mainObject_ = nullptr;
    Node* demoImageCircle_ = nullptr;
    Callback<int> onAnimStop_;
    int animLoopCount_ = 0;
    bool isAnimRunning_ = false;
};

}  // namespace pellow
