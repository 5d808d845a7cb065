#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace tikkel {

class OffscreenPointer;
class RectTransform;

// Keeps the goal pointers readable: after they have placed themselves on the screen's edge, each one
// showing is moved along that edge to the nearest place clear of the HUD's controls and of the pointers
// already placed, so badges and distances never stack or cover the stick, the buttons or the panels.
// It runs after the pointers (it is made after them).
class GoalPointerLayout : public Component {
public:
    std::vector<Ref<OffscreenPointer>> pointers;
    std::vector<Ref<RectTransform>> keepClear;
    // A pointer's room round its centre (badge, arrow and distance), in canvas units.
    float radius = 64.0f;
    // From the screen edge to a pointer's centre, and the strip kept along the top, in canvas units.
    float edgeInset = 120.0f;
    float topReserve = 0.0f;

    void LateUpdate() override;

    // The layout itself, in screen pixels: each wanted centre moved along the edge of `frame` to the
    // nearest point whose circle of `radius` stays out of `blocked` and of the circles placed before.
    static std::vector<Vector2> Spread(const std::vector<Vector2>& wanted, Rect frame, float radius,
                                       const std::vector<Rect>& blocked);
};

}  // namespace tikkel
