#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/BaseUIMenu.h"

namespace tikkel {

class Button;
class InputField;
class PopupAnimatorController;

// The first start asks the player's name; it also marks the day the player began.
class FirstEditProfilePopup : public BaseUIMenu {
public:
    static constexpr const char* kIdentifier = "Popup/FirstEditProfilePopup";
    static constexpr const char* kLayout = "ui/popups/FirstEditProfilePopup.json";

    Ref<InputField> inputField;
    Ref<Button> okButton;
    Ref<PopupAnimatorController> popupAnimatorController;

    static void BuildTemplate(GameObject& root);

    void Awake() override;
    // The back key accepts the name as it stands, as "OK" does.
    void HandleSafeChoice() override;

    void OnEndEditInputField();
    void EventEndAnimClosePopup();
};

}  // namespace tikkel
