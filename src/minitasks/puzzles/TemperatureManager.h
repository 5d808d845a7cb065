#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "minitasks/HoldButton.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class GameObject;
class Text;

// "MiniTask/ChangeTemperaturePopup": the thermostat's shown temperature is stepped one degree at a time,
// by a tap or by holding a button (a step every 0.2 s), until it equals the target. The buttons step
// their own way whatever the target, so the player can overshoot and come back.
class TemperatureManager : public MiniTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/ChangeTemperaturePopup.json";
    static constexpr double kRepeatSeconds = 0.2;

    int minTemperature = 5;
    int maxTemperature = 35;
    int temperatureRandom = 0;          // the target
    int progressTemperatureRandom = 0;  // the shown temperature
    Ref<Text> temperatureText;
    Ref<Text> progressTemperatureText;
    Ref<Text> temperatureRatingText;
    Ref<Text> timeText;
    bool check1 = true;  // the down button's repeat may run
    bool check2 = true;  // the up button's repeat may run
    Ref<HoldButton> upButton;
    Ref<HoldButton> downButton;

    static void BuildTemplate(GameObject& root);
    // The start temperature for a target, below or above it, inside the thermostat's range.
    static int DrawStart(int target, int minTemperature, int maxTemperature);

    void Awake() override;
    GameObject* NavigationStart() const override;

protected:
    void ResetTask() override;

private:
    void Click(int step);
    // One degree that way; true once the target is reached (the task is then done).
    bool Step(int step);
    Routine Repeat(int step);
    void StartRepeat(int step);
    void StopRepeat();
    void ShowCurrent();

    RoutineHandle repeat_;
};

}  // namespace tikkel
