#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/ui/BaseUIMenu.h"

namespace tikkel {

class Button;
class PopupAnimatorController;
class Text;

// The player's Tikkel was caught with time to spare: a video brings it back; the offer counts down from 5 and
// leads to the lose popup when it runs out or is declined.
class RevivePopup : public BaseUIMenu {
public:
    static constexpr const char* kIdentifier = "Popup/RevivePopup";
    static constexpr const char* kLayout = "ui/popups/RevivePopup.json";
    static constexpr float kNoThanksDelay = 2.0f;  // game seconds before "No, thanks" shows

    Ref<Button> btnRevive;
    Ref<Button> btnNoThanks;
    Ref<Text> waitTimeReviveText;
    Ref<PopupAnimatorController> popupAnimatorController;
    float timeWaitRevive = 5.0f;
    float currentTimeWaitRevive = 5.0f;
    bool isRevive = false;

    static void BuildTemplate(GameObject& root);

    void Awake() override;
    void OnEnable() override;
    void HandleSafeChoice() override;

    void ReviveButtonClick();
    void NoThanksClick();

private:
    Routine WaitCountdown();
    Routine ShowNoThanksLater();
    void OnWatched(bool success);
    void OnCloseEnded();

    RoutineHandle countdown_;
    RoutineHandle noThanksDelay_;
};

}  // namespace tikkel
