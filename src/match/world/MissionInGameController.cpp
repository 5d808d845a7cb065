#include "match/world/MissionInGameController.h"

#include "match/ui/GamePlayMenu.h"

namespace tikkel {

void MissionInGameController::CompleteMission(MissionIngameName name) {
    if (name != missionIngameName || completed) return;
    completed = true;
    if (GamePlayMenu::Exists()) GamePlayMenu::Instance().UpdateStateMission(name);
}

}  // namespace tikkel
