#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "minitasks/HoldButton.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class GameObject;
class Image;
class RectTransform;
class Text;

// "MiniTask/RebootWifiPopup": the router's power button is held for maxTimeHoldInButton whole seconds
// while the progress bar grows and the three signal bars light one by one. Letting go early puts the
// bars out and shows the error; the next hold starts again from nothing.
class WifiManager : public MiniTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/RebootWifiPopup.json";
    static constexpr float kBarWidth = 335.0f;

    int maxTimeHoldInButton = 3;
    int secondMouseDown = 0;
    bool check = true;
    Ref<Text> infoMissionText;
    Ref<RectTransform> pointerTranslate;
    Ref<Image> vach1Image;
    Ref<Image> vach2Image;
    Ref<Image> vach3Image;
    Ref<Image> powerImage;
    Ref<Image> buttonImage;
    Color buttonOff;
    Color buttonOn;
    Ref<HoldButton> powerButton;
    Ref<GameObject> hand;

    static void BuildTemplate(GameObject& root);

    void Awake() override;
    void OnDisable() override;
    GameObject* NavigationStart() const override;

protected:
    void ResetTask() override;

private:
    void Press();
    void Release();
    Routine Tick();
    void Done();
    Routine Blink();
    void SetBarWidth(float width);
    void ClearBars();

    RoutineHandle tick_;
    RoutineHandle blink_;
};

}  // namespace tikkel
