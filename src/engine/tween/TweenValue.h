#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace tikkel {

// How each tweenable type is blended and how far apart two values are (for speed-based tweens).
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Distance(float a, float b) { return std::fabs(b - a); }
};

template <>
struct TweenValue<Vector2> {
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); }
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
};

template <>
struct TweenValue<Color> {
    static Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    // The largest channel change, so a speed of 1 fades black to white in one second.
    static float Distance(Color a, Color b) {
        return std::max(
            {std::fabs(b.r - a.r), std::fabs(b.g - a.g), std::fabs(b.b - a.b), std::fabs(b.a - a.a)});
    }
};

}  // namespace tikkel
