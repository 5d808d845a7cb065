/*
 * Limits a camera centre to the level's edges, treating each axis on its own.
 */
#include "engine/camera/CameraBounds.h"

#include <algorithm>

namespace tikkel {
namespace {

float ClampAxis(float value, float low, float high, float halfView) {
    // Also keeps std::clamp's limits in order: bounds 0 to 10 with a half-view of 6 would give 6
    // and 4.
    if (high - low <= 2.0f * halfView) return (low + high) * 0.5f;
    return std::clamp(value, low + halfView, high - halfView);
}

}  // namespace

Vector2 CameraBounds::Clamp(Vector2 center, float orthographicSize, float aspect) const {
    if (!enabled) return center;
    return {ClampAxis(center.x, left, right, orthographicSize * aspect),
            ClampAxis(center.y, bottom, top,
                      keptHalfHeight > 0.0f ? std::min(orthographicSize, keptHalfHeight) : orthographicSize)};
}

}  // namespace tikkel
