/*
 * Maps the confirm key to one hold button at a time. The button pressed is remembered in held_, so
 * the release reaches that same button even if the selection has moved since.
 */
#include "minitasks/PadHoldDriver.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/CanvasManager.h"

namespace tikkel {

void PadHoldDriver::Update() {
    const Input* input = Input::TryGet();
    if (HoldButton* button = held_.Get()) {
        const bool onTop = popup && CanvasManager::GetCurrentMenu() == popup.Get();
        // Losing the input or the top place also counts as letting go, so a button is not left
        // held under another menu.
        if (!input || !input->confirmHeld() || !onTop) {
            held_ = nullptr;
            button->Release();
        }
        return;
    }
    if (!input || !popup || CanvasManager::GetCurrentMenu() != popup.Get() || !input->confirmPressed())
        return;
    if (HoldButton* button = Target(); button && button->IsInteractable()) {
        if (EventSystem* events = EventSystem::TryGet()) events->SetSelected(&button->gameObject(), true);
        held_ = button;
        button->Press();
    }
}

// The selected button wins wherever it stands in the list; otherwise the first active one is
// taken. Update checks whether it can be pressed.
HoldButton* PadHoldDriver::Target() const {
    const EventSystem* events = EventSystem::TryGet();
    GameObject* selected = events ? events->selected() : nullptr;
    HoldButton* first = nullptr;
    for (const Ref<HoldButton>& button : buttons) {
        if (!button || !button->gameObject().activeInHierarchy()) continue;
        if (&button->gameObject() == selected) return button.Get();
        if (!first) first = button.Get();
    }
    return first;
}

}  // namespace tikkel
