#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class Button;
class GameObject;
class Image;
class Text;

// One numbered button of the camera panel: its light blinks while it is the next to press and stays on
// once pressed in order.
class ButtonCameraTask : public Component {
public:
    Ref<Button> numberBtn;
    Ref<Image> turnOnImg;
    Ref<Text> numberTxt;
    int id = 0;
    bool clicked = false;

    void SetNumber(int number);
    void Blink();
    void StopBlink();
    void SetLight(float alpha);
};

// "MiniTask/CameraTaskPopup": ten numbered buttons pressed in order 1 to 10; the next one blinks. A button
// out of order puts every light out and the count starts again at 1.
class CameraTaskPopup : public MiniTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/CameraTaskPopup.json";
    static constexpr int kButtons = 10;
    static constexpr float kBlinkSeconds = 0.25f;
    static constexpr double kSucceedDelay = 0.25;  // game time

    Ref<GameObject> buttonHolder;
    std::vector<Ref<ButtonCameraTask>> listBtn;
    std::vector<int> listId;
    int count = 0;

    static void BuildTemplate(GameObject& root);
    static CameraTaskPopup* Instance() { return instance_; }

    void Awake() override;
    void OnDestroy() override;
    void OnClick(ButtonCameraTask& button);
    ButtonCameraTask* Numbered(int number) const;

protected:
    void ResetTask() override;
    void OnOpenEnded() override;

private:
    void Deal();
    void AllDark();
    Routine SucceedSoon();
    Routine BlinkFirstAtEndOfFrame();

    static inline CameraTaskPopup* instance_ = nullptr;
};

}  // namespace tikkel
