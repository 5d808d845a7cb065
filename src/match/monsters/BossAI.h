#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "match/actors/BossManager.h"
#include "match/monsters/MonsterBrain.h"

namespace tikkel {

class DestinationSetter;
class PathAgent;
struct Collision2D;

// What sets one computer-driven monster kind apart from the others.
struct BossKind {
    BossType type = BossType::None;
    float missChance = 0.0f;     // of an attack on a character
    bool missBeside = false;     // a miss strikes a point beside the target
    bool facesStraw = false;     // turns to a straw decoy before catching it
    bool caughtBehind = false;   // its catch is drawn behind it
    int raceRoom = 0;            // the room it patrols on the race night
    std::string_view chaseCall;  // the cry it gives as it starts a chase
};

// A monster that hunts on its own: the monsters' brain decides, and this body walks the path-finding
// grid where it says, grabs with its kind's aim and luck, and shows it all in its animation. The kinds
// differ only in their BossKind.
class BossAI : public BossManager, public MonsterBrain {
public:
    static constexpr float kWalkSlowdown = 2.5f;  // walking speed is the running speed over this
    static constexpr float kMissBesideX = 1.5f;
    static constexpr float kMissBesideY = 0.5f;

    const BossKind kind;

    Vector2 targetMiss;
    Ref<PathAgent> aiPath;
    Ref<DestinationSetter> aiDestination;
    Ref<GameObject> ik_Attack;  // aim point of the reach
    Ref<GameObject> marker;     // the destination the path agent heads for

    explicit BossAI(const BossKind& value)
        : MonsterBrain(MonsterMind{state_machine, isWalk, isRun, targetPursue, lstTargetAttack}),
          kind(value) {}

    void Start() override;
    void Update() override;
    void OnEnable() override;

    void SetAnimation() override;
    void SetAttack() override;
    void End_EventAttackExactly() override;
    void End_EventAttackSlip() override;
    void ScanState() override;
    void EndScanEvent() override;
    void WinState() override;
    void LoseState() override;
    void MoreTime() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    void CheckDirFace();

protected:
    BossManager& Body() override { return *this; }
    Vector2 Destination() const override;
    void SetDestination(Vector2 value) override;
    void Attack(const Ref<GameObject>& target) override;
    void DropDecoy() override { InstantiateDummyBoss(); }
    void ShowMind() override { SetAnimation(); }
    void ChaseStarts() override { Announce(kind.chaseCall, "!"); }

private:
    void Init();
    void SetCanMove(bool value);
    void Announce(std::string_view clip, const char* glyph);
};

}  // namespace tikkel
