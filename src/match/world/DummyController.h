#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"

namespace tikkel {

class CharacterAnimationController;
class CharacterAudioController;
class DestinationSetter;
class GameObject;
class PathAgent;

enum class DummyState { None = 0, Idle = 1, Patrol = 2, Chase = 3, Attack = 4, Dead = 5 };

// The monster decoy a player's monster leaves behind: a small monster that waits a moment, looks
// round for a tikkel, runs at it and bursts, stunning every tikkel (and catching every straw decoy)
// near it that no wall shields. Taken from the pool as DummyBoss; it goes back there once burst.
class DummyController : public Component {
public:
    static constexpr float kCloseBurst = 2.0f;    // a tikkel this near sets it off at once
    static constexpr float kSoulTime = 3.0f;      // the burst's cloud, then back in the pool
    static constexpr float kMinBurstTime = 0.2f;  // when the rig has no burst animation

    DummyState currentState = DummyState::None;
    DummyState previousState = DummyState::None;
    float idleTime = 0.5f;
    float currentIdleTime = 0.5f;
    float rangePatrol = 5.0f;
    Ref<GameObject> chaseTrans;
    Vector2 posChaseTrans;
    float speedChase = 5.0f;
    float rangeChaseAttack = 2.0f;
    float timeToChaseAttack = 5.0f;
    float currentTimeToChaseAttack = 5.0f;
    float rangeAttack = 2.0f;
    unsigned characterLayer = 0;
    unsigned wallLayerMask = 0;
    Ref<PathAgent> aiPath;
    Ref<DestinationSetter> destinationSetter;
    Ref<CharacterAnimationController> animationControl;
    Ref<CharacterAudioController> audioControl;

    void InitStart();

    void OnEnable() override;
    void Update() override;

private:
    void SetState(DummyState state);
    void EnterIdle();
    void EnterChase();
    void EnterAttack();
    void LookAround();
    bool InSight(const GameObject& target) const;
    bool StillChaseable(const GameObject& target) const;
    bool TikkelClose() const;
    void UpdateChase(float dt);
    void Burst();
    void Play(const char* clip);
    Routine BurstWhenDone();
    void FaceWalking();
};

}  // namespace tikkel
