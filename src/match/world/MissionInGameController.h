#pragma once

#include "data/types/MissionIngameName.h"
#include "engine/core/Component.h"

namespace tikkel {

// A mission point, where a Tikkel character works on a mini-task; its trigger, pointer and goal
// reporting come with the world objects.
class MissionInGameController : public Component {
public:
    MissionIngameName missionIngameName = MissionIngameName::None;
    bool randomMission = false;
    bool hide = false;
    bool completed = false;
    bool waiting = false;

    // Shows the point with the task it now offers.
    void SetupStart() { completed = waiting = false; }
    // Marks the point done when the finished task is its own, and shows it done on the HUD.
    void CompleteMission(MissionIngameName name);
};

}  // namespace tikkel
