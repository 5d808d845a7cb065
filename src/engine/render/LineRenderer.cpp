/*
 * Turns the points into a screen-space polyline; local points are scaled, then rotated, then moved
 * by the pose.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

namespace tikkel {

void LineRenderer::SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const {
    if (points.size() < 2) return;
    LineDraw line;
    line.points.reserve(points.size());
    for (const Vector2& p : points) {
        const Vector2 world =
            useWorldSpace ? p : pose.position + Vector2::Scale(p, pose.scale).Rotated(pose.rotation);
        line.points.push_back(context.camera.WorldToScreen(world));
    }
    const float scale = useWorldSpace ? 1.0f : std::fabs(pose.scale.y);
    // Thin lines keep at least one pixel: a width of 0.01 at 72 pixels per unit would be 0.72.
    // Local lines thicken with the vertical scale alone.
    line.width = std::max(1.0f, width * scale * context.camera.pixelsPerUnit());
    line.color = color_ * override.tint;
    line.closed = loop;
    context.drawList.Add(KeyWith(override), std::move(line));
}

}  // namespace tikkel
