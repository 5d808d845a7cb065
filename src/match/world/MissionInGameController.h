#pragma once

#include <any>

#include "data/types/MissionIngameName.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace tikkel {

class Collider2D;
class SpriteRenderer;
struct MissionIngameInfo;

// A mission point, where a Tikkel character works on a mini-task on the task night. A character on it
// reserves it (`waiting`); a finished mini-task of its kind completes it for good, shows it done on the
// HUD and counts one goal towards the night. On other nights it is scenery, or gone when `hide` is set.
class MissionInGameController : public Component {
public:
    static constexpr float kPulseScale = 1.12f;
    static constexpr float kPulseSeconds = 0.6f;

    MissionIngameName missionIngameName = MissionIngameName::None;
    bool randomMission = false;
    bool hide = false;
    bool completed = false;
    bool waiting = false;
    Ref<SpriteRenderer> missionSprite;
    Ref<Collider2D> myBox;  // the "Mission" area
    const MissionIngameInfo* info = nullptr;
    Vector2 moveToTarget;       // where a bot stands to work on it, inside the area
    bool pointerShown = false;  // its off-screen pointer leads the player to it

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the point with the task it now offers, open on the task night and scenery on the others.
    void SetupStart();
    // Marks the point done when the finished task is its own, and counts it.
    void CompleteMission(MissionIngameName name);
    // Whether its pointer should show: near the end of the night, while the point is still open.
    void CheckPointMission();
    void ShowWaypoint(bool value) { pointerShown = value; }

private:
    void OnMissionCompleted(Component* sender, const std::any& param);
    void OnLose(Component* sender, const std::any& param);
    void ShowSprite(bool done);

    Tween pulse_;
    bool setUp_ = false;
};

}  // namespace tikkel
