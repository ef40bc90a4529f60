#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "ui/kit/SwingPath.h"

namespace pellow {

/// A "FREE" badge in the middle of its node that swings to and fro while a rewarded video can be watched.
class FreeNotiAnimation : public Component {
public:
    /// Swings the badge if a video is ready, and hides it if not. Answers whether it swings.
    bool checkVideoAdAndShowFree();
    /// Swings it whatever the state of the videos.
    bool runNotiAnim();
    void startAnim();
    void stopAnim();
    void runAnim();
    /// Builds the two ways along a parabola, and answers the one from right to left.
    const std::vector<Vec2>& setPoints(Vec2 org, int totalPoints, float div);

private:
    void onCreate() override;

    Node* freeRect_ = nullptr;
    kit::Swing swing_;
};

}  // namespace pellow
