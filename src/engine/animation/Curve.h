#pragma once

namespace tikkel {

// How a keyframe's value travels to the next key: straight, held until the next key, or along a
// cubic Bézier through (0,0), (cx1,cy1), (cx2,cy2), (1,1) in (time, progress) space.
struct Curve {
    enum class Type { Linear, Stepped, Bezier };
    Type type = Type::Linear;
    float cx1 = 0.0f, cy1 = 0.0f, cx2 = 1.0f, cy2 = 1.0f;

    static Curve Stepped() { return {Type::Stepped}; }
    static Curve Bezier(float x1, float y1, float x2, float y2) { return {Type::Bezier, x1, y1, x2, y2}; }

    // Progress 0..1 for a fraction t (0..1) of the time between two keys.
    float Evaluate(float t) const;
};

}  // namespace tikkel
