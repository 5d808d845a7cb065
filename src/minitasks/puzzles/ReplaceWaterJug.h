#pragma once

#include "engine/core/Ref.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class Button;
class GameObject;
class Image;

// "MiniTask/ReplaceWaterJug": one press on the cooler's button, then the jug fills from the tank over
// timeCooldown seconds of game time, with no further press possible; the task is done once the tank
// is empty. It is also the tutorial's task.
class ReplaceWaterJug : public MiniTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/ReplaceWaterJug.json";

    int timeCooldown = 2;
    Ref<Image> fill1;  // the jug, filling
    Ref<Image> fill2;  // the tank, emptying
    Ref<Button> replaceBtn;
    Ref<GameObject> blockClick;

    static void BuildTemplate(GameObject& root);

    void Awake() override;
    void OnDisable() override;
    GameObject* NavigationStart() const override;

protected:
    void ResetTask() override;

private:
    void Press();
};

}  // namespace tikkel
