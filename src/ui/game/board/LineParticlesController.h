#pragma once

#include <array>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace pellow {

class Particles;

/// A fixed stock of small bursts of stars, so that however wild a stroke is, it costs no more than these.
class LineParticlesController : public Component {
public:
    /// Plays a burst at a point of the node's space, unless all are still playing.
    void InitMovingStarAloneHover(Vec2 position, Color color);

private:
    void onCreate() override;
    Particles* getFreeObj() const;
    static void PlayParticles(Particles& star, Vec2 position, Color color);

    std::array<Particles*, 32> starsList_{};
};

}  // namespace pellow
