#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace tikkel {

JumpTween::JumpTween(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                     float power, int jumps)
    : Vector2PropertyTween(std::move(getter), std::move(setter)),
      end_(end),
      power_(power),
      jumps_(std::max(1, jumps)) {}

bool JumpTween::Startup() {
    Vector2PropertyTween::Startup();
    if (relative) end_ = start() + end_;
    return true;
}

void JumpTween::Apply(float position, int) {
    const float hops = std::clamp(position, 0.0f, 1.0f) * static_cast<float>(jumps_);
    const float hop = hops - std::floor(hops);
    // A parabola per hop, zero at both of its ends and `power` at its top.
    const float height = position >= 1.0f ? 0.0f : 4.0f * power_ * hop * (1.0f - hop);
    Set(Vector2::Lerp(start(), end_, position) + Vector2{0.0f, height});
}

}  // namespace tikkel
