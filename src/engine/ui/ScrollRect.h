#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace tikkel {

class RectTransform;

// A view onto content larger than itself: dragged by the pointer (or the wheel), it coasts on after a
// flick and, when elastic, springs back inside its bounds. Runs on real time, so it works while paused.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    float scrollSensitivity = 30.0f;  // canvas units per wheel step
    UiEvent<Vector2> onValueChanged;  // the normalised position

    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    // 0 at the left/bottom of the content, 1 at the right/top.
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 value);

    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

private:
    RectTransform* View() const;
    // Content and view rectangles, both in the view's local space.
    bool Bounds(Rect& view, Rect& contentBox) const;
    // How far the content must move to be back inside the view (zero when it is).
    Vector2 Offset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);

    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    Vector2 velocity_;
    bool dragging_ = false;
};

}  // namespace tikkel
