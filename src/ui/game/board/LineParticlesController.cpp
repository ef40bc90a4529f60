/*
 * Makes all its emitters once, when the component is created, and reuses whichever has finished
 * for the next burst.
 */
#include "ui/game/board/LineParticlesController.h"

#include "base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Particles.h"

namespace pellow {

void LineParticlesController::onCreate() {
    // A reference to the pointer, so that the new emitter is stored in the array itself.
    for (Particles*& star : starsList_) {
        star = &node().add<Particles>();
    }
}

void LineParticlesController::InitMovingStarAloneHover(Vec2 position, Color color) {
    if (Particles* star = getFreeObj()) {
        PlayParticles(*star, position, color);
    } else {
        logError("star == null");
    }
}

void LineParticlesController::PlayParticles(Particles& star, Vec2 position, Color color) {
    star.play({.count = 3,
               .shape = ParticleShape::Star,
               .colors = {color},
               .origin = position,
               .speed = {320, 560},
               .size = {22, 38},
               .drag = 4,
               .life = 0.55s});
}

// Answers null when all 32 are playing; the burst is then left out and logged, and no running one
// is cut off.
Particles* LineParticlesController::getFreeObj() const {
    const auto found = std::ranges::find_if_not(starsList_, &Particles::isPlaying);
    return found == starsList_.end() ? nullptr : *found;
}

}  // namespace pellow
