#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenTargets.h"

namespace tikkel {

class RectTransform;
class UiPainter;

// Something a canvas draws in its object's rectangle, and what pointer events hit.
class Graphic : public Component, public IColorTarget {
public:
    Color color() const override { return color_; }
    void SetColor(Color value) override { color_ = value; }
    // Hit by pointers (and so blocks whatever lies under it).
    bool raycastTarget = true;

    // A tint on top of the colour, set by a selectable's state (pressed, disabled) so that a colour
    // tween on the graphic and the state tint do not fight.
    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color value) { stateTint_ = value; }

    RectTransform& rectTransform() const;
    // Draws with the painter's clip and the canvas groups' alpha already applied.
    virtual void Paint(UiPainter& painter) const = 0;

protected:
    Color color_ = Color::White();
    Color stateTint_ = Color::White();
};

}  // namespace tikkel
