/*
 * Builds the triangle lists for images: a whole rectangle, a partly filled one or a nine-slice.
 * The functions keep no state and return a new list with three vertices per triangle. Quad and
 * Filled take texture coordinates from a point's place in the full rectangle, so a partial fill
 * uncovers the picture instead of squeezing it; Sliced sets its own from the border fractions.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tikkel::ImageMesh {
namespace {

// Position y runs up while v runs down, hence the flip: a point 25 above the bottom of a rectangle
// 100 high gets v = 0.75. A side of zero length gives 0 instead of a division by zero.
MeshVertex At(const Rect& rect, Vector2 p, Color color) {
    const float u = rect.width > 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
    const float v = rect.height > 0.0f ? 1.0f - (p.y - rect.y) / rect.height : 0.0f;
    return {p, color, {u, v}};
}

void AddQuad(std::vector<MeshVertex>& out, const MeshVertex& bl, const MeshVertex& tl, const MeshVertex& tr,
             const MeshVertex& br) {
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

// Where a ray from the centre of the rectangle at `degrees` (0 = right, counter-clockwise) leaves it.
Vector2 EdgePoint(const Rect& rect, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const Vector2 d{std::cos(r), std::sin(r)};
    const Vector2 half = rect.size() * 0.5f;
    // Distances along the ray to the vertical and the horizontal sides; the nearer one is where it
    // leaves. In a 200 by 100 rectangle at 45 degrees they are about 141 and 71, so the ray ends
    // on the top side, 50 right of the centre. A ray parallel to a pair of sides gets a huge
    // distance, so the other pair decides.
    const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
    const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
    return rect.center() + d * std::min(tx, ty);
}

}  // namespace

std::vector<MeshVertex> Quad(const Rect& rect, Color color) {
    std::vector<MeshVertex> out;
    AddQuad(out, At(rect, {rect.x, rect.y}, color), At(rect, {rect.x, rect.yMax()}, color),
            At(rect, {rect.xMax(), rect.yMax()}, color), At(rect, {rect.xMax(), rect.y}, color));
    return out;
}

std::vector<MeshVertex> Filled(const Rect& rect, FillMethod method, int origin, float amount, bool clockwise,
                               Color color) {
    const float a = std::clamp(amount, 0.0f, 1.0f);
    if (a <= 0.0f || rect.empty()) return {};
    std::vector<MeshVertex> out;
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        Rect part = rect;
        if (method == FillMethod::Horizontal) {
            part.width = rect.width * a;
            // Filling from the far side moves the part's start as well: 0.25 of a width of 200
            // begins 150 from the left.
            if (origin == static_cast<int>(FillOrigin::Right)) part.x = rect.xMax() - part.width;
        } else {
            part.height = rect.height * a;
            if (origin == static_cast<int>(FillOrigin::Top)) part.y = rect.yMax() - part.height;
        }
        AddQuad(out, At(rect, {part.x, part.y}, color), At(rect, {part.x, part.yMax()}, color),
                At(rect, {part.xMax(), part.yMax()}, color), At(rect, {part.xMax(), part.y}, color));
        return out;
    }
    // Radial: a fan from the centre, through every corner the sweep passes.
    static constexpr float kOriginAngle[] = {270.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    // The table must keep the order of RadialOrigin; clamping keeps an unknown origin inside it.
    const float start = kOriginAngle[std::clamp(origin, 0, 3)];
    // Angles grow counter-clockwise, so a clockwise sweep is negative: a quarter from the top runs
    // from 90 to 0 degrees.
    const float sweep = a * 360.0f * (clockwise ? -1.0f : 1.0f);
    std::vector<float> angles{start};
    const Vector2 half = rect.size() * 0.5f;
    // The corner angles depend on the proportions; only a square has them at 45, 135, 225 and 315.
    const float cornerAngle = std::atan2(half.y, half.x) * 180.0f / std::numbers::pi_v<float>;
    const float corners[] = {cornerAngle, 180.0f - cornerAngle, 180.0f + cornerAngle, 360.0f - cornerAngle};
    std::vector<float> passed;
    // A sweep can leave the 0 to 360 range, so corners are also tried whole turns away.
    // Counter-clockwise from the bottom it runs from 270 to 630, and a square's 45 degree corner
    // is met at 405.
    for (float c : corners)
        for (float turn : {-360.0f, 0.0f, 360.0f, 720.0f}) {
            const float at = c + turn;
            // Dividing by the signed sweep gives positive offsets in either direction: from 90
            // with a sweep of -90, the corner at 45 lies at -45 / -90 = 0.5. The sweep can't be
            // zero, as an amount of 0 has returned above.
            const float offset = (at - start) / sweep;  // 0..1 along the sweep
            if (offset > 0.0f && offset < 1.0f) passed.push_back(offset);
        }
    // The fan needs its corners in the order the sweep meets them, or its triangles would overlap.
    std::sort(passed.begin(), passed.end());
    for (float offset : passed) angles.push_back(start + sweep * offset);
    angles.push_back(start + sweep);
    const MeshVertex centre = At(rect, rect.center(), color);
    for (size_t i = 0; i + 1 < angles.size(); ++i)
        out.insert(out.end(), {centre, At(rect, EdgePoint(rect, angles[i]), color),
                               At(rect, EdgePoint(rect, angles[i + 1]), color)});
    return out;
}

std::vector<MeshVertex> Sliced(const Rect& rect, const SliceBorder& border, const SliceBorder& uvBorder,
                               Color color) {
    // Borders wider than the rectangle shrink in proportion, as a small button still shows its corners.
    const float sx = std::min(1.0f, rect.width / std::max(1e-6f, border.left + border.right));
    // With borders of 30 and 30 in a height of 40 the factor is 40 / 60, so each becomes 20. The
    // tiny minimum avoids dividing by zero when there are no borders.
    const float sy = std::min(1.0f, rect.height / std::max(1e-6f, border.bottom + border.top));
    const float xs[] = {rect.x, rect.x + border.left * sx, rect.xMax() - border.right * sx, rect.xMax()};
    const float ys[] = {rect.y, rect.y + border.bottom * sy, rect.yMax() - border.top * sy, rect.yMax()};
    // The texture cuts are not scaled with the borders, so a shrunken corner still shows its whole
    // part of the picture.
    const float us[] = {0.0f, uvBorder.left, 1.0f - uvBorder.right, 1.0f};
    const float vs[] = {1.0f, 1.0f - uvBorder.bottom, uvBorder.top, 0.0f};
    std::vector<MeshVertex> out;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Strips without width or height are dropped: with no borders only the middle piece
            // remains, and where two borders meet the middle goes.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const auto v = [&](int x, int y) { return MeshVertex{{xs[x], ys[y]}, color, {us[x], vs[y]}}; };
            AddQuad(out, v(i, j), v(i, j + 1), v(i + 1, j + 1), v(i + 1, j));
        }
    return out;
}

float Area(const std::vector<MeshVertex>& triangles) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        // Half the absolute cross product, so winding doesn't matter; overlapping triangles count
        // twice.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

}  // namespace tikkel::ImageMesh
