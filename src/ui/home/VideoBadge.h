#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace pellow {

/// A coin that can swing to and fro on the video button. It is hidden until it is started.
class VideoBadge : public Component {
public:
    /// Shows the badge and swings it until it is stopped.
    void freeHintAnim();
    void stopFreeHintAnim();
    /// Lays both paths along a parabola, and answers the one from right to left.
    const std::vector<Vec2>& getPoints3(Vec2 origin, int totalPoints, float div);

private:
    void onCreate() override;
    void swing(bool leftward);

    std::vector<Vec2> pointsPositive_;
    std::vector<Vec2> pointsNegative_;
    float videoAdNotiOrgRotation_ = 0;
};

}  // namespace pellow
