#pragma once

namespace pellow {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

/// The shape of a movement over time.
struct Easing {
    Ease curve = Ease::Linear;
    /// How far the back and elastic curves swing past their end; 1 is the usual amount.
    float overshoot = 1;
    /// The length of one elastic swing, as a share of the whole time.
    float period = 0.3f;

    /// The share of the way gone when the share `t` of the time has passed.
    float operator()(float t) const;
};

}  // namespace pellow
