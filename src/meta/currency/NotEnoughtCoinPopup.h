#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/ui/BaseUIMenu.h"

namespace tikkel {

class Button;
class GameObject;
class PopupAnimatorController;
class Text;

// Opened when the coins or diamonds fall short (a spend, or a tap on the header's counters): its coin or
// diamond page offers more for a video. Its first parameter picks the page: true (or none) for coins.
class NotEnoughtCoinPopup : public BaseUIMenu {
public:
    static constexpr const char* kIdentifier = "Popup/NotEnoughCoinPopup";
    static constexpr const char* kLayout = "ui/popups/NotEnoughCoinPopup.json";

    Ref<PopupAnimatorController> popupAnimatorController;
    Ref<GameObject> moneyContent;
    Ref<GameObject> diamondContent;
    Ref<Button> closeButton;
    Ref<Button> coinAdsButton;
    Ref<Button> diamondAdsButton;
    Ref<Text> txtcoin;
    Ref<Text> txtDiamond;
    bool isMoney = true;
    int32_t coinGetInReward = 0;
    int32_t diamondGetInReward = 0;

    static void BuildTemplate(GameObject& root);

    void Init(const MenuParams& initParams) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void HandleSafeChoice() override { CloseButtonClick(); }
    void CloseButtonClick();

private:
    // The video of a page; a watched one grants its amount with the fly-in from the button.
    void WatchFor(bool coins);
    void ShowAmounts();
};

}  // namespace tikkel
