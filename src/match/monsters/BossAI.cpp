/*
 * Moves and animates a computer-driven monster. Each Update sets pace and facing from the path
 * agent, calls MoveAI, then looks for something to grab. The agent heads for a separate marker
 * object, which SetDestination moves. An attack runs from Attack through SetAttack, which settles
 * hit or miss, to SetAnimation, and the End_Event methods set the monster moving again. What is
 * left in targetAction tells SetAnimation whether the grab caught a character.
 */
#include "match/monsters/BossAI.h"

#include <algorithm>
#include <string>

#include "data/GameData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/pathfinding/DestinationSetter.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/system/Random.h"
#include "framework/audio/CharacterAudioController.h"
#include "framework/audio/SoundSource.h"
#include "match/LevelController.h"
#include "match/actors/CharacterManager.h"
#include "match/animation/CharacterAnimationController.h"
#include "match/monsters/MonsterCue.h"
#include "match/world/CharacterStraw.h"
#include "match/world/DoorObject.h"

namespace tikkel {
namespace {

// Lowest volume of a cry in Announce: a HeardVolume of 0.1 is raised to 0.3, while 0.8 stays as it
// is.
constexpr float kFarCryVolume = 0.3f;

LevelController* Level() {
    return LevelController::Exists() ? &LevelController::Instance() : nullptr;
}

// Looks on the object itself and then one level up, so a door is also found from a collider on its
// direct child.
DoorObject* DoorOf(GameObject& object) {
    if (auto* door = object.GetComponent<DoorObject>()) return door;
    Transform* parent = object.transform().parent();
    return parent ? parent->gameObject().GetComponent<DoorObject>() : nullptr;
}

}  // namespace

void BossAI::Start() {
    BossManager::Start();
    Init();
}

// The marker is filled in by Init, so having one means Init has already run.
void BossAI::OnEnable() {
    BossManager::OnEnable();
    // Taken from the pool again for another match: set out afresh (the first time, Start does it).
    if (marker) Init();
}

// Components and marker are fetched only when missing and kept on reuse, while the night, the
// room, the walking state and the destination are set anew each time.
void BossAI::Init() {
    if (!aiPath) aiPath = GetComponent<PathAgent>();
    if (!aiDestination) aiDestination = GetComponent<DestinationSetter>();
    if (const GameData* data = GameData::I()) currentMode = data->CurrentNight();
    currentRoomTarget = kind.raceRoom;
    bossType = kind.type;
    // Needed before a destination is chosen, as SetDestination does nothing without a marker. If
    // the level supplies none, one is made with no parent, so it does not travel with the monster.
    if (!marker) {
        LevelController* level = Level();
        GameObject* made = level ? level->SetTargetAI() : nullptr;
        marker = made ? made : CreateGameObject(gameObject().name() + " target");
    }
    if (aiDestination) aiDestination->SetTarget(marker.Get());
    state_machine = STATEBOSS_MACHINE::WALK;
    isWalk = true;
    GoTo(GetPosMove());
    SetCanMove(true);
}

// Without a marker the monster's own position is returned, so it counts as already there.
Vector2 BossAI::Destination() const {
    return marker ? marker->transform().position() : Position();
}

void BossAI::SetDestination(Vector2 value) {
    if (marker) marker->transform().SetPosition(value);
}

void BossAI::SetCanMove(bool value) {
    if (aiPath) aiPath->canMove = value;
}

void BossAI::Update() {
    if (playerControlled || isStopMove || isWin || isLose || isAttack) return;
    CheckDirFace();
    MoveAI();
    CheckTargetAttack();
}

void BossAI::CheckDirFace() {
    if (!aiPath) return;
    const bool running =
        state_machine == STATEBOSS_MACHINE::RUN || state_machine == STATEBOSS_MACHINE::RUNCARRY;
    // The pace follows state_machine, not isRun: a currentSpeed of 8.5 gives 8.5 in RUN or
    // RUNCARRY and 3.4 otherwise.
    aiPath->maxSpeed = running ? currentSpeed : currentSpeed / kWalkSlowdown;
    // While the agent is held, as during a scan, the facing stays as it was.
    if (!aiPath->canMove) return;
    const float vx = aiPath->desiredVelocity().x;
    // Exactly zero sideways speed changes nothing, so a monster walking straight up or down keeps
    // its last facing.
    if (vx > 0.0f)
        dir_face.x = 0.5f;
    else if (vx < 0.0f)
        dir_face.x = -0.5f;
    ApplyFacing();
}

void BossAI::Attack(const Ref<GameObject>& target) {
    targetAction = target;
    SetAttack();
}

// Decides the outcome before any animation starts. A straw decoy or a miss clears targetAction,
// which makes SetAnimation play the slip; a target left in place becomes the catch.
void BossAI::SetAttack() {
    if (isAttack || isScan || isWin || isLose) return;
    isAttack = true;
    SetCanMove(false);
    if (aiPath) aiPath->Stop();
    isWalk = isRun = false;
    if (GameObject* target = targetAction.Get()) {
        const Vector2 at = target->transform().position();
        if (auto* straw = target->GetComponent<CharacterStraw>()) {
            if (kind.facesStraw) FaceTowards(at);
            straw->Caughted();
            if (kind.facesStraw && ik_Attack) ik_Attack->transform().SetPosition(at);
            targetAction = {};
        } else {
            FaceTowards(at);
            // With a missChance of 0.35, a roll of 0.2 misses and a roll of 0.6 goes on to the
            // catch.
            if (Random::Value() < kind.missChance) {
                if (kind.missBeside) {
                    // The miss lands on the monster's side of the target: from x 10 at a target at
                    // x 8 it strikes x 9.5, and from x 6 it strikes x 6.5, half a unit higher than
                    // the target in both cases.
                    targetMiss = {Position().x > at.x ? at.x + kMissBesideX : at.x - kMissBesideX,
                                  at.y + kMissBesideY};
                    if (ik_Attack) ik_Attack->transform().SetPosition(targetMiss);
                }
                targetAction = {};
            } else if (ik_Attack) {
                ik_Attack->transform().SetPosition(at);
            }
        }
    }
    SetAnimation();
}

// Attack goes before movement and movement before idling, with isCarry choosing the carrying
// variants of the last two.
void BossAI::SetAnimation() {
    if (isAttack) {
        GameObject* target = targetAction.Get();
        auto* caught = target ? target->GetComponent<CharacterManager>() : nullptr;
        if (caught) {
            // Once the catch animation has been entered, further calls must not request it again.
            if (stateAnim == STATE_ANIM_BOSS::ATTACKEXACTLY && stateEntered) return;
            RequestState(STATE_ANIM_BOSS::ATTACKEXACTLY);
            isCarry = true;
            // A repeated call can get this far before the state is entered; a character already
            // dead is not caught or announced again.
            if (!caught->IsDead()) {
                caught->DeadState(bossType, posCaught_character.Get());
                ShakeForCatch(*caught);
                Announce("BodyHitExpressions", "!!");
            }
        } else if (stateAnim != STATE_ANIM_BOSS::ATTACKSLIP || !stateEntered) {
            RequestState(STATE_ANIM_BOSS::ATTACKSLIP);
        }
        return;
    }
    if (isRun || isWalk) {
        if (isCarry) {
            // Acting only on the change of state gives the caught character its matching pose once
            // per switch.
            if (stateAnim != STATE_ANIM_BOSS::RUNCARRY) {
                RequestState(STATE_ANIM_BOSS::RUNCARRY);
                if (characterCaught) characterCaught->SetCaughtRun();
            }
        } else {
            RequestState(isRun ? STATE_ANIM_BOSS::RUN : STATE_ANIM_BOSS::WALK);
        }
        return;
    }
    if (isCarry) {
        if (stateAnim != STATE_ANIM_BOSS::IDLECARRY) {
            RequestState(STATE_ANIM_BOSS::IDLECARRY);
            if (characterCaught) characterCaught->SetCaughtIdle();
        }
        return;
    }
    RequestState(STATE_ANIM_BOSS::IDLE);
}

void BossAI::End_EventAttackExactly() {
    BossManager::End_EventAttackExactly();
    // Makes CheckDirFace use the full running speed while the catch is carried.
    state_machine = STATEBOSS_MACHINE::RUNCARRY;
    // A monster that has won dances where it stands.
    SetCanMove(!isWin);
    // Held up over the monster, a catch is drawn in front of it unless its kind holds it behind.
    if (CharacterManager* caught = characterCaught.Get(); caught && caught->animationControl)
        caught->animationControl->SetOrderLayer(kind.caughtBehind ? 0 : 1);
}

// After a failed grab the monster goes on at walking pace, even if it was running before.
void BossAI::End_EventAttackSlip() {
    BossManager::End_EventAttackSlip();
    state_machine = STATEBOSS_MACHINE::WALK;
    isWalk = true;
    SetCanMove(true);
}

void BossAI::ScanState() {
    BossManager::ScanState();
    SetCanMove(false);
}

void BossAI::EndScanEvent() {
    BossManager::EndScanEvent();
    SetCanMove(true);
}

// The first ending stands, as a win or loss already set blocks another. The agent is a component
// of its own, so it has to be held as well as Update.
void BossAI::WinState() {
    if (isWin || isLose) return;
    BossManager::WinState();
    SetCanMove(false);
}

void BossAI::LoseState() {
    if (isWin || isLose) return;
    BossManager::LoseState();
    SetCanMove(false);
}

void BossAI::MoreTime() {
    BossManager::MoreTime();
    ResetAnimator();
    // Update and SetAttack both refuse to work while this is set, so the hunt cannot resume until
    // it is cleared.
    isWin = false;
    SetCanMove(true);
    SetAnimation();
}

// Running into a shut door or a cabinet sends the monster to a position from GetPosMove. An open
// door, or a tagged object with no DoorObject on it or its parent, is ignored.
void BossAI::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject& other = collision.gameObject();
    const DoorObject* door = other.CompareTag("Door") ? DoorOf(other) : nullptr;
    if ((door && door->IsShut()) || other.CompareTag("Cabinet")) GoTo(GetPosMove());
}

// Sound and glyph are independent: with an empty clip or no audio source the glyph is still shown.
void BossAI::Announce(std::string_view clip, const char* glyph) {
    if (audioControl && audioControl->audioSource && !clip.empty()) {
        // Heard across the map, louder close by.
        audioControl->audioSource->SetVolume(std::max(kFarCryVolume, HeardVolume()));
        audioControl->ShotAudioClipNoAdd(std::string(clip));
    }
    if (soundCue) soundCue->Show(glyph);
}

}  // namespace tikkel
