#pragma once

#include "engine/tween/Vector2PropertyTween.h"

namespace tikkel {

// Moves a position to `end` in `jumps` hops that rise `power` above the straight line.
class JumpTween final : public Vector2PropertyTween {
public:
    JumpTween(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float power,
              int jumps);

protected:
    bool Startup() override;
    void Apply(float position, int loopIndex) override;

private:
    Vector2 end_;
    float power_;
    int jumps_;
};

}  // namespace tikkel
