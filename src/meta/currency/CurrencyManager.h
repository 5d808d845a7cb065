#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class Button;
class GameObject;

// The currency header in a screen's top-right corner: the coin and diamond counters (the display
// balances) and, where the settings popup exists, its button. A tap on a counter opens the not-enough
// popup on that currency's page. It brings the screen's reward fly-in, which lands on its counters.
class CurrencyManager : public Component {
public:
    static constexpr const char* kSettingPopup = "Popup/SettingPopup";
    static constexpr float kHeight = 84.0f;
    static constexpr float kMargin = 24.0f;

    Ref<Button> coinButton;
    Ref<Button> diamondButton;
    Ref<Button> settingButton;

    static CurrencyManager& Build(GameObject& parent);

    void Awake() override;
};

}  // namespace tikkel
