/*
 * Startup draws a list of random offsets once, and Apply moves through it in even steps, adding
 * the blended offset to the start value. Loops and restarts therefore replay the same shake.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/system/Random.h"

namespace tikkel {

ShakeTween::ShakeTween(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 strength,
                       int vibrato, float randomness, bool fadeOut)
    : Vector2PropertyTween(std::move(getter), std::move(setter)),
      strength_(strength),
      vibrato_(vibrato),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut) {}

bool ShakeTween::Startup() {
    Vector2PropertyTween::Startup();
    // Ten a second over 0.5 seconds makes 5 shakes; with the zeros at both ends that is 7 offsets
    // and 6 segments.
    const int shakes = std::max(1, static_cast<int>(std::lround(vibrato_ * duration)));
    offsets_.assign(1, Vector2{});
    // The first kick leaves along +x give or take the randomness: with none, a straight side-to-side rattle.
    float angle = Random::Range(-randomness_, randomness_);
    for (int i = 0; i < shakes; ++i) {
        // With 5 shakes the fading sizes run 1, 0.8, 0.6, 0.4, 0.2.
        const float size = fadeOut_ ? static_cast<float>(shakes - i) / static_cast<float>(shakes) : 1.0f;
        const Vector2 direction = Vector2::Right().Rotated(angle);
        offsets_.push_back({direction.x * strength_.x * size, direction.y * strength_.y * size});
        angle += 180.0f + Random::Range(-randomness_, randomness_);
    }
    offsets_.push_back(Vector2{});
    return true;
}

void ShakeTween::Apply(float position, int) {
    const float segments = static_cast<float>(offsets_.size() - 1);
    const float at = std::clamp(position, 0.0f, 1.0f) * segments;
    // At position 1 the index stops one short of the last offset, so index + 1 stays valid and
    // within becomes 1.
    const size_t index = std::min(static_cast<size_t>(at), offsets_.size() - 2);
    const float within = at - static_cast<float>(index);
    Set(start() + Vector2::Lerp(offsets_[index], offsets_[index + 1], within));
}

}  // namespace tikkel
