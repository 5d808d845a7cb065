#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace tikkel {

class RectTransform;

// A value between a minimum and a maximum, set by pressing or dragging along the slider; the fill
// rectangle stretches to the value and the handle sits at it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value, bool notify = true);
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void Start() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

private:
    void SetFromPointer(const PointerEventData& data);
    void ShowValue();
    float value_ = 0.0f;
};

}  // namespace tikkel
