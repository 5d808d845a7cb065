#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/ui/BaseUIMenu.h"

namespace tikkel {

class Button;
class GameObject;
class PopupAnimatorController;
class Text;

// Time ran out with the player still standing: a video buys extra seconds and the night goes on; declining
// leads to the lose popup.
class MoreTimePopup : public BaseUIMenu {
public:
    static constexpr const char* kIdentifier = "Popup/MoreTimePopup";
    static constexpr const char* kLayout = "ui/popups/MoreTimePopup.json";
    static constexpr float kNoThanksDelay = 3.0f;  // game seconds before "No, thanks" shows

    Ref<PopupAnimatorController> popupAnimatorController;
    Ref<Button> closeButton;  // "No, thanks"
    Ref<Button> getAdsButton;
    Ref<Text> valueRewardText;
    Ref<GameObject> blockClickObj;
    int32_t valueReward = 0;
    bool isGetMoreTime = false;

    static void BuildTemplate(GameObject& root);

    void Awake() override;
    void OnEnable() override;
    // The back key declines, once "No, thanks" is there to press: it never skips the offer unseen.
    void HandleSafeChoice() override;

    void GetAdsButtonClick();
    void CloseButtonClick();

private:
    Routine ShowNoThanksLater();
    void OnWatched(bool success);
    void OnCloseEnded();
};

}  // namespace tikkel
