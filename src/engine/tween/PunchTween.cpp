/*
 * Swings a value along a fixed vector in half sine waves that fade linearly to rest.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tikkel {

PunchTween::PunchTween(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 punch,
                       int vibrato, float elasticity)
    : Vector2PropertyTween(std::move(getter), std::move(setter)),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchTween::Apply(float position, int) {
    const float t = std::clamp(position, 0.0f, 1.0f);
    // With vibrato 2 and elasticity 0.5, t = 0.25 gives 0.75 of the punch and t = 0.75 gives
    // -0.125.
    float swing = std::sin(t * static_cast<float>(vibrato_) * std::numbers::pi_v<float>);
    if (swing < 0.0f) swing *= elasticity_;
    Set(start() + punch_ * (swing * (1.0f - t)));
}

}  // namespace tikkel
