#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"

namespace tikkel {

class Graphic;

// Base of the widgets a player works: interactable or not (also switched off by a canvas group above
// it), and a tint on its target graphic for each state. A press selects it; so does moving through a
// menu with the keys or a pad, which also shows the selection.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler {
public:
    struct ColorBlock {
        Color normal = Color::White();
        Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
        Color selected{0.8f, 0.9f, 1.0f, 1.0f};  // reached by keys or a pad
    };

    bool interactable = true;
    bool navigable = true;  // off: keys and pads pass over it (the back key already does its job)
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // the graphic on the same object when not set

    // Interactable itself and under no canvas group that turns input off.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override {}
    void OnDeselect() override {}

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace tikkel
