/*
 * Steps the running tweens once per update and passes on the eased share of the way. A tween sits
 * out its delay as negative elapsed time, then builds its step function from the values of that
 * moment, and is stepped until its legs are used up. Cancelling, completing and failing only mark
 * a tween as ended; the sweep at the end of an update drops it.
 */
#include "engine/motion/Tweens.h"

#include <algorithm>
#include <optional>

#include "base/Callback.h"
#include "engine/scene/Engine.h"

namespace pellow {
namespace {

/// Absorbs rounding, so that a tween of a whole number of frames ends in its last.
constexpr Seconds Slack{1e-5};

void advance(TweenState& tween, Seconds delta) {
    tween.elapsed += delta;
    if (tween.elapsed + Slack < 0s) {
        return;
    }
    if (!tween.step) {
        if (tween.onStart) {
            tween.onStart();
        }
        // onStart may have cancelled the tween or ended its owner, and then begin must not run.
        if (!tween.running()) {
            return;
        }
        tween.step = tween.begin();
    }
    const bool instant = tween.duration <= 0s;
    // A tween with negative legs finishes only when it has no duration, which also keeps the
    // division below from a zero.
    const bool finished = instant || (tween.legs >= 0 && tween.elapsed + Slack >= tween.duration * tween.legs);
    float time = tween.yoyo ? 0 : 1;
    if (!finished) {
        const double legsGone = std::max(tween.elapsed / tween.duration, 0.0);
        // At 1.25 legs a yoyo is on its way back, at time 0.75; a plain loop is at 0.25.
        const bool returning = tween.yoyo && std::fmod(legsGone, 2) >= 1;
        time = static_cast<float>(returning ? 1 - std::fmod(legsGone, 1) : std::fmod(legsGone, 1));
    }
    const float share = tween.easing(time);
    tween.step(share);
    if (tween.onUpdate && tween.running()) {
        tween.onUpdate(share);
    }
    if (finished && tween.running()) {
        tween.ended = true;
        if (tween.onComplete) {
            tween.onComplete();
        }
    }
}

}  // namespace

void Tweens::update(Seconds delta) {
    // Actions may add tweens, so this goes by index and leaves new ones for the next update.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (!tween.running()) {
            continue;
        }
        std::optional<Engine::AmbientChanges> ambient;
        if (tween.ambient) {
            ambient.emplace(engine());
        }
        if (!guarded("a tween", [&] { advance(tween, delta); })) {
            tween.ended = true;
        }
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->running(); });
}

void Tweens::cancel(const Owner& owner) {
    const Lifetime lifetime = owner.lifetime();
    for (const auto& tween : tweens_) {
        tween->ended |= tween->owner == lifetime;
    }
}

void Tweens::cancelAll() {
    for (const auto& tween : tweens_) {
        tween->ended = true;
    }
}

bool Tweens::any(const Owner& owner) const {
    const Lifetime lifetime = owner.lifetime();
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& tween) { return tween->running() && tween->owner == lifetime; });
}

bool Tweens::anyRunning(bool ambient) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& tween) { return tween->ambient == ambient && tween->running(); });
}

}  // namespace pellow
