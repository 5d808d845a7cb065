#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenTargets.h"

namespace tikkel {

// Alpha and input switches for a whole subtree: alphas multiply down the tree; a group that does not
// block raycasts lets pointers through to what lies under it; a non-interactable group disables every
// selectable inside it (they still block the pointer).
class CanvasGroup : public Component, public IFadeTarget {
public:
    float alpha() const override { return alpha_; }
    void SetAlpha(float value) override { alpha_ = value; }
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // False when any group above (or on) the object turns input off.
    static bool InteractableAt(const GameObject& object);

private:
    float alpha_ = 1.0f;
};

}  // namespace tikkel
