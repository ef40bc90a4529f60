/*
 * Plays a burst of sparkles and signals when it has run out. Play() starts the burst and a routine
 * that watches it, while StopEffect() clears the particles after a delay.
 */
#include "ui/islands/BM_ParticleEffectScript.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Particles.h"
#include "ui/kit/Look.h"

namespace pellow {

void BM_ParticleEffectScript::onCreate() {
    particleEffect_ = &node().add<Particles>();
}

void BM_ParticleEffectScript::Play() {
    node().setActive(true);
    Burst sparkles;
    sparkles.count = 34;
    sparkles.picture = Picture::named("sparkle");
    sparkles.colors = {Color::White, kit::Gold.face, lerp(kit::Gold.face, Color::White, 0.7F)};
    // Four fifths of the node in both directions: a part of 200 by 100 scatters over 160 by 80.
    sparkles.area = node().size() * 0.8F;
    sparkles.speed = {140, 460};
    sparkles.size = {22, 62};
    sparkles.duration = 0.9s;
    particleEffect_->play(sparkles);
    start(reportCompletion());
}

void BM_ParticleEffectScript::StopEffect(Seconds delay) {
    start(stopAfter(delay));
}

// Looks once a frame, so the signal comes in the frame where the particles are first found idle.
Routine BM_ParticleEffectScript::reportCompletion() {
    while (particleEffect_->isPlaying()) {
        co_await nextFrame();
    }
    OnParticleSystemCompleted.emit();
}

Routine BM_ParticleEffectScript::stopAfter(Seconds delay) {
    co_await waitRealtime(delay);
    particleEffect_->clear();
}

}  // namespace pellow
