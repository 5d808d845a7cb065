#pragma once

#include "engine/tween/Vector2PropertyTween.h"

namespace tikkel {

// Kicks a 2D value by `punch` and lets it spring back: `vibrato` swings that die away, the swings
// past the rest point scaled by `elasticity` (0: none, 1: as far as the kick); ends where it began.
class PunchTween final : public Vector2PropertyTween {
public:
    PunchTween(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 punch,
               int vibrato, float elasticity);

protected:
    void Apply(float position, int loopIndex) override;

private:
    Vector2 punch_;
    int vibrato_;
    float elasticity_;
};

}  // namespace tikkel
