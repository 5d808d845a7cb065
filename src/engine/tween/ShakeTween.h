#pragma once

#include <vector>

#include "engine/tween/Vector2PropertyTween.h"

namespace tikkel {

// Shakes a 2D value about where it was: `vibrato` offsets a second, the first along +x and each one
// opposite the last, turned by up to `randomness` degrees at random; they shrink to nothing when
// `fadeOut`. It always ends exactly where it began.
class ShakeTween final : public Vector2PropertyTween {
public:
    ShakeTween(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 strength,
               int vibrato, float randomness, bool fadeOut);

protected:
    bool Startup() override;
    void Apply(float position, int loopIndex) override;

private:
    Vector2 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    std::vector<Vector2> offsets_;  // first and last are zero
};

}  // namespace tikkel
