#pragma once

#include <algorithm>

#include "base/Clock.h"
#include "base/Geometry.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Routine.h"

// The event's animations run on real time, so they cannot be tweens.
namespace pellow {

/// Goes from 0 to 1 over a length of real time, one frame a step. The last step is exactly 1:
///
///     for (Progress t(0.4s); co_await t.step();) {
///         node.setAlpha(t);
///     }
class Progress {
public:
    struct Step {
        Progress& progress;

        bool await_ready() const { return progress.share_ >= 1; }
        void await_suspend(Routine::Handle routine) const { nextFrame().await_suspend(routine); }
        bool await_resume() const { return progress.advance(); }
    };

    explicit Progress(Seconds length) : length_(length) {}

    Step step() { return {*this}; }
    operator float() const { return share_; }

private:
    bool advance() {
        const bool running = share_ < 1;
        share_ = static_cast<float>(std::min((Clock::instance().monotonic() - start_) / length_, 1.0));
        return running;
    }

    Seconds start_ = Clock::instance().monotonic();
    Seconds length_;
    float share_ = 0;
};

/// Measures the real time between frames.
class FrameTimer {
public:
    /// The seconds since the last call.
    float lap() {
        const Seconds now = Clock::instance().monotonic();
        return static_cast<float>((now - std::exchange(last_, now)).count());
    }

private:
    Seconds last_ = Clock::instance().monotonic();
};

/// Swings past 1 before it settles there.
inline float outBack(float t) {
    return Easing{Ease::OutBack}(t);
}

/// Rises from 0 to 1 and falls back.
inline float hump(float t) {
    return std::sin(t * std::numbers::pi_v<float>);
}

/// Swings to either side `cycles` times, dying away.
inline float wobble(float t, float cycles) {
    return (1 - t) * hump(2 * cycles * t);
}

}  // namespace pellow
