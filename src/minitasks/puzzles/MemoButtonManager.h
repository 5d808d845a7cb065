#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class Button;
class GameObject;
class Image;

// "MiniTask/MemoButtonPopup": the start button flashes a pattern of lit buttons, and the player presses
// each of them once. A button outside the pattern (or one pressed twice) fails, and a new pattern is dealt.
class MemoButtonManager : public MiniTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/MemoButtonPopup.json";
    static constexpr double kShowDelay = 1.0;  // real time in front, before the flashing
    static constexpr double kFlashTick = 0.1;  // real time in front
    static constexpr int kFlashes = 6;
    static constexpr double kFailSeconds = 1.0;  // real time in front

    std::vector<Ref<Button>> listButton;
    std::string buttonOpenSprite = "art/minitasks/memo_button_lit.svg";
    std::string buttonCloseSprite = "art/minitasks/memo_button.svg";
    int maxLightOpen = 3;
    std::vector<int> listButtonSelected;
    int available = 0;
    int progress = 0;
    int flashingLightNumber = 0;
    Ref<GameObject> failPanel;
    Ref<Image> lampImage;
    Ref<GameObject> panelButton;
    Ref<GameObject> randomButtonGameObject;

    static void BuildTemplate(GameObject& root);

    void Awake() override;
    GameObject* NavigationStart() const override { return randomButtonGameObject.Get(); }

    // The start button: a new pattern, flashed.
    void Deal();
    void Press(int index);
    bool Showing() const;

protected:
    void ResetTask() override;

private:
    void DealPattern();
    Routine Show();
    Routine Fail(int index);

    RoutineHandle running_;
};

}  // namespace tikkel
