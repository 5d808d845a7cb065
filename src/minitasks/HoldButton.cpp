#include "minitasks/HoldButton.h"

namespace tikkel {

void HoldButton::Press() {
    if (held_ || !IsInteractable()) return;
    held_ = true;
    if (onPress) onPress();
}

void HoldButton::Release() {
    if (!held_) return;
    held_ = false;
    if (onRelease) onRelease();
}

void HoldButton::OnPointerDown(PointerEventData& data) {
    Button::OnPointerDown(data);
    Press();
}

void HoldButton::OnPointerUp(PointerEventData& data) {
    Button::OnPointerUp(data);
    Release();
}

// A popup taken off mid-hold (a lost night) keeps no finger on it for its next opening.
void HoldButton::OnDisable() {
    Button::OnDisable();
    held_ = false;
}

}  // namespace tikkel
