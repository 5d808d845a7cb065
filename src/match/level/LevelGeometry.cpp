/*
 * Plane geometry on closed outlines, where the last point joins the first. A circle is tested
 * first by its centre, through an even-odd ray count, and then by its distance to the edges, which
 * catches a centre outside that still reaches in.
 */
#include "match/level/LevelGeometry.h"

#include <algorithm>

namespace tikkel {

namespace {

float SquaredDistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    // This is the squared length, which is what turns the dot product below into a fraction from 0
    // to 1. Zero means both ends coincide, and t = 0 then measures to that single point.
    const float length = ab.x * ab.x + ab.y * ab.y;
    const float t =
        length > 0.0f ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length, 0.0f, 1.0f) : 0.0f;
    const Vector2 d = p - (a + ab * t);
    return d.x * d.x + d.y * d.y;
}

}  // namespace

bool LevelGeometry::Contains(const std::vector<Vector2>& outline, Vector2 point) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[j];
        // The half-open comparison counts a corner on the ray for one of its two edges at most
        // when the outline crosses there, and it skips horizontal edges, so the division never has
        // a zero divisor.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool LevelGeometry::CircleOverlaps(const std::vector<Vector2>& outline, Vector2 center, float radius) {
    if (outline.empty()) return false;
    if (Contains(outline, center)) return true;
    const float r2 = radius * radius;
    // Strictly less: a circle that just touches an edge does not overlap, and with radius 0 only
    // the containment test above can succeed.
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        if (SquaredDistanceToSegment(center, outline[j], outline[i]) < r2) return true;
    return false;
}

bool LevelGeometry::IsAxisAlignedBox(const std::vector<Vector2>& outline) {
    if (outline.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % 4];
        if (a.x != b.x && a.y != b.y) return false;
    }
    return true;
}

std::pair<Vector2, Vector2> LevelGeometry::Bounds(const std::vector<Vector2>& outline) {
    if (outline.empty()) return {};
    Vector2 low = outline[0], high = outline[0];
    for (Vector2 p : outline) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low, high};
}

}  // namespace tikkel
