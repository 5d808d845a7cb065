#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace tikkel {

class BaseUIMenu;

// Sliders set with keys and pads, while its popup is on top: the navigation ring picks a slider (the
// stick across walks from one to the next), and the stick along it moves its value. The sliders stand
// side by side and move up and down.
class PadSliderDriver : public Component {
public:
    static constexpr float kValuesPerSecond = 160.0f;

    std::vector<Ref<Slider>> sliders;
    Ref<BaseUIMenu> popup;

    void Update() override;

private:
    float carried_ = 0.0f;  // the part of a step not yet taken by a slider of whole numbers
};

}  // namespace tikkel
