/*
 * Drives a small monster through idle, patrol, chase and attack to a burst that ends its turn.
 * Update advances the first three states, while the attack is left to a routine that waits out the
 * animation and then calls Burst. LookAround picks the target and stores both the object and its
 * last position, which the chase goes by even after the target is lost. OnEnable restarts the
 * whole sequence, so an instance can be used again after Burst has deactivated it.
 */
#include "match/world/DummyController.h"

#include <algorithm>

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pathfinding/DestinationSetter.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/audio/CharacterAudioController.h"
#include "framework/pooling/PoolingManager.h"
#include "match/actors/CharacterManager.h"
#include "match/animation/CharacterAnimationController.h"
#include "match/world/CharacterStraw.h"

namespace tikkel {
namespace {

constexpr const char* kIdle = "idle";
constexpr const char* kRun = "run";
constexpr const char* kAttack = "attack";

}  // namespace

void DummyController::OnEnable() {
    InitStart();
}

void DummyController::InitStart() {
    // A burst still waiting from an earlier use must not go off in the new one.
    StopAllRoutines();
    if (aiPath) {
        aiPath->Stop();
        aiPath->canMove = false;
    }
    if (currentState != DummyState::Idle) EnterIdle();
    Play("DummyAppear");
}

void DummyController::SetState(DummyState state) {
    previousState = currentState;
    currentState = state;
}

void DummyController::EnterIdle() {
    SetState(DummyState::Idle);
    // The target of an earlier use is dropped, because patrol takes any set chaseTrans as a find
    // and starts running.
    chaseTrans.Reset();
    if (destinationSetter) destinationSetter->SetTarget(nullptr);
    currentIdleTime = idleTime;
    if (animationControl) animationControl->SetAnimation(kIdle, true);
}

void DummyController::EnterChase() {
    SetState(DummyState::Chase);
    if (aiPath) {
        aiPath->maxSpeed = speedChase;
        aiPath->canMove = true;
    }
    currentTimeToChaseAttack = timeToChaseAttack;
    if (animationControl) animationControl->SetAnimation(kRun, true);
    Play("DummyChase");
}

void DummyController::EnterAttack() {
    SetState(DummyState::Attack);
    if (aiPath) {
        aiPath->Stop();
        aiPath->canMove = false;
    }
    if (animationControl) animationControl->SetAnimation(kAttack, false);
    Play("DummyBye");
    // Update does nothing in the attack state, so this routine alone brings the burst.
    StartRoutine(BurstWhenDone());
}

void DummyController::Update() {
    const float dt = Time::deltaTime();
    switch (currentState) {
        case DummyState::Idle:
            currentIdleTime -= dt;
            if (currentIdleTime <= 0.0f) SetState(DummyState::Patrol);
            break;
        case DummyState::Patrol:
            LookAround();
            if (chaseTrans) EnterChase();
            break;
        case DummyState::Chase:
            UpdateChase(dt);
            break;
        default:
            break;
    }
}

// A target is in sight when the straight line to it meets nothing on the wall layers; triggers on
// the way are ignored.
bool DummyController::InSight(const GameObject& target) const {
    return !Physics2D::Linecast(transform().position(), target.transform().position(), wallLayerMask,
                                QueryTriggers::Ignore);
}

// Caught, hidden in a cabinet or gone from the map: no longer worth running at.
bool DummyController::StillChaseable(const GameObject& target) const {
    // Shifting the mask by the layer number brings that layer's bit to the end: a mask of 256 and
    // layer 8 give 1, layer 9 gives 0. A character moved to a layer outside the mask stops being a
    // target.
    return target.activeInHierarchy() && ((characterLayer >> target.layer()) & 1u);
}

// The first tikkel in reach that no wall hides: one behind a wall must not blind it to the rest.
void DummyController::LookAround() {
    for (Collider2D* shape :
         Physics2D::OverlapCircleAll(transform().position(), rangePatrol, characterLayer)) {
        GameObject& found = shape->gameObject();
        if (!InSight(found)) continue;
        chaseTrans = &found;
        posChaseTrans = found.transform().position();
        if (destinationSetter) destinationSetter->SetTarget(&found);
        if (aiPath) aiPath->SetDestination(posChaseTrans);
        return;
    }
}

// Tests every tikkel nearby, not just the one being chased, so passing close to another also sets
// off the attack.
bool DummyController::TikkelClose() const {
    for (Collider2D* shape : Physics2D::OverlapCircleAll(transform().position(), kCloseBurst, characterLayer))
        if (InSight(shape->gameObject())) return true;
    return false;
}

void DummyController::UpdateChase(float dt) {
    if (chaseTrans && StillChaseable(*chaseTrans)) {
        posChaseTrans = chaseTrans->transform().position();
    } else {
        // posChaseTrans is kept on purpose of the check below: if LookAround finds nobody, coming
        // within rangeChaseAttack of the last known spot still starts the attack.
        chaseTrans.Reset();
        if (destinationSetter) destinationSetter->SetTarget(nullptr);
        LookAround();
    }
    // Time limit on the chase: with 5 s set, a dummy that reaches nobody attacks anyway on the
    // first update after the time has run out.
    if (currentTimeToChaseAttack <= 0.0f) {
        EnterAttack();
        return;
    }
    currentTimeToChaseAttack -= dt;
    const bool reached = Vector2::Distance(transform().position(), posChaseTrans) <= rangeChaseAttack;
    if (reached || TikkelClose()) {
        EnterAttack();
        return;
    }
    FaceWalking();
}

void DummyController::FaceWalking() {
    if (!aiPath || !animationControl || !animationControl->characterSkeleton) return;
    Skeleton* skeleton = animationControl->characterSkeleton->skeleton();
    const float vx = aiPath->desiredVelocity().x;
    // A horizontal speed of exactly 0 keeps the last facing, so the dummy does not flip while it
    // stands or moves straight up or down.
    if (skeleton && vx != 0.0f) skeleton->scaleX = vx > 0.0f ? 1.0f : -1.0f;
}

Routine DummyController::BurstWhenDone() {
    const float length = animationControl ? animationControl->GetTimeDurationAnimation(kAttack) : 0.0f;
    // Without an animation the length is 0 and the wait is 0.2 s; an animation of 1 s is waited
    // out in full.
    co_await WaitForSeconds{std::max(length, kMinBurstTime)};
    Burst();
}

// Hits everything within rangeAttack that is in sight now, whoever was chased. A straw is looked
// for first, and only an object without one is stunned as a character.
void DummyController::Burst() {
    for (Collider2D* shape :
         Physics2D::OverlapCircleAll(transform().position(), rangeAttack, characterLayer)) {
        GameObject& hit = shape->gameObject();
        if (!InSight(hit)) continue;
        if (auto* straw = hit.GetComponent<CharacterStraw>())
            straw->Caughted();
        else if (auto* character = hit.GetComponent<CharacterManager>())
            character->StunnedState();
    }
    if (PoolingManager::Exists())
        if (GameObject* soul =
                PoolingManager::Instance().GetObject(NamePrefabPool::SoulExplosion, transform().position()))
            PoolingManager::Instance().DisableObject(soul, kSoulTime);
    // Leaving the state at None makes InitStart go through EnterIdle at the next activation, which
    // resets the target and the idle time.
    SetState(DummyState::None);
    if (aiPath) aiPath->Stop();
    gameObject().SetActive(false);
}

void DummyController::Play(const char* clip) {
    if (audioControl) audioControl->ShotAudioClip(clip);
}

}  // namespace tikkel
