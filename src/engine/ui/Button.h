#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace tikkel {

// Runs its click listeners when pressed and released on it while interactable. A button that is not
// interactable still swallows the click, so nothing under it hears it.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace tikkel
