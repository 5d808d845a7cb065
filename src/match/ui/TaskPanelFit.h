#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class RectTransform;

// Keeps the task list above the stick: when its rows would reach down into the stick's ring, the panel
// is drawn smaller (down to kMinScale) from its top-left corner, so a long list stays readable and
// clear of the control the thumb is on.
class TaskPanelFit : public Component {
public:
    static constexpr float kMinScale = 0.75f;
    static constexpr float kMargin = 12.0f;  // canvas units kept between the list and the stick

    Ref<RectTransform> panel;
    Ref<RectTransform> stick;

    void LateUpdate() override;

    // The scale that brings a panel of `height` (screen pixels, at scale 1) whose top is at `top` above
    // `floor` (both screen y, up), within the limits.
    static float FitScale(float top, float height, float floor);
};

}  // namespace tikkel
