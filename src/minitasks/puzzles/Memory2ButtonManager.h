#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class Button;
class GameObject;
class Text;

// "MiniTask/MemoButtonPopup2": one button lights for a blink and the player taps it; four hits in a row
// win, and a miss puts the count back to 0/4.
class Memory2ButtonManager : public MiniTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/MemoButtonPopup2.json";
    static constexpr int kHitsToWin = 4;
    static constexpr double kLitSeconds = 0.2;      // real time in front
    static constexpr float kHitFadeSeconds = 0.2f;  // real time
    static constexpr double kNextLightDelay = 0.5;  // real time in front
    static constexpr double kFailSeconds = 1.0;     // real time in front

    std::vector<Ref<Button>> listButton;
    std::vector<bool> listButtonOpen;
    int id = 0;
    int progress = 0;
    Ref<Text> progressText;
    Ref<GameObject> panelImage;
    Ref<GameObject> failPanel;

    static void BuildTemplate(GameObject& root);

    void Awake() override;
    GameObject* NavigationStart() const override;

    // A new button lights for a moment (the start panel's press, and after each hit or miss).
    void NewLight();
    void Tap(int index);

protected:
    void ResetTask() override;

private:
    void ShowProgress();
    Routine Unlight(int index);
    Routine NextLightSoon(double delay);
    Routine Fail(int index);
};

}  // namespace tikkel
