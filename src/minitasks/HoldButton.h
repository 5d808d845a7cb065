#pragma once

#include <functional>

#include "engine/ui/Button.h"

namespace tikkel {

// A button that is held rather than clicked: it says when a finger (or a held confirm) goes down on it
// and when it lets go, wherever the finger is by then. A click still reaches onClick.
class HoldButton : public Button {
public:
    std::function<void()> onPress;
    std::function<void()> onRelease;

    bool held() const { return held_; }
    // Pressed and let go by keys and pads; a press while it cannot take input is ignored.
    void Press();
    void Release();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDisable() override;

private:
    bool held_ = false;
};

}  // namespace tikkel
