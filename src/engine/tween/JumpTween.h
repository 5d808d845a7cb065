#pragma once

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/tween/TweenCore.h"

namespace tikkel {

// Moves a position to `end` in `jumps` hops that rise `power` above the straight line.
class JumpTween final : public TweenCore {
public:
    JumpTween(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float power,
              int jumps);

protected:
    bool Startup() override;
    void Apply(float position, int loopIndex) override;

private:
    std::function<Vector2()> getter_;
    std::function<void(Vector2)> setter_;
    Vector2 end_;
    float power_;
    int jumps_;
    Vector2 start_;
};

}  // namespace tikkel
