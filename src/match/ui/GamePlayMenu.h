#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/singletons/SingletonComponent.h"

namespace tikkel {

class Button;

// The night match HUD, as far as the characters reach it: avatars, ranking and the action buttons.
class GamePlayMenu : public SingletonComponent<GamePlayMenu> {
public:
    Ref<Button> attackHandBtn;
    Ref<GameObject> cabinetHideBtn;
    int currentPictureIndex = 0;  // the key pictures of this night's goal strip

    void CheckStateAlive(bool, int, int) {}
    void UpgradeRanking(int, int) {}
    void SetActiveMissionButton(bool value) { missionButtonShown = value; }
    bool missionButtonShown = false;
};

}  // namespace tikkel
