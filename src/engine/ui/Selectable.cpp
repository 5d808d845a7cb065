/*
 * Tracks press and hover from pointer events and turns them, with the interactable and selection
 * states, into one tint. LateUpdate picks the tint afresh, so changes to a canvas group or the
 * selection need no notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace tikkel {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::LateUpdate() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    const bool usable = IsInteractable();
    const EventSystem* events = EventSystem::TryGet();
    const bool shown = events && events->selectionShown() && events->selected() == &gameObject();
    // The first match wins: disabled hides a press, and a shown selection hides the hover.
    graphic->SetStateTint(!usable    ? colors.disabled
                          : pressed_ ? colors.pressed
                          : shown    ? colors.selected
                          : hovered_ ? colors.highlighted
                                     : colors.normal);
}

void Selectable::OnDisable() {
    // A disabled object may miss the matching up or exit event, so both flags are dropped here.
    pressed_ = hovered_ = false;
    if (Graphic* graphic = targetGraphic.Get()) graphic->SetStateTint(colors.normal);
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = IsInteractable();
}
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}

}  // namespace tikkel
