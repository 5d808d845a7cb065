/*
 * Holds a corner and a size, and derives the far edges, centre and overlap from them. Nothing
 * stops a negative size; empty() treats it like zero.
 */
#pragma once

#include <algorithm>

#include "engine/math/Vector2.h"

namespace tikkel {

// An axis-aligned rectangle: x, y is the corner with the smallest coordinates.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float w, float h)
        : x(xValue), y(yValue), width(w), height(h) {}

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool empty() const { return width <= 0.0f || height <= 0.0f; }
    // Half-open, so a point on the edge shared by two adjoining rectangles lies in just one of
    // them.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    constexpr bool operator==(const Rect&) const = default;

    // {0, 0, 10, 10} and {6, 4, 10, 10} give {6, 4, 4, 6}. Without overlap the negative extent is
    // raised to 0, so empty() is true.
    static constexpr Rect Intersection(const Rect& a, const Rect& b) {
        const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
        const float right = std::min(a.xMax(), b.xMax()), bottom = std::min(a.yMax(), b.yMax());
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
};

}  // namespace tikkel
