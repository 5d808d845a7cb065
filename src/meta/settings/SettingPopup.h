#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/ui/BaseUIMenu.h"

namespace tikkel {

class Button;
class InputField;
class PopupAnimatorController;
class Text;
class Toggle;

// Sound, music, vibration and reduce-motion switches, the player's name and the version; from a night or a
// run it is also the way back home. Opened with one parameter: true from the home screen, false from a
// night's or a run's HUD.
class SettingPopup : public BaseUIMenu {
public:
    static constexpr const char* kIdentifier = "Popup/SettingPopup";
    static constexpr const char* kLayout = "ui/popups/SettingPopup.json";
    static constexpr float kScrollDoneDelay = 2.0f;

    Ref<Button> resumeButton;
    Ref<Button> homeButton;
    Ref<Button> restoreIAPBtn;
    Ref<Button> closeBtn;
    Ref<Toggle> soundToggle;
    Ref<Toggle> musicToggle;
    Ref<Toggle> vibrateToggle;
    Ref<Toggle> motionToggle;    // rewards land at once, without their fly-in
    Ref<Toggle> batteryToggle;   // a lower frame cap and cheaper night lighting
    Ref<Button> languageButton;  // 中文 or English, in turn
    Ref<Text> languageText;
    Ref<InputField> inputField;
    Ref<Text> versionText;
    Ref<PopupAnimatorController> popupAnimatorController;
    bool isSelectModeSetting = true;
    bool scrollDone = false;

    static void BuildTemplate(GameObject& root);

    void Init(const MenuParams& initParams) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The back key resumes: it never leaves a night.
    void HandleSafeChoice() override { Close(); }

    void ToggleSound(bool isOn);
    void ToggleMusic(bool isOn);
    void ToggleVibrate(bool isOn);
    // A non-empty name is saved and announced; an empty field changes nothing.
    void LockInput(const std::string& input);
    // Shows every text in the next language of the table, and keeps the choice.
    void ToggleLanguage();
    // Leaves the night or the run for the home screen.
    void OnSelectModeClick();
    void Close();

private:
    Routine SetScrollDoneLater();
    void LeaveForHome();
    static void ShowOffMark(Toggle* toggle);
    void ShowLanguage();

    bool leaving_ = false;
};

}  // namespace tikkel
