/*
 * Rescales the task list after each frame's updates so that it stays clear of the stick's ring,
 * and returns it to full size when the ring is hidden or absent.
 */
#include "match/ui/TaskPanelFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tikkel {

float TaskPanelFit::FitScale(float top, float height, float floor) {
    if (height <= 0.0f || top - height >= floor) return 1.0f;
    // With top 1000, height 500 and floor 600 the scale is 400 / 500 = 0.8. A floor of 700 would
    // give 0.6, which is held at 0.75.
    return std::clamp((top - floor) / height, kMinScale, 1.0f);
}

void TaskPanelFit::LateUpdate() {
    RectTransform* list = panel.Get();
    if (!list) return;
    const RectTransform* ring = stick.Get();
    const Canvas* canvas = list->canvas();
    float scale = 1.0f;
    if (ring && canvas && ring->gameObject().activeInHierarchy()) {
        const float s = canvas->scaleFactor();
        const auto corners = list->GetWorldCorners();
        // The panel's top-left stays put; its height at scale 1 in screen pixels.
        const float top = corners[1].y;
        // Taken from the unscaled size, so the scale set last frame does not feed back into this
        // one.
        const float height = list->size().y * s;
        const float floor = ring->GetWorldCorners()[1].y + kMargin * s;
        scale = FitScale(top, height, floor);
    }
    if (list->transform().localScale().x != scale) list->transform().SetLocalScale({scale, scale});
}

}  // namespace tikkel
