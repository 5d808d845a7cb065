#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "match/BossType.h"
#include "match/actors/CharacterManager.h"

namespace tikkel {

class CabinetItem;
class Collider2D;
class GamePlayMenu;
class Light2D;
class SingleJoystick;
class Transform;

// The tikkel the player steers: stick or keyboard movement, the nearest hand-tool target with its
// marker, the HUD's hand, cabinet and straw buttons, the boosters bought for the match, mission
// points, the level exit, and a revive with a short period in which monsters do not see it.
class CharacterControl : public CharacterManager {
public:
    static constexpr float kReviveProtection = 5.0f;
    static constexpr float kBlinkInterval = 0.2f;
    static constexpr float kBlinkAlpha = 0.6f;
    static constexpr float kBodyRadius = 0.4f;
    static constexpr float kCarriedLightRadius = 5.0f;
    static constexpr float kCarriedLightIntensity = 0.8f;
    static constexpr float kMarkerBob = 0.2f;  // how far a reach marker bobs, in units
    static constexpr float kMarkerBobTime = 0.4f;

    Ref<GameObject> warningBlue;  // over a door switch in reach
    Ref<GameObject> warningRed;   // over a key item or a machine in reach
    Ref<Light2D> lightBodyNormal;
    float timeImmortal = 0.0f;
    float alphaColor = 1.0f;
    Ref<GameObject> arrowDisplay;
    Ref<GamePlayMenu> gameplaymenu;
    Ref<SingleJoystick> joystick;
    Vector2 move_arrow;
    Vector2 dir_face{1.0f, 1.0f};
    float minTarget = 0.0f;
    BossType deadByBossType = BossType::None;
    std::vector<Collider2D*> targetInViewRadius;
    std::vector<Ref<GameObject>> lstTargetAttack;
    Ref<GameObject> targetAction;
    Ref<CabinetItem> cabinet_Item;

    void SetJoystick(SingleJoystick* value);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void SetAnimation() override;
    void WinState() override;
    void LoseState() override;
    void DeadState(BossType bosstype, GameObject* posCaught) override;
    void StunnedState() override;
    void CheckHandDragDone() override;
    void CabinetHide() override;
    void HandAttack() override;
    void GlobalLight_Skill() override;
    void Accelation_Skill() override;
    void DropStraw_Skill() override;
    void Revive() override;
    void MoreTime() override;
    void HandleAnimationStateEvent(TrackEntry& entry, const SkeletonEvent& event) override;

    void CheckWarningAttack();
    void GetIndexJoystick();
    void Move_rb2D();

protected:
    void OnContactEnter(GameObject& other) override;
    void OnContactExit(GameObject& other) override;

private:
    bool Steerable() const { return !Decided() && !isStunned && Visible(); }
    void Init();
    void ShowMarkers(bool red, bool blue);
    void SetHandButton(bool interactable);
    bool HandButtonInteractable() const;
    void ShowCabinetButton(bool value);
    void SetTrail(bool on);
    void ShowName(bool value);
    void ComeOutOfCabinet();

    Routine DelayStunned();
    Routine ReloadData();
    RoutineHandle stunRoutine_;
    std::optional<Vector2> markerRest_;   // where the reach markers rest, from the template
    Vector2 templateScale_{1.0f, 1.0f};   // the size it was made at, restored after being carried
    bool steppedSinceMoveStart_ = false;  // a physics step has moved the character since it set off
};

}  // namespace tikkel
