/*
 * Turns rounded rectangles, rings, circles and polylines into indexed triangles. Each Append
 * function adds to whatever the mesh already holds, so indices are always counted from the
 * vertices present at that moment. RoundedOutline supplies the edge points for both the filled and
 * the ring shapes, and a circle is a square whose corner radius is half its side.
 */
#include "engine/render/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace tikkel::ShapeGeometry {
namespace {

constexpr float kHalfPi = 1.57079632679f;

// Returns the new vertex's index, which callers use as the base for their triangles.
int AddVertex(MeshDraw& mesh, Vector2 p, Color color) {
    mesh.vertices.push_back({p, color, {}});
    return static_cast<int>(mesh.vertices.size()) - 1;
}

void AddTriangle(MeshDraw& mesh, int a, int b, int c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// The corners have to follow one another around the quad, because both triangles share the
// diagonal from a to c.
void AddQuad(MeshDraw& mesh, Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) {
    const int i = AddVertex(mesh, a, color);
    AddVertex(mesh, b, color);
    AddVertex(mesh, c, color);
    AddVertex(mesh, d, color);
    AddTriangle(mesh, i, i + 1, i + 2);
    AddTriangle(mesh, i, i + 2, i + 3);
}

}  // namespace

int SegmentsFor(float radius) {
    // A radius of 10 gives 3 + 2 = 5 steps; from about 63 upwards the count stays at 24.
    return std::clamp(static_cast<int>(radius * 0.35f) + 2, 2, 24);
}

std::vector<Vector2> RoundedOutline(const Rect& rect, float radius, int segments) {
    // Limited to half the shorter side, so opposite corner arcs cannot overlap.
    const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    const Vector2 centers[4] = {{rect.xMax() - r, rect.y + r},
                                {rect.xMax() - r, rect.yMax() - r},
                                {rect.x + r, rect.yMax() - r},
                                {rect.x + r, rect.y + r}};
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(4 * (segments + 1)));
    for (int corner = 0; corner < 4; ++corner) {
        // With y pointing down, -90 degrees is straight up: the first arc runs from the top to the
        // right side, and each later corner starts a quarter turn further on.
        const float start = -kHalfPi + corner * kHalfPi;
        // Both ends of the arc are included, giving segments + 1 points per corner. A zero radius
        // still yields them all, on one spot, so the point count depends on segments alone.
        for (int i = 0; i <= segments; ++i) {
            const float angle = start + kHalfPi * static_cast<float>(i) / static_cast<float>(segments);
            points.push_back(centers[corner] + Vector2{std::cos(angle), std::sin(angle)} * r);
        }
    }
    return points;
}

void AppendRoundedRect(MeshDraw& mesh, const Rect& rect, float radius, Color color) {
    if (rect.empty()) return;
    const auto outline = RoundedOutline(rect, radius, SegmentsFor(radius));
    const int center = AddVertex(mesh, rect.center(), color);
    for (const Vector2& p : outline) AddVertex(mesh, p, color);
    const int n = static_cast<int>(outline.size());
    // A fan around the centre; the modulo joins the last outline point back to the first.
    for (int i = 0; i < n; ++i) AddTriangle(mesh, center, center + 1 + i, center + 1 + (i + 1) % n);
}

void AppendRoundedRing(MeshDraw& mesh, const Rect& rect, float radius, float width, Color color) {
    if (rect.empty() || width <= 0.0f) return;
    // A band wider than half the shorter side would give the inner rectangle a negative size.
    const float w = std::min(width, std::min(rect.width, rect.height) * 0.5f);
    const int segments = SegmentsFor(radius);
    const Rect inner{rect.x + w, rect.y + w, rect.width - 2 * w, rect.height - 2 * w};
    const auto outer = RoundedOutline(rect, radius, segments);
    // Built with the same segment count as the outer outline, so points with equal index face each
    // other across the band.
    const auto inside = RoundedOutline(inner, std::max(0.0f, radius - w), segments);
    const int base = static_cast<int>(mesh.vertices.size());
    const int n = static_cast<int>(outer.size());
    for (int i = 0; i < n; ++i) {
        AddVertex(mesh, outer[static_cast<size_t>(i)], color);
        AddVertex(mesh, inside[static_cast<size_t>(i)], color);
    }
    for (int i = 0; i < n; ++i) {
        // Outer points sit at even offsets from base and inner ones at odd offsets, so a + 1 is
        // the inner partner of a. For the last i, b wraps to base.
        const int a = base + 2 * i, b = base + 2 * ((i + 1) % n);
        AddTriangle(mesh, a, b, a + 1);
        AddTriangle(mesh, a + 1, b, b + 1);
    }
}

void AppendCircle(MeshDraw& mesh, Vector2 center, float radius, float outline, Color color) {
    const Rect square{center.x - radius, center.y - radius, radius * 2, radius * 2};
    if (outline > 0.0f)
        AppendRoundedRing(mesh, square, radius, outline, color);
    else
        AppendRoundedRect(mesh, square, radius, color);
}

void AppendPolyline(MeshDraw& mesh, const std::vector<Vector2>& points, float width, bool closed,
                    Color color) {
    const size_t n = points.size();
    if (n < 2 || width <= 0.0f) return;
    const float half = width * 0.5f;
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % n];
        const Vector2 along = (b - a).Normalized();
        const Vector2 side = Vector2{-along.y, along.x} * half;
        AddQuad(mesh, a + side, b + side, b - side, a - side, color);
    }
    if (width < 3.0f) return;
    // An open line gets discs at its inner points only, which leaves its two ends flat.
    for (size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i)
        AppendCircle(mesh, points[i], half, 0.0f, color);
}

}  // namespace tikkel::ShapeGeometry
