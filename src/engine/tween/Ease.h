#pragma once

namespace tikkel {

// The shape of a tween's progress over its duration.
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
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for t in [0, 1]; exactly 0 at t <= 0 and exactly 1 at t >= 1 for every curve
// (back and elastic overshoot in between).
float Evaluate(Ease ease, float t);

}  // namespace tikkel
