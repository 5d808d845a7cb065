#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/singletons/SingletonComponent.h"

namespace tikkel {

class Button;

// The night match HUD: countdown, goal strip, avatars and ranking. This holds what the match rules
// and the level read and set; the panels themselves come with the HUD.
class GamePlayMenu : public SingletonComponent<GamePlayMenu> {
public:
    struct AlivePanel {
        int id = 0;
        int skin = 0;
        bool hasSkin = false;
    };

    float currentTimeCountdown = 45.0f;  // seconds left
    bool countdownRunning = false;
    std::vector<std::string> listNamePlayer;  // random bot names, one per bot
    Ref<GameObject> itemCollectPanel;         // the goal strip
    int itemsCollectSlots = 0;
    int itemDisplayCurrent = 0;
    int itemDisplayTotal = 0;
    std::vector<AlivePanel> alivePanels;
    bool rankingLoaded = false;
    bool skillDropButtonActive = false;
    Ref<Button> attackHandBtn;
    Ref<GameObject> cabinetHideBtn;
    int currentPictureIndex = 0;  // the key pictures of this night's goal strip
    bool missionButtonShown = false;

    GameObject* ItemCollectPanel() const { return itemCollectPanel.Get(); }
    void LoadItemsCollectIngame(int slots) { itemsCollectSlots = slots; }
    void SetItemDisplayIngame(int current, int total) {
        itemDisplayCurrent = current;
        itemDisplayTotal = total;
    }
    void LoadAlivePanel(int id, int skin, bool hasSkin) { alivePanels.push_back({id, skin, hasSkin}); }
    void LoadDataRanking() { rankingLoaded = true; }
    void ContinueCountDownTime() { countdownRunning = true; }
    // The more-time booster: extra seconds on the countdown (the booster's amount comes with the HUD).
    void SetMoreTimeCountdown(float seconds = 15.0f) {
        currentTimeCountdown += seconds;
        countdownRunning = true;
    }
    void ActiveSkillDropButton(bool active) { skillDropButtonActive = active; }
    // The avatars and the race ranking come with the HUD's panels.
    void CheckStateAlive(bool, int, int) {}
    void UpgradeRanking(int, int) {}
    void SetActiveMissionButton(bool value) { missionButtonShown = value; }
};

}  // namespace tikkel
