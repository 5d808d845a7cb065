/*
 * Holds what the monsters share: finding prey, grabbing, carrying to a hole, scanning at a switch,
 * and the match result. Actions change the state flags and then call SetAnimation; when the
 * animator enters a state, StartAnimEvent plays the matching skeleton clip, and the end of a
 * one-shot clip calls back to clear the flags. A catch starts as targetAction, becomes
 * characterCaught when the grab clip ends, and is forgotten after the hole drop, a release or a
 * revive. Once isWin or isLose is set, new skills and scans are refused.
 */
#include "match/actors/BossManager.h"

#include <algorithm>
#include <array>

#include "data/GameData.h"
#include "engine/animation/AfterimageTrail.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/audio/CharacterAudioController.h"
#include "framework/audio/SoundSource.h"
#include "framework/events/EventDispatcher.h"
#include "framework/pooling/PoolingManager.h"
#include "match/LevelController.h"
#include "match/actors/CharacterManager.h"
#include "match/animation/CharacterAnimationController.h"
#include "match/animation/ParametersBoss.h"
#include "match/animation/SkeletonAnimHelper.h"
#include "match/monsters/MonsterCue.h"
#include "match/ui/CameraController.h"
#include "match/world/ActivatedDoor.h"
#include "match/world/CharacterStraw.h"
#include "match/world/DoorObject.h"
#include "match/world/HolepipeControl.h"

namespace tikkel {
namespace {

// The trigger that leads into each state, by state number.
constexpr std::array<std::string_view, 10> kTriggers{
    ParametersBoss::Idle_param,       ParametersBoss::Run_param,           ParametersBoss::Walk_param,
    ParametersBoss::AttackSlip_param, ParametersBoss::AttackExactly_param, ParametersBoss::Scan_param,
    ParametersBoss::Idlecarry_param,  ParametersBoss::Runcarry_param,      ParametersBoss::Lose_param,
    ParametersBoss::Win_param,
};

constexpr float kRunAnimSpeed = 1.2f;
constexpr float kRunCarryAnimSpeed = 1.5f;
// Footsteps closer than this are heard at full volume.
constexpr float kFullVolumeDistance = 4.0f;

Transform* CharacterPoint() {
    if (!LevelController::Exists()) return nullptr;
    const Ref<GameObject>& point = LevelController::Instance().character_point;
    return point ? &point->transform() : nullptr;
}

void HideHoleMarkers() {
    if (LevelController::Exists()) LevelController::Instance().SetStateHolepipe();
}

}  // namespace

void BossManager::Awake() {
    FindParts();
}

// Fills empty references only, so parts set beforehand are kept and a second call does no harm to
// them. The two named points are looked for among direct children, not deeper.
void BossManager::FindParts() {
    if (!ske_animation) ske_animation = GetComponent<SkeletonAnimation>();
    if (!animator) animator = GetComponent<Animator>();
    if (!audioControl) audioControl = GetComponent<CharacterAudioController>();
    if (!animationControl) animationControl = GetComponent<CharacterAnimationController>();
    if (!ghost) ghost = GetComponent<AfterimageTrail>();
    if (!soundCue) soundCue = gameObject().GetComponentInChildren<MonsterCue>(true);
    for (GameObject* child : transform().children()) {
        if (!posCaught_character && child->name() == "posCaught_character") posCaught_character = child;
        if (!posOriginRaycast && child->name() == "posOriginRaycast") posOriginRaycast = child;
    }
    // Taken as the offset for facing right, so it has to be read before ApplyFacing mirrors the
    // point.
    if (posCaught_character) catchOffset_ = posCaught_character->transform().localPosition();
}

void BossManager::Start() {
    if (const GameData* data = GameData::I()) currentMode = data->CurrentNight();
    // Skeleton events from the running clips arrive here; the footstep sounds hang on them.
    if (animationControl)
        animationControl->SetAnimationStateEvent([this](TrackEntry& entry, const SkeletonEvent& event) {
            HandleAnimationStateEvent(entry, event);
        });
}

// Listening while on the map only: a pooled monster waiting for its next match hears nothing.
void BossManager::OnEnable() {
    EventDispatcher::RegisterListener(EventID::PlayerRevive, {this, &BossManager::OnPlayerRevive});
}

void BossManager::OnDisable() {
    // Only its own listener: the referee and every other monster keep hearing revives.
    EventDispatcher::RemoveListener(EventID::PlayerRevive, {this, &BossManager::OnPlayerRevive});
}

void BossManager::OnPlayerRevive(Component*, const std::any&) {
    CheckCharRevive();
}

// Puts a reused monster back to a fresh start without playing anything. The catch and targets are
// simply forgotten, not released, so a carried character is not moved to another parent here.
void BossManager::ResetState() {
    isWin = isLose = false;
    isWalk = isRun = isAttack = isScan = isHole = isCarry = isStopMove = false;
    characterCaught = {};
    targetAction = targetPursue = {};
    lstTargetAttack.clear();
    doorObj = {};
    // Makes the next RequestState set its trigger even if stateAnim still holds the wanted state
    // from before.
    stateEntered = false;
    state_machine = STATEBOSS_MACHINE::IDLE;
    dir_face = {0.5f, 0.5f};
    ApplyFacing();
}

Vector2 BossManager::Position() const {
    return transform().position();
}

void BossManager::OnAnimatorStateEnter(const AnimatorState& state) {
    StartAnimEvent(state.eventValue);
}

void BossManager::StartAnimEvent(int stateValue) {
    // The number comes from the animator state's event value; one outside 0 to 9 has no trigger or
    // clip and is ignored.
    if (stateValue < 0 || stateValue >= static_cast<int>(kTriggers.size())) return;
    stateAnim = static_cast<STATE_ANIM_BOSS>(stateValue);
    // Noted before the animation check, so RequestState knows the current state even on a monster
    // without an animation controller.
    stateEntered = true;
    if (!animationControl) return;
    CharacterAnimationController& anim = *animationControl;
    switch (stateAnim) {
        case STATE_ANIM_BOSS::IDLE:
            anim.SetAnimationWithLoopCount(Idle, true, 1.0f);
            break;
        case STATE_ANIM_BOSS::RUN:
            anim.SetAnimationWithLoopCount(Run, true, kRunAnimSpeed + percentAnimSpeed);
            // The bonus is added to the base speed, not multiplied: percentAnimSpeed of 0.3 plays
            // the run at 1.5.
            break;
        case STATE_ANIM_BOSS::WALK:
            anim.SetAnimationWithLoopCount(Walk, true, kRunAnimSpeed + percentAnimSpeed);
            break;
        case STATE_ANIM_BOSS::ATTACKSLIP:
            // One-shot clips drive the logic: their end callback finishes the attack. The Ref is
            // tested when the callback runs, because the monster may be gone by then.
            anim.SetAnimationWithLoopCount(AttackSlip, false, 1.0f,
                                           [self = Ref<BossManager>(this)](TrackEntry&) {
                                               if (self) self->End_EventAttackSlip();
                                           });
            break;
        case STATE_ANIM_BOSS::ATTACKEXACTLY:
            anim.SetAnimationWithLoopCount(AttackExactly, false, 1.0f,
                                           [self = Ref<BossManager>(this)](TrackEntry&) {
                                               if (self) self->End_EventAttackExactly();
                                           });
            break;
        case STATE_ANIM_BOSS::SCAN:
            anim.SetAnimationWithLoopCount(Scan, false, 1.0f, [self = Ref<BossManager>(this)](TrackEntry&) {
                if (self) self->EndScanEvent();
            });
            break;
        case STATE_ANIM_BOSS::IDLECARRY:
            anim.SetAnimationWithLoopCount(IdleCarry, true, 1.0f);
            break;
        case STATE_ANIM_BOSS::RUNCARRY:
            anim.SetAnimationWithLoopCount(RunCarry, true, kRunCarryAnimSpeed + percentAnimSpeed);
            break;
        case STATE_ANIM_BOSS::LOSE:
            // The lose clip loops for SpindlaLimb and plays once for the other types.
            anim.SetAnimationWithLoopCount(Lose, bossType == BossType::SpindlaLimb, 1.0f);
            break;
        case STATE_ANIM_BOSS::WIN:
            anim.SetAnimationWithLoopCount(Win, true, 1.0f);
            break;
    }
}

// Asks the animator for a state. Older triggers are cleared first so that a request not yet used
// cannot fire later and pull the monster out of the new state. The test for being there already
// comes after that, so asking for the current state still cancels a pending change.
void BossManager::RequestState(STATE_ANIM_BOSS wanted) {
    if (!animator) return;
    for (std::string_view trigger : kTriggers) animator->ResetTrigger(trigger);
    if (stateEntered && stateAnim == wanted) return;
    animator->SetTrigger(kTriggers[static_cast<size_t>(wanted)]);
}

void BossManager::ResetAnimator() {
    if (!animator) return;
    animator->Rebind();
    animator->Evaluate(0.0f);
}

void BossManager::ApplyFacing() {
    // Zero counts as facing right. The carry point is mirrored with the skeleton: an offset of 0.4
    // becomes -0.4 when facing left, while its height stays.
    const float sign = dir_face.x < 0.0f ? -1.0f : 1.0f;
    if (animationControl) animationControl->SetScaleSkeletonX(sign);
    if (posCaught_character)
        posCaught_character->transform().SetLocalPosition({catchOffset_.x * sign, catchOffset_.y});
}

// Lists the prey inside a box around the raycast point, or around the monster itself when it has
// no such point. Characters and straws count; other objects on the target layers are dropped.
// Walls are not considered here, ClearLine tests those separately.
std::vector<Ref<GameObject>> BossManager::Hunted(Vector2 size) const {
    const Vector2 centre = posOriginRaycast ? posOriginRaycast->transform().position() : Position();
    std::vector<Ref<GameObject>> found;
    for (Collider2D* collider : Physics2D::OverlapBoxAll(centre, size, 0.0f, targetLayer)) {
        GameObject& object = collider->gameObject();
        if (const auto* character = object.GetComponent<CharacterManager>()) {
            // Hidden in a cabinet, caught or gone down a hole: not there for a monster.
            if (character->IsHidden() || character->IsDead() || character->InHole()) continue;
        } else if (const auto* straw = object.GetComponent<CharacterStraw>()) {
            if (straw->IsCaught()) continue;
        } else {
            continue;
        }
        const Ref<GameObject> entry(&object);
        // An object with several colliders in the box is returned once for each of them, so
        // repeats are dropped.
        if (std::find(found.begin(), found.end(), entry) == found.end()) found.push_back(entry);
    }
    return found;
}

bool BossManager::ClearLine(const GameObject& target) const {
    // True when nothing on layerWall crosses the straight line between the two positions; triggers
    // do not block the view.
    return !Physics2D::Linecast(Position(), target.transform().position(), layerWall, QueryTriggers::Ignore);
}

// Writes distance only when something is found, so callers must test the result before using it.
// The value passed in is never compared. On a tie the earlier entry stays: for distances 5, 3, 3
// the second one is returned.
Ref<GameObject> BossManager::Nearest(const std::vector<Ref<GameObject>>& list, float& distance) const {
    Ref<GameObject> best;
    for (const Ref<GameObject>& entry : list) {
        if (!entry) continue;
        const float d = Vector2::Distance(Position(), entry->transform().position());
        if (!best || d < distance) {
            best = entry;
            distance = d;
        }
    }
    return best;
}

void BossManager::FaceTowards(Vector2 point) {
    // A point straight above or below leaves the facing as it was, which avoids needless flipping.
    const float x = Position().x;
    if (x > point.x)
        dir_face.x = -0.5f;
    else if (x < point.x)
        dir_face.x = 0.5f;
    ApplyFacing();
}

void BossManager::UseSkill() {
    if (isWin || isLose) return;
    EventDispatcher::PostEvent(EventID::SkillDummy, this);
    InstantiateDummyBoss();
}

void BossManager::InstantiateDummyBoss() {
    // The decoy starts itself when it is taken from the pool.
    if (PoolingManager::Exists())
        PoolingManager::Instance().GetObject(NamePrefabPool::DummyBoss, Position(), CharacterPoint());
}

void BossManager::HandleAnimationStateEvent(TrackEntry&, const SkeletonEvent& event) {
    // The walk clips mark left and right steps with events named "l" and "r"; other events are
    // ignored.
    if (event.name() == "l")
        MonsterFootStep_L();
    else if (event.name() == "r")
        MonsterFootStep_R();
}

void BossManager::CharacterTalk() {
    if (audioControl) audioControl->ShotAudioClipNoAdd("CharacterTalk");
}

void BossManager::MonsterFootStep_L() {
    PlayFootStep("MonsterFootStep_L");
}
void BossManager::MonsterFootStep_R() {
    PlayFootStep("MonsterFootStep_R");
}

float BossManager::FootstepVolume(float distance) {
    if (distance <= kFullVolumeDistance) return 1.0f;
    if (distance >= kHearingDistance) return 0.0f;
    const float t = (distance - kFullVolumeDistance) / (kHearingDistance - kFullVolumeDistance);
    // Squaring makes the sound fade quickly at first: halfway between the two distances t is 0.5
    // and the volume 0.25, not 0.5.
    return (1.0f - t) * (1.0f - t);
}

float BossManager::HeardVolume() const {
    // Heard from the middle of the view, where the player's own character is.
    if (!CameraController::Exists()) return 1.0f;
    return FootstepVolume(Vector2::Distance(CameraController::Instance().CurrentCamPos(), Position()));
}

void BossManager::PlayFootStep(const std::string& clip) {
    if (!audioControl || !audioControl->audioSource) return;
    const float volume = HeardVolume();
    // A step too far away to hear is not started at all.
    if (volume <= 0.0f) return;
    audioControl->audioSource->SetVolume(volume);
    audioControl->ShotAudioClipNoAdd(clip);
}

void BossManager::ShakeForCatch(const CharacterManager& caught) const {
    // The shake is for the player's own capture; a caught bot leaves the camera still.
    if (!caught.IsPlayer() || !CameraController::Exists()) return;
    CameraController::Instance().ShakeCamera(CameraController::ShakeNameFor(bossType));
}

// Runs when the grab clip ends and turns the target into the carried catch. From here on the
// carry, hole and revive code works with characterCaught, while targetAction may move to someone
// else.
void BossManager::End_EventAttackExactly() {
    // The match was won while the clip was playing, so the win pose follows and no hand-over takes
    // place.
    if (isWin) {
        if (animator) animator->SetTrigger(ParametersBoss::Win_param);
        return;
    }
    GameObject* target = targetAction.Get();
    auto* caught = target ? target->GetComponent<CharacterManager>() : nullptr;
    if (!caught) return;
    characterCaught = caught;
    isAttack = isStopMove = false;
    ResetAnimator();
    SetAnimation();
    // Zero local position puts the catch exactly on its current parent.
    caught->transform().SetLocalPosition({});
    if (LevelController::Exists()) {
        const Vector2 at = Position();
        // Remembers the way to the hole pipe nearest to where the grab ended.
        startPosMove = LevelController::Instance().SetDistanceHolepipe(at.x, at.y);
    }
}

// A missed swing hands nobody over; it just lets the monster move and attack again.
void BossManager::End_EventAttackSlip() {
    isAttack = isStopMove = false;
    SetAnimation();
    ResetAnimator();
}

void BossManager::OnTriggerEnter2D(Collider2D& other) {
    if (!other.gameObject().CompareTag("ItemActivated")) return;
    auto* lever = other.gameObject().GetComponent<ActivatedDoor>();
    // A monster busy with a catch, or already decided, walks past the switch.
    if (!lever || !lever->door || isScan || isAttack || isWin || isLose) return;
    // The door is only remembered here; EndScanEvent works it once the clip has played. Since
    // isScan is now set, another switch touched meanwhile cannot replace the door.
    ScanState();
    doorObj = lever->door;
}

void BossManager::OnTriggerStay2D(Collider2D& other) {
    // Checked while staying, not just on entering, so a monster that gets its catch when already
    // standing at a hole is noticed too. Setting isHole below keeps the repeated calls from
    // starting a second drop.
    if (isHole || !IsCarrying() || !other.gameObject().CompareTag("Holepipe")) return;
    auto* hole = other.gameObject().GetComponent<HolepipeControl>();
    if (!hole) return;
    isHole = true;
    hole->TakeCharacter(*characterCaught);
    StartRoutine(DropIntoHole());
}

Routine BossManager::DropIntoHole() {
    // The catch stays referenced during the wait, because a result or a revive in that time still
    // needs to find it.
    co_await WaitForSeconds{HolepipeControl::kDropSeconds};
    // A match decided during the drop has already let go of the catch.
    if (!isHole) co_return;
    targetAction = {};
    characterCaught = {};
    // Cleared together with the two references, so the monster is free to hunt again and a later
    // catch can be dropped.
    isHole = isRun = isCarry = false;
    state_machine = STATEBOSS_MACHINE::IDLE;
    SetAnimation();
}

void BossManager::ScanState() {
    isWalk = isRun = false;
    isStopMove = isScan = true;
    SetAnimation();
    // The scan is also laid over the base animation on track 1. Its callback tests isScan, so it
    // does nothing if the scan has already ended or a win or loss has cut it short.
    if (ske_animation)
        SkeletonAnimHelper::PlayAnim(*ske_animation, 1, Scan, false, 1.0f,
                                     [self = Ref<BossManager>(this)](TrackEntry&) {
                                         if (self && self->isScan) self->EndScanEvent();
                                     });
}

void BossManager::EndScanEvent() {
    if (ske_animation) {
        // Removing the overlay and returning to the setup pose keeps the scan clip's last pose
        // from lingering under the next animation.
        SkeletonAnimHelper::ClearTrack(*ske_animation, 1);
        if (ske_animation->skeleton()) ske_animation->skeleton()->SetToSetupPose();
    }
    isScan = isStopMove = false;
    ResetAnimator();
    SetAnimation();
    // The door may have gone since the switch was touched; then the scan ends without effect.
    if (DoorObject* door = doorObj.Get()) door->ActivatedDoor();
}

// Lets go of a dead catch when the match is decided; a living target is left alone. With fall set,
// as on a loss, the body also gets FallColor.
void BossManager::ReleaseCaught(bool fall) {
    // The one carried; before the grab's hand-over, the one being grabbed. A player's monster keeps
    // marking tikkels in reach while it carries, so its target may be another, living one.
    CharacterManager* caught = characterCaught.Get();
    GameObject* target = targetAction.Get();
    if (!caught && target) caught = target->GetComponent<CharacterManager>();
    if (caught && caught->IsDead()) {
        // Moved back under the common character point, so it no longer follows the monster.
        caught->transform().SetParent(CharacterPoint());
        HideHoleMarkers();
        if (fall) caught->FallColor();
        targetAction = {};
        characterCaught = {};
        isHole = isCarry = false;
    }
}

void BossManager::CheckCharRevive() {
    CharacterManager* caught = characterCaught.Get();
    // The revive event reaches every listening monster, so one acts on it only while carrying the
    // player. Unlike ReleaseCaught it does not ask whether the catch is dead.
    if (!isCarry || !caught || !caught->IsPlayer()) return;
    caught->transform().SetParent(CharacterPoint());
    targetAction = {};
    characterCaught = {};
    isCarry = false;
    state_machine = STATEBOSS_MACHINE::IDLE;
    SetAnimation();
}

void BossManager::WinState() {
    // The first result stands: a win after a loss, or a repeated win, changes nothing.
    if (isWin || isLose) return;
    isWin = true;
    isStopMove = isWalk = isRun = isAttack = isScan = false;
    // The Win trigger is not set here; a grab clip still playing sets it when it ends.
    ReleaseCaught(false);
    HideHoleMarkers();
}

void BossManager::LoseState() {
    if (isWin || isLose) return;
    isLose = true;
    // Clearing isHole also makes a drop still waiting in DropIntoHole stop without touching the
    // state.
    isHole = isStopMove = isWalk = isRun = isAttack = isScan = false;
    ReleaseCaught(true);
    HideHoleMarkers();
    if (animator) {
        // Leftover triggers are cleared so that none competes with the lose pose.
        for (std::string_view trigger : kTriggers) animator->ResetTrigger(trigger);
        animator->SetTrigger(ParametersBoss::Lose_param);
    }
}

void BossManager::MoreTime() {
    // Lifts the loss alone, so that skills, switches and a new result work again; a catch released
    // by LoseState is not taken back.
    isLose = false;
}

}  // namespace tikkel
