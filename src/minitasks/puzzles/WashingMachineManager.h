#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "minitasks/DragHandle.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class Button;
class GameObject;
class RectTransform;
class Text;

// The clothes of the washing task, dragged into the drum; a press on them while the drum is open
// puts them in too, so keys and pads are not stuck.
class ClothesItem : public DragHandle {};

// "MiniTask/WashingMachinePopup": open the door, put the clothes in, close the door, then water level,
// time and start, in that order. Each step unlocks the next and nothing relocks; a press out of order
// changes nothing. It reports once its closing has ended.
class WashingMachineManager : public MiniTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/WashingMachinePopup.json";
    enum Step { kWater = 2, kTime = 3, kStart = 4 };

    std::vector<Ref<GameObject>> buttonManager;  // [0] the door open, [1] the door closed
    bool openOrClose = false;
    std::vector<bool> listButtonOff = std::vector<bool>(5, false);  // steps unlocked, by Step
    Ref<Text> waterLevelText;
    Ref<Text> timeSetText;
    Ref<Text> notifyText;
    Ref<ClothesItem> clothesRct;
    Ref<GameObject> zoneGameObject;
    bool clothesOutside = true;
    Ref<Button> btnDoor;
    Ref<Button> btnWater;
    Ref<Button> btnTime;
    Ref<Button> btnStart;

    static void BuildTemplate(GameObject& root);

    void Awake() override;

    void PressDoor();
    void PressWater();
    void PressTime();
    void PressStart();
    // The clothes overlap the open drum's round mouth.
    bool ClothesTouchDrum() const;

protected:
    void ResetTask() override;

private:
    void ShowDoor();
    void Notify(const char* text);
    void ClothesMoved();
    static void ShowPressed(Button* button, bool pressed);

    Vector2 clothesRest_;
};

}  // namespace tikkel
