#pragma once

#include "base/Instance.h"
#include "engine/motion/Tween.h"

namespace pellow {

struct TweenState {
    Lifetime owner;
    Seconds duration{};
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> step;
    Easing easing;
    /// Negative while the delay lasts.
    Seconds elapsed{};
    /// How many times the way is gone, in either direction; negative for ever.
    int legs = 1;
    bool yoyo = false;
    bool ambient = false;
    bool ended = false;
    std::function<void()> onStart;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;

    bool running() const { return !ended && owner.alive(); }
};

/// Runs the started tweens. The engine owns it; game code uses the functions of Tween.h.
class Tweens : public Instance<Tweens> {
public:
    void add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }
    void update(Seconds delta);
    void cancel(const Owner& owner);
    void cancelAll();
    bool any(const Owner& owner) const;
    /// Whether any tween runs, of those that are ambient or of the others.
    bool anyRunning(bool ambient) const;

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace pellow
