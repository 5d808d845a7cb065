#pragma once

#include "engine/math/Vector2.h"

namespace tikkel {

// The level's edges in world units; the camera keeps its whole view inside them while enabled.
struct CameraBounds {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
    bool enabled = true;
    // Above zero, only this much of the view's half-height must stay inside: a view made taller than
    // that (a phone held upright) may reach past the top and bottom edges by the difference, so the
    // camera can still follow a target standing near them.
    float keptHalfHeight = 0.0f;

    // The nearest centre whose view (orthographicSize high in half, aspect wide by high) lies inside.
    // On an axis where the view is larger than the bounds, the view is centred on them.
    Vector2 Clamp(Vector2 center, float orthographicSize, float aspect) const;
};

}  // namespace tikkel
