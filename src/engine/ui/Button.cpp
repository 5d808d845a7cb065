/*
 * Passes a pointer click to the listeners, only while interactable.
 */
#include "engine/ui/Button.h"

namespace tikkel {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace tikkel
