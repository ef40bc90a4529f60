/*
 * Works out each easing from its family's "in" curve: "out" is that curve turned half round, and
 * "in-out" joins two half-size copies in the middle. Family and variant are read from the order of
 * Ease, so every family there must keep its three entries together as In, Out, InOut.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace pellow {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1: the first ends at 7.5625 / 2.75², which is 1, and the
// second starts at 0.25 + 0.75.
float bounceOut(float t) {
    const auto arc = [t](float center, float top) {
        return 7.5625f * (t - center / 2.75f) * (t - center / 2.75f) + top;
    };
    if (t < 1 / 2.75f) {
        return arc(0, 0);
    }
    if (t < 2 / 2.75f) {
        return arc(1.5f, 0.75f);
    }
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float elasticOut(float t, float overshoot, float period) {
    const float swing = -std::exp2(-10 * t) * std::cos(2 * Pi * t / period);
    // The first quarter swing is the way to the target; only what follows is overshoot.
    return 1 + swing * (t < period / 4 ? 1 : overshoot);
}

/// Each family is defined by its "in" curve; the other two are mirrored from it.
float easeIn(Ease family, float t, const Easing& easing) {
    const float pull = 1.70158f * easing.overshoot;
    switch (family) {
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InExpo:
            return std::exp2(10 * (t - 1));
        case Ease::InBounce:
            return 1 - bounceOut(1 - t);
        case Ease::InBack:
            return t * t * ((pull + 1) * t - pull);
        case Ease::InElastic:
            return 1 - elasticOut(1 - t, easing.overshoot, easing.period);
        default:
            return t;
    }
}

}  // namespace

float Easing::operator()(float t) const {
    // The ends are set outright because a curve may miss them: InExpo would start at about 0.001.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    if (curve == Ease::Linear) {
        return t;
    }
    enum { In, Out, InOut, Variants };
    // OutQuad is 5: (5 - 1) % 3 gives 1, Out, and 5 - 1 gives 4, InQuad.
    const int variant = (static_cast<int>(curve) - static_cast<int>(Ease::InSine)) % Variants;
    const auto family = static_cast<Ease>(static_cast<int>(curve) - variant);
    if (variant == InOut) {
        return t < 0.5f ? easeIn(family, 2 * t, *this) / 2 : 1 - easeIn(family, 2 - 2 * t, *this) / 2;
    }
    return variant == In ? easeIn(family, t, *this) : 1 - easeIn(family, 1 - t, *this);
}

}  // namespace pellow
