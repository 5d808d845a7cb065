#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "match/TypeCharacter.h"
#include "match/actors/BossManager.h"

namespace tikkel {

class Light2D;
class Rigidbody2D;
class SingleJoystick;

// What sets one player-driven monster apart from the others.
struct ControlKind {
    TypeCharacter role = TypeCharacter::None;  // the side the player plays with it
    BossType type = BossType::None;
    bool aimsLimb = false;      // its reach is aimed at what it grabs
    bool caughtBehind = false;  // its catch is drawn behind it
};

// A monster the player drives: the stick (or keys, or pad) steers it, the nearest tikkel in its attack
// box with a clear line is marked, the attack button grabs it, and each catch counts towards the
// night; the catch is carried to a hole pipe by walking into one. The kinds differ only in their
// ControlKind.
class BossControl : public BossManager {
public:
    static constexpr float kMarkerBob = 0.25f;  // how far the warning marker bobs, in units
    static constexpr float kMarkerBobTime = 0.4f;
    static constexpr float kLightRadius = 7.0f;  // the monster's own light through the dark
    static constexpr float kLightIntensity = 0.85f;

    const ControlKind kind;

    Ref<Rigidbody2D> rb2D;
    Ref<GameObject> warningAttack;  // over the monster while a tikkel is in reach
    Ref<Light2D> lightBodyNormal;
    Ref<SingleJoystick> joystick;
    Vector2 move_arrow;
    float minTarget = 0.0f;
    Ref<GameObject> ik_Attack;       // aim point of the reach
    Vector2 targetMiss{8.0f, 1.0f};  // where the reach goes with nothing to grab, facing right

    explicit BossControl(const ControlKind& value) : BossManager(), kind(value) {}

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

    void SetAnimation() override;
    void SetAttack() override;
    void GlobalLight_Skill() override;
    void Accelation_Skill() override;
    void MoreTime() override;
    void End_EventAttackExactly() override;
    void ScanState() override;
    void WinState() override;
    void LoseState() override;

    void GetIndexJoystick();
    void CheckTargetAttack();
    void Move_rb2D();
    bool WarningShown() const;

private:
    void Init();
    void ShowWarning(bool value);
    void SetTrail(bool on);
    void Halt();

    bool started_ = false;
    std::optional<Vector2> markerRest_;  // where the warning marker rests, from the template
};

}  // namespace tikkel
