#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/tween/TweenCore.h"

namespace tikkel {

// Shakes a 2D value about where it was: `vibrato` offsets a second, the first along +x and each one
// opposite the last, turned by up to `randomness` degrees at random; they shrink to nothing when
// `fadeOut`. It always ends exactly where it began.
class ShakeTween final : public TweenCore {
public:
    ShakeTween(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 strength,
               int vibrato, float randomness, bool fadeOut);

protected:
    bool Startup() override;
    void Apply(float position, int loopIndex) override;

private:
    std::function<Vector2()> getter_;
    std::function<void(Vector2)> setter_;
    Vector2 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    Vector2 start_;
    std::vector<Vector2> offsets_;  // first and last are zero
};

}  // namespace tikkel
