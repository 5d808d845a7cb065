#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "match/actors/BossManager.h"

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

// A monster that hunts on its own: roams the path-finding grid, pursues the nearest character in its
// detection box, attacks one in its attack box with a clear line, carries a catch to the nearest hole
// pipe and drops it there. The kinds differ only in their BossKind.
class BossAI : public BossManager {
public:
    static constexpr float kWalkSlowdown = 2.5f;  // walking speed is the running speed over this
    static constexpr float kDummyChance = 0.5f;   // of a monster decoy, rolled while chasing
    static constexpr float kDummyWait = 10.0f;    // after a decoy
    static constexpr float kDummyRetry = 2.0f;    // after a roll without one
    static constexpr float kMissBesideX = 1.5f;
    static constexpr float kMissBesideY = 0.5f;

    const BossKind kind;

    std::vector<Ref<GameObject>> lstTargetPursue;
    float minTargetAttack = 0.0f, minTargetPursue = 0.0f;
    Vector2 targetMiss;
    int currentRoomTarget = 0;
    double timeDropDummy = 0.0;
    Ref<PathAgent> aiPath;
    Ref<DestinationSetter> aiDestination;
    Ref<GameObject> ik_Attack;  // aim point of the reach
    Ref<GameObject> marker;     // the destination the path agent heads for

    explicit BossAI(const BossKind& value) : kind(value) {}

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

    // A roaming point, or on the race night a walking point of its own room.
    Vector2 GetPosMove() const;
    void CheckDirFace();
    void MoveAI();
    void CheckTargetAttack();

private:
    void Init();
    void SetMarker(Vector2 at);
    Vector2 MarkerPosition() const;
    bool Arrived(Vector2 at) const;
    void SetCanMove(bool value);
    void Announce(std::string_view clip, const char* glyph);

    float stuckFor_ = 0.0f;  // seconds without headway
    Vector2 lastPosition_;
};

}  // namespace tikkel
