/*
 * Turns the player's input into a monster's movement and grabs. Update stores the stick in
 * move_arrow, switches between running and idling, and marks the nearest target in reach;
 * FixedUpdate turns move_arrow into velocity. CheckTargetAttack leaves its choice in targetAction,
 * SetAttack aims at it, and SetAnimation uses it to tell a catch from a slip. Movement also
 * depends on stateAnim, so the body is driven only in a running state.
 */
#include "match/monsters/BossControl.h"

#include "data/GameData.h"
#include "engine/animation/AfterimageTrail.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/tween/Tweens.h"
#include "match/GameController.h"
#include "match/actors/CharacterManager.h"
#include "match/actors/PlayerBoosters.h"
#include "match/animation/CharacterAnimationController.h"
#include "match/ui/SingleJoystick.h"
#include "match/world/CharacterStraw.h"

namespace tikkel {

void BossControl::Start() {
    BossManager::Start();
    started_ = true;
    Init();
}

void BossControl::OnEnable() {
    BossManager::OnEnable();
    // Taken from the pool again for another night: set out afresh (the first time, Start does it).
    if (started_) Init();
}

void BossControl::Init() {
    if (!rb2D) rb2D = GetComponent<Rigidbody2D>();
    bossType = kind.type;
    // A pooled monster comes back from a night that lit the whole map or ran boosted.
    skillSpeed = percentAnimSpeed = 0.0f;
    if (lightBodyNormal) {
        lightBodyNormal->radius = kLightRadius;
        lightBodyNormal->intensity = kLightIntensity;
    }
    move_arrow = {};
    ShowWarning(false);
    SetTrail(false);
    SetAnimation();
    // Until a joystick is there, GetIndexJoystick reads the stick from Input.
    StartRoutine(PlayerBoosters::WaitForJoystick(joystick));
    // These callbacks change the same speed and light that are reset above, so this has to come
    // after the resets.
    PlayerBoosters::Apply([this] { GlobalLight_Skill(); }, [this] { Accelation_Skill(); });
}

void BossControl::GlobalLight_Skill() {
    PlayerBoosters::LightWholeMap(lightBodyNormal.Get());
}

// The bonus is added to the running speed: with no GameData, a currentSpeed of 8.5 becomes 12.5.
// Any skillSpeed other than zero also brings out the trail in Move_rb2D.
void BossControl::Accelation_Skill() {
    skillSpeed = GameData::I() ? GameData::I()->statsCharacter.skillplayer.plusSpeedMove : 4.0f;
    percentAnimSpeed = 0.5f;
}

void BossControl::Update() {
    if (isAttack || isStopMove || isWin || isLose) return;
    GetIndexJoystick();
    CheckTargetAttack();
}

// The on-screen joystick goes first; Input is asked only when that gives exactly zero on both
// axes.
void BossControl::GetIndexJoystick() {
    Vector2 stick = joystick ? joystick->GetInput() : Vector2{};
    if (stick.x == 0.0f && stick.y == 0.0f)
        if (const Input* input = Input::TryGet()) stick = input->stick();
    move_arrow = stick;
    // The limit is on the squared length, so a stick pushed less than 0.00001 counts as released.
    if (move_arrow.SqrMagnitude() < 1e-10f) {
        // Stopping is done once, on the change from running to idle, not in every idle frame.
        if (isRun) {
            isRun = false;
            Halt();
            SetAnimation();
        }
        if (skillSpeed != 0.0f) SetTrail(false);
        return;
    }
    if (!isRun) {
        // Set before SetAnimation, which reads it to choose between running and idling.
        isRun = true;
        SetAnimation();
    }
}

void BossControl::FixedUpdate() {
    if (isRun && !isAttack && !isStopMove && !isWin && !isLose) Move_rb2D();
}

void BossControl::Move_rb2D() {
    if (move_arrow.x == 0.0f && move_arrow.y == 0.0f) return;
    // Velocity is set only in these two states, so nothing pushes the body while another animation
    // is requested.
    const bool running = stateAnim == STATE_ANIM_BOSS::RUN;
    const bool carrying = stateAnim == STATE_ANIM_BOSS::RUNCARRY;
    // Only the stick's direction counts, not how far it is pushed: (0.3, 0.4) becomes (0.6, 0.8),
    // which at speed 8.5 gives a velocity of (5.1, 6.8).
    if (rb2D && running) rb2D->SetVelocity(move_arrow.Normalized() * (currentSpeed + skillSpeed));
    if (rb2D && carrying)
        rb2D->SetVelocity(move_arrow.Normalized() * (currentSpeed + plusSpeed + skillSpeed));
    // Moving straight up or down keeps the last facing.
    if (move_arrow.x != 0.0f) {
        dir_face.x = move_arrow.x > 0.0f ? 0.5f : -0.5f;
        ApplyFacing();
    }
    if (skillSpeed != 0.0f && (running || carrying)) SetTrail(true);
}

// The list is rebuilt on each call, and targets without a clear line are dropped before the
// nearest is chosen.
void BossControl::CheckTargetAttack() {
    lstTargetAttack.clear();
    for (const Ref<GameObject>& hit : Hunted(radiusAttack))
        if (ClearLine(*hit)) lstTargetAttack.push_back(hit);
    if (!lstTargetAttack.empty()) {
        targetAction = Nearest(lstTargetAttack, minTarget);
        // While carrying, a target is still noted but not marked, since SetAttack refuses a second
        // grab.
        if (!WarningShown() && !isCarry) ShowWarning(true);
        return;
    }
    // With the marker already hidden the last target is kept, as the attack reads it.
    if (WarningShown()) {
        targetAction = {};
        ShowWarning(false);
    }
}

bool BossControl::WarningShown() const {
    return warningAttack && warningAttack->activeSelf();
}

void BossControl::ShowWarning(bool value) {
    GameObject* marker = warningAttack.Get();
    if (!marker) return;
    Transform& place = marker->transform();
    // The resting place is read on the first call and reused from then on. The bob moves the
    // marker, so reading it again later could take a point in mid-swing as the rest.
    const Vector2 rest = markerRest_.value_or(place.localPosition());
    markerRest_ = rest;
    // Calls made while the marker is already showing must not restart the bob.
    if (value && !marker->activeSelf()) {
        // Each time it appears it bobs afresh from where it rests.
        tween::Kill(place);
        // A stopped bob can leave the marker off its resting place, so it is put back before the
        // next one starts.
        place.SetLocalPosition(rest);
        // The swing repeats without end: from a rest at y 3.2 it rises to 3.45 in 0.4 seconds and
        // comes back in the same time.
        tween::LocalMoveY(place, rest.y + kMarkerBob, kMarkerBobTime)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    }
    marker->SetActive(value);
}

// Move_rb2D asks for the trail on each physics step, so only a real change is passed on.
void BossControl::SetTrail(bool on) {
    if (ghost && ghost->emitting != on) ghost->SetEmitting(on);
}

void BossControl::Halt() {
    // The body would coast on its last velocity; the monster stops on the spot instead.
    if (rb2D) rb2D->SetVelocity({});
}

// Works with or without a target: with none, the monster still strikes and SetAnimation plays the
// slip. One catch is held at a time, so carrying blocks a new attack.
void BossControl::SetAttack() {
    if (isAttack || isScan || isCarry || isWin || isLose) return;
    isRun = false;
    // FixedUpdate sets no velocity during an attack, so the last one has to be cleared here.
    Halt();
    isAttack = true;
    GameObject* target = targetAction.Get();
    if (target) FaceTowards(target->transform().position());
    if (kind.aimsLimb && ik_Attack) {
        if (target) {
            ik_Attack->transform().SetPosition(target->transform().position());
        } else {
            // With nothing to grab, the reach goes to targetMiss mirrored by facing: (8, 1) to the
            // right becomes (-8, 1) to the left.
            const float facing = dir_face.x < 0.0f ? -1.0f : 1.0f;
            ik_Attack->transform().SetLocalPosition({targetMiss.x * facing, targetMiss.y});
        }
    }
    if (auto* straw = target ? target->GetComponent<CharacterStraw>() : nullptr) {
        straw->Caughted();
        // With the target cleared, a grabbed decoy is animated as a slip and is not counted as a
        // catch.
        targetAction = {};
    }
    SetAnimation();
}

void BossControl::SetAnimation() {
    if (isAttack) {
        GameObject* target = targetAction.Get();
        auto* caught = target ? target->GetComponent<CharacterManager>() : nullptr;
        if (!caught) {
            if (stateAnim != STATE_ANIM_BOSS::ATTACKSLIP || !stateEntered)
                RequestState(STATE_ANIM_BOSS::ATTACKSLIP);
            return;
        }
        // Once the catch animation has been entered, further calls leave it alone.
        if (stateAnim == STATE_ANIM_BOSS::ATTACKEXACTLY && stateEntered) return;
        RequestState(STATE_ANIM_BOSS::ATTACKEXACTLY);
        isCarry = true;
        // A character already dead is not caught again, so one catch cannot count twice towards
        // the win.
        if (caught->IsDead()) return;
        caught->DeadState(bossType, posCaught_character.Get());
        ShowWarning(false);
        // The catch counts only when the side being played is this monster's own role.
        if (GameController::Exists() && GameController::Instance().typeCharacter == kind.role)
            GameController::Instance().CheckWin(kind.role, 1);
        return;
    }
    if (isRun) {
        if (!isCarry) {
            RequestState(STATE_ANIM_BOSS::RUN);
        } else if (stateAnim != STATE_ANIM_BOSS::RUNCARRY) {
            RequestState(STATE_ANIM_BOSS::RUNCARRY);
            if (characterCaught) characterCaught->SetCaughtRun();
        }
        return;
    }
    if (!isCarry) {
        RequestState(STATE_ANIM_BOSS::IDLE);
    } else if (stateAnim != STATE_ANIM_BOSS::IDLECARRY) {
        RequestState(STATE_ANIM_BOSS::IDLECARRY);
        if (characterCaught) characterCaught->SetCaughtIdle();
    }
}

void BossControl::End_EventAttackExactly() {
    BossManager::End_EventAttackExactly();
    ShowWarning(false);
    // Held up over the monster, a catch is drawn in front of it unless its kind holds it behind.
    if (CharacterManager* caught = characterCaught.Get(); caught && caught->animationControl)
        caught->animationControl->SetOrderLayer(kind.caughtBehind ? 0 : 1);
}

void BossControl::ScanState() {
    Halt();
    BossManager::ScanState();
}

// Once the night is won Update returns early and can no longer hide the marker or end the trail,
// so both are done here along with the halt.
void BossControl::WinState() {
    if (isWin || isLose) return;
    BossManager::WinState();
    Halt();
    ShowWarning(false);
    SetTrail(false);
}

// Clears up as WinState does, and likewise does nothing when an ending is already set.
void BossControl::LoseState() {
    if (isWin || isLose) return;
    BossManager::LoseState();
    Halt();
    ShowWarning(false);
    SetTrail(false);
}

void BossControl::MoreTime() {
    BossManager::MoreTime();
    ResetAnimator();
    // Update and FixedUpdate both stand still while this is set, so clearing it gives control back
    // to the player.
    isStopMove = false;
}

}  // namespace tikkel
