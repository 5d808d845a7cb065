#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class Button;
class GameObject;
class RectTransform;

// The currency header in a screen's top-right corner: the coin and diamond counters (the display
// balances) and, on the home screen, the settings button. A tap on a counter opens the not-enough
// popup on that currency's page. It brings the screen's reward fly-in, which lands on its counters.
class CurrencyManager : public Component {
public:
    static constexpr const char* kSettingPopup = "Popup/SettingPopup";
    static constexpr float kHeight = 84.0f;
    static constexpr float kMargin = 24.0f;

    Ref<Button> coinButton;
    Ref<Button> diamondButton;
    Ref<Button> settingButton;
    // A popup's panel the header must not run into: where the row would, the counters stack in a column
    // beside the panel instead.
    Ref<RectTransform> keepClearOf;

    // The header in `parent`'s top-right corner; a settings button given joins its row at the corner.
    static CurrencyManager& Build(GameObject& parent, Button* settingButton = nullptr);

    void Awake() override;
    void Update() override;

private:
    void Arrange(bool column);
    bool column_ = false;
};

}  // namespace tikkel
