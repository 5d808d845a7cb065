#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "minitasks/HoldButton.h"

namespace tikkel {

class BaseUIMenu;

// Holding with keys and pads, while its popup is on top: confirm going down presses the hold button the
// navigation ring is on (the first one when the ring is on none of them), and letting go of confirm
// releases it. The ring itself is the event system's: the stick walks it.
class PadHoldDriver : public Component {
public:
    std::vector<Ref<HoldButton>> buttons;
    Ref<BaseUIMenu> popup;

    void Update() override;

private:
    HoldButton* Target() const;

    Ref<HoldButton> held_;
};

}  // namespace tikkel
