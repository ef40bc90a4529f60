#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace pellow {

class Particles;

/// The sparkle over a part that is being revealed. It scatters over its node's rectangle.
class BM_ParticleEffectScript : public Component {
public:
    void Play();
    /// The delay is in real time.
    void StopEffect(Seconds delay);

    Signal<> OnParticleSystemCompleted;

private:
    void onCreate() override;
    Routine reportCompletion();
    Routine stopAfter(Seconds delay);

    Particles* particleEffect_ = nullptr;
};

}  // namespace pellow
