#include "engine/animation/Curve.h"

#include <algorithm>

namespace tikkel {
namespace {

float CubicAt(float p1, float p2, float s) {
    const float u = 1.0f - s;
    return 3.0f * u * u * s * p1 + 3.0f * u * s * s * p2 + s * s * s;
}

}  // namespace

float Curve::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (type) {
        case Type::Linear:
            return t;
        case Type::Stepped:
            return t >= 1.0f ? 1.0f : 0.0f;
        case Type::Bezier:
            break;
    }
    // The curve's x is monotonic for control points inside 0..1, so bisection finds the parameter.
    float low = 0.0f, high = 1.0f, s = t;
    for (int i = 0; i < 24; ++i) {
        s = (low + high) * 0.5f;
        if (CubicAt(cx1, cx2, s) < t)
            low = s;
        else
            high = s;
    }
    return CubicAt(cy1, cy2, s);
}

}  // namespace tikkel
