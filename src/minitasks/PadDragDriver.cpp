/*
 * Switches between carrying a piece and looking for one, with at most one confirm handled per
 * frame.
 */
#include "minitasks/PadDragDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/CanvasManager.h"

namespace tikkel {

void PadDragDriver::Update() {
    const Input* input = Input::TryGet();
    if (!input || !popup || CanvasManager::GetCurrentMenu() != popup.Get()) return;
    if (DragHandle* piece = held_.Get(); piece && piece->held()) {
        // At full stick, a 0.02 s frame moves the piece 700 * 0.02 = 14 units.
        piece->MoveTo(piece->position() + input->stick() * (kUnitsPerSecond * Time::unscaledDeltaTime()));
        if (input->confirmPressed()) {
            held_ = nullptr;
            piece->Release();
        }
        return;
    }
    // Forgets a piece let go by other means, such as ResetDrag, so the next confirm can pick up
    // again.
    held_ = nullptr;
    if (!input->confirmPressed()) return;
    if (firstConfirm && firstConfirm()) return;
    for (Ref<DragHandle>& candidate : pieces)
        if (candidate && candidate->gameObject().activeInHierarchy() && candidate->Grab()) {
            held_ = candidate;
            return;
        }
}

}  // namespace tikkel
