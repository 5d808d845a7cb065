/*
 * Cuts an outline into convex pieces. The outline is first turned counter-clockwise, which the
 * convexity, corner and triangle tests all rely on, and is returned whole if it already fits.
 * Otherwise each pass cuts one triangle off the ring, so n points give up to n - 2 pieces.
 */
#include "engine/physics/ConvexPieces.h"

#include <cmath>

namespace tikkel {
namespace {

// Twice the signed area of triangle o, a, b: positive when the path turns left, zero when the
// points lie on a line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The unit square, counter-clockwise, sums to 2 and gives 1; clockwise it gives -1.
float SignedArea(const std::vector<Vector2>& p) {
    float area = 0.0f;
    for (size_t i = 0, n = p.size(); i < n; ++i) area += Cross({}, p[i], p[(i + 1) % n]);
    return area * 0.5f;
}

bool IsConvex(const std::vector<Vector2>& p) {
    for (size_t i = 0, n = p.size(); i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0.0f) return false;
    return true;
}

// Points on the border count as inside, so a corner touched by another point is not cut.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& outline, size_t maxPoints) {
    std::vector<std::vector<Vector2>> pieces;
    if (outline.size() < 3) return pieces;
    std::vector<Vector2> ring = outline;
    const float area = SignedArea(ring);
    if (std::fabs(area) < 1e-6f) return pieces;
    if (area < 0.0f) ring.assign(outline.rbegin(), outline.rend());  // counter-clockwise from here on
    if (ring.size() <= maxPoints && IsConvex(ring)) {
        pieces.push_back(std::move(ring));
        return pieces;
    }
    // Ear clipping: cut off a convex corner with no other point inside it until a triangle is left.
    size_t guard = ring.size() * ring.size();
    while (ring.size() > 3 && guard-- > 0) {
        const size_t n = ring.size();
        for (size_t i = 0; i < n; ++i) {
            const Vector2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (Cross(a, b, c) <= 0.0f) continue;
            bool blocked = false;
            for (size_t j = 0; j < n && !blocked; ++j)
                if (j != i && j != (i + 1) % n && j != (i + n - 1) % n)
                    blocked = InTriangle(ring[j], a, b, c);
            if (blocked) continue;
            pieces.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    if (ring.size() == 3 && Cross(ring[0], ring[1], ring[2]) > 0.0f) pieces.push_back(ring);
    return pieces;
}

}  // namespace tikkel
