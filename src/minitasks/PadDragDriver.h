#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "minitasks/DragHandle.h"

namespace tikkel {

class BaseUIMenu;

// Drag-and-place with keys and pads, while its popup is on top: confirm picks up the first piece that
// can still move, the stick (arrows, WASD, d-pad) carries it, confirm again lets it go where it is.
class PadDragDriver : public Component {
public:
    static constexpr float kUnitsPerSecond = 700.0f;

    std::vector<Ref<DragHandle>> pieces;
    // Runs on a confirm before any piece is picked up; true when it used the press (a lid shut first).
    std::function<bool()> firstConfirm;
    Ref<BaseUIMenu> popup;

    void Update() override;

private:
    Ref<DragHandle> held_;
};

}  // namespace tikkel
