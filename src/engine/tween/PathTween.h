#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/tween/TweenCore.h"

namespace tikkel {

// Moves a position along a Catmull-Rom curve through the start and the given points, at an even
// speed along the curve (measured with `resolution` samples per segment).
class PathTween final : public TweenCore {
public:
    PathTween(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
              std::vector<Vector2> points, int resolution);

    // The curve through p1..p2 at t, with p0 and p3 as the neighbours that shape it.
    static Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t);

protected:
    bool Startup() override;
    void Apply(float position, int loopIndex) override;

private:
    Vector2 PointAt(float segmentPosition) const;

    std::function<Vector2()> getter_;
    std::function<void(Vector2)> setter_;
    std::vector<Vector2> points_;  // the start, then the given points
    int resolution_;
    std::vector<float> lengths_;  // running length at each sample
};

}  // namespace tikkel
