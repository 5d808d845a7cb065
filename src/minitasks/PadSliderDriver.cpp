/*
 * Moves the selected slider with the vertical stick, gathering fractions of a value in carried_
 * between frames.
 */
#include "minitasks/PadSliderDriver.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/CanvasManager.h"

namespace tikkel {

void PadSliderDriver::Update() {
    const Input* input = Input::TryGet();
    const EventSystem* events = EventSystem::TryGet();
    if (!input || !events || !popup || CanvasManager::GetCurrentMenu() != popup.Get()) return;
    const Vector2 stick = input->stick();
    // A tie counts as not vertical, so a centred stick also lands here and drops the remainder.
    if (std::fabs(stick.y) <= std::fabs(stick.x)) {
        carried_ = 0.0f;
        return;
    }
    for (const Ref<Slider>& slider : sliders) {
        if (!slider || &slider->gameObject() != events->selected() || !slider->IsInteractable()) continue;
        carried_ += stick.y * kValuesPerSecond * Time::unscaledDeltaTime();
        // With whole numbers, 1.3 carried gives a step of 1 and keeps 0.3; -0.6 gives no step yet.
        const float step = slider->wholeNumbers ? std::trunc(carried_) : carried_;
        carried_ -= step;
        if (step != 0.0f) slider->SetValue(slider->value() + step);
        return;
    }
}

}  // namespace tikkel
