#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "ui/kit/SwingPath.h"

namespace pellow {

/// The coin over Home's video button, which swings while it is shown.
class VideoBadge : public Component {
public:
    /// Shows the badge and swings it until it is stopped.
    void freeHintAnim();
    void stopFreeHintAnim();
    /// Lays both paths along a parabola, and answers the one from right to left.
    const std::vector<Vec2>& getPoints3(Vec2 origin, int totalPoints, float div);

private:
    void onCreate() override;

    kit::Swing swing_;
};

}  // namespace pellow
