#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace tikkel {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it; its check graphic shows while on. In a group, turning one on
// turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;  // the check mark
    Ref<ToggleGroup> group;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the state; listeners hear of a change unless told not to.
    void SetIsOn(bool value, bool notify = true);

    void Start() override;
    void OnPointerClick(PointerEventData& data) override;

private:
    void ShowState();
    bool isOn_ = false;
};

}  // namespace tikkel
