/*
 * Steers the player's character through a match. While it can be steered, Update rescans the
 * hand-tool targets and then reads the stick into isMove and move_arrow, which FixedUpdate turns
 * into body velocity on the physics step. HandAttack shoots at whatever the last scan left in
 * targetAction, so it depends on that scan having run. Contacts prepare the cabinet and mission
 * buttons: isCabinetHide means a cabinet is within reach, while hidden_ means the character is
 * inside it. Stun and revive finish in routines that restore the state after a delay.
 */
#include "match/actors/CharacterControl.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "data/GameData.h"
#include "engine/animation/AfterimageTrail.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventID.h"
#include "match/GameController.h"
#include "match/LevelController.h"
#include "match/MatchLayers.h"
#include "match/actors/PlayerBoosters.h"
#include "match/animation/CharacterAnimationController.h"
#include "match/tools/RopeControl.h"
#include "match/ui/CameraController.h"
#include "match/ui/GamePlayMenu.h"
#include "match/ui/SingleJoystick.h"
#include "match/world/CabinetItem.h"
#include "match/world/MissionInGameController.h"
#include "match/world/TargetKeyLevel.h"

namespace tikkel {
namespace {

bool Shown(const Ref<GameObject>& object) {
    return object && object->activeSelf();
}
void Show(const Ref<GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}
// A missing rope counts as not out, so its hand can still be offered a target; HandAttack checks
// the pointer again before it shoots.
bool RopeOut(const Ref<RopeControl>& rope) {
    return rope && rope->isRopeShot;
}
Vector2 HandPosition(const Ref<GameObject>& hand, Vector2 fallback) {
    return hand ? hand->transform().position() : fallback;
}
// The cabinet of a "Cabinet" shape: the locker itself or its hiding area.
CabinetItem* CabinetOf(GameObject& object) {
    if (auto* cabinet = object.GetComponent<CabinetItem>()) return cabinet;
    Transform* parent = object.transform().parent();
    return parent ? parent->gameObject().GetComponent<CabinetItem>() : nullptr;
}

}  // namespace

void CharacterControl::SetJoystick(SingleJoystick* value) {
    joystick = value;
}

void CharacterControl::Start() {
    CharacterManager::Start();
    Init();
}

void CharacterControl::Init() {
    templateScale_ = transform().localScale();
    // A pooled character comes back from a night that lit the whole map.
    if (lightBodyNormal) {
        lightBodyNormal->radius = kCarriedLightRadius;
        lightBodyNormal->intensity = kCarriedLightIntensity;
    }
    SetAnimation();
    // One item at a time: once currentBox reaches 1, key items and machines drop out of the target
    // scan and HandAttack refuses them.
    totalBox = 1;
    currentSpeed = 8.0f;
    if (!gameplaymenu && GamePlayMenu::Exists()) gameplaymenu = &GamePlayMenu::Instance();
    StartRoutine(PlayerBoosters::WaitForJoystick(joystick));
    PlayerBoosters::Apply([this] { GlobalLight_Skill(); }, [this] { Accelation_Skill(); });
}

void CharacterControl::GlobalLight_Skill() {
    PlayerBoosters::LightWholeMap(lightBodyNormal.Get());
}

// plusSpeed is both the bonus and the sign that the booster is active: the trail code tests it
// against zero. With the fallback of 4 and the base speed of 8 the character runs at 12 units per
// second.
void CharacterControl::Accelation_Skill() {
    plusSpeed = GameData::I() ? GameData::I()->statsCharacter.skillplayer.plusSpeedMove : 4.0f;
    percentAnimSpeed = 0.5f;
}

void CharacterControl::Update() {
    // Runs ahead of the steering check, so a stun does not pause the protection. The countdown
    // also ends the blink loop in ReloadData, which waits for it to reach zero.
    if (Visible() && timeImmortal > 0.0f) timeImmortal -= Time::deltaTime();
    if (!Steerable() || !joystick) return;
    CheckWarningAttack();
    GetIndexJoystick();
}

// The on-screen joystick comes first, and the Input stick is read only when the joystick gives
// exactly zero. Lengths below about 0.00001 (1e-10 squared) count as released. Velocity on
// stopping and the animation change only when isMove flips, not on each frame the stick is held or
// idle.
void CharacterControl::GetIndexJoystick() {
    Vector2 stick = joystick ? joystick->GetInput() : Vector2{};
    if (stick.x == 0.0f && stick.y == 0.0f) {
        if (const Input* input = Input::TryGet()) stick = input->stick();
    }
    // A tap shorter than a physics step still walks that one step before the character stops.
    if (stick.SqrMagnitude() < 1e-10f && isMove && !steppedSinceMoveStart_) return;
    move_arrow = stick;
    if (move_arrow.SqrMagnitude() < 1e-10f) {
        if (isMove) {
            isMove = false;
            // The body would coast on its last velocity; a tikkel stops on the spot instead.
            if (rb2D) rb2D->SetVelocity({});
            SetAnimation();
        }
        // Repeated on each idle frame, which also turns off the trail that ReloadData starts for a
        // character standing still.
        if (plusSpeed != 0.0f) SetTrail(false);
        return;
    }
    if (!isMove) {
        isMove = true;
        // Arms the short-tap rule above: until Move_rb2D sets this flag, a released stick is
        // ignored and move_arrow keeps the direction of the tap.
        steppedSinceMoveStart_ = false;
        SetAnimation();
    }
}

void CharacterControl::FixedUpdate() {
    if (isMove && Steerable()) Move_rb2D();
}

void CharacterControl::Move_rb2D() {
    if (move_arrow.x == 0.0f && move_arrow.y == 0.0f) return;
    steppedSinceMoveStart_ = true;
    // Normalizing drops the stick's tilt, so a half-pushed stick moves at full speed and a
    // diagonal is no faster than a straight line.
    if (rb2D) rb2D->SetVelocity(move_arrow.Normalized() * (currentSpeed + plusSpeed));
    // A purely vertical move leaves the facing as it was, so the character does not flip when
    // walking straight up or down.
    if (move_arrow.x != 0.0f) {
        dir_face.x = move_arrow.x > 0.0f ? 1.0f : -1.0f;
        SetSkeletonFacing(dir_face.x);
    }
    if (plusSpeed != 0.0f && ghost && !ghost->emitting &&
        (stateAnim == STATE_ANIM_CHARACTER::RUN || stateAnim == STATE_ANIM_CHARACTER::RUNCARRY))
        SetTrail(true);
}

void CharacterControl::SetAnimation() {
    if (isMove)
        RequestState(isCarry ? STATE_ANIM_CHARACTER::RUNCARRY : STATE_ANIM_CHARACTER::RUN);
    else
        RequestState(isCarry ? STATE_ANIM_CHARACTER::IDLECARRY : STATE_ANIM_CHARACTER::IDLE);
}

void CharacterControl::SetTrail(bool on) {
    if (ghost) ghost->SetEmitting(on);
}

// Sets both reach markers at once. The bob starts only on the change from hidden to shown, so
// repeated calls do not restart it.
void CharacterControl::ShowMarkers(bool red, bool blue) {
    for (const auto& [marker, on] : {std::pair{warningRed, red}, std::pair{warningBlue, blue}}) {
        if (!marker) continue;
        const bool appears = on && !marker->activeSelf();
        marker->SetActive(on);
        if (!appears) continue;
        // Each time it appears it bobs afresh from where it rests.
        Transform& place = marker->transform();
        tween::Kill(place);
        // The rest position is stored once, from the first marker to appear, and reused for both.
        // Reading it again on a later showing could pick up a point partway through a bob, and the
        // marker would creep upwards. From a rest height of 1.0 it swings between 1.0 and 1.2,
        // taking 0.4 seconds each way.
        const Vector2 rest = markerRest_.value_or(place.localPosition());
        markerRest_ = rest;
        place.SetLocalPosition(rest);
        tween::LocalMoveY(place, rest.y + kMarkerBob, kMarkerBobTime)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

void CharacterControl::SetHandButton(bool interactable) {
    if (gameplaymenu && gameplaymenu->attackHandBtn) gameplaymenu->attackHandBtn->interactable = interactable;
}

bool CharacterControl::HandButtonInteractable() const {
    return gameplaymenu && gameplaymenu->attackHandBtn && gameplaymenu->attackHandBtn->interactable;
}

void CharacterControl::ShowCabinetButton(bool value) {
    if (gameplaymenu) Show(gameplaymenu->cabinetHideBtn, value);
}

void CharacterControl::ShowName(bool value) {
    if (nameDisplay) nameDisplay->SetEnabled(value);
}

// Rebuilds the list of reachable targets, picks the nearest and matches the marker and the hand
// button to it. The right hand serves key items and machines, the left serves door switches, and a
// hand whose rope is out offers nothing.
void CharacterControl::CheckWarningAttack() {
    const Vector2 here = transform().position();
    targetInViewRadius = Physics2D::OverlapBoxAll(here, radiusAttack, 0.0f, itemWinLayer);
    if (!targetInViewRadius.empty() || !lstTargetAttack.empty()) lstTargetAttack.clear();
    for (Collider2D* hit : targetInViewRadius) {
        GameObject& target = hit->gameObject();
        const Vector2 at = target.transform().position();
        // The line is drawn from the hand, not the body, so a wall can block one hand and leave
        // the other clear. Trigger colliders on the wall layer do not block it.
        const bool rightClear =
            !Physics2D::Linecast(HandPosition(boneHandRight, here), at, layerWall, QueryTriggers::Ignore);
        if (rightClear && !RopeOut(ropeRight) &&
            (target.CompareTag("ItemPullDrag") || target.CompareTag("Machine")) && currentBox < totalBox) {
            lstTargetAttack.push_back(&target);
            continue;
        }
        const bool leftClear =
            !Physics2D::Linecast(HandPosition(boneHandLeft, here), at, layerWall, QueryTriggers::Ignore);
        if (leftClear && !RopeOut(ropeLeft) && target.CompareTag("ItemActivated"))
            lstTargetAttack.push_back(&target);
    }
    // Includes the button as well as the markers, because HandAttack hides a marker on shooting
    // but leaves the button enabled.
    const bool anythingShown = Shown(warningRed) || Shown(warningBlue) || HandButtonInteractable();
    if (lstTargetAttack.empty()) {
        if (anythingShown) {
            ShowMarkers(false, false);
            SetHandButton(false);
        }
        return;
    }
    // Starting from the largest float lets the first target win at once, so targetAction is set
    // before it is dereferenced below. Distances of 3.0, 1.5 and 2.0 end with the second target;
    // on a tie the earlier one stays.
    minTarget = std::numeric_limits<float>::max();
    for (const Ref<GameObject>& target : lstTargetAttack) {
        const float distance = Vector2::Distance(here, target->transform().position());
        if (distance < minTarget) {
            minTarget = distance;
            targetAction = target;
        }
    }
    GameObject& chosen = *targetAction;
    if (chosen.CompareTag("ItemPullDrag") || chosen.CompareTag("Machine")) {
        // A red marker already showing means the button was set along with it, so nothing needs
        // doing. Within reach of a free cabinet, isCabinetHide keeps a new hand target from being
        // marked.
        if (Shown(warningRed) || currentBox >= totalBox || isCabinetHide) return;
        SetHandButton(true);
        ShowMarkers(true, false);
    } else if (chosen.CompareTag("ItemActivated")) {
        if (Shown(warningBlue) || isCabinetHide) return;
        SetHandButton(true);
        ShowMarkers(false, true);
    } else if (anythingShown) {
        ShowMarkers(false, false);
        SetHandButton(false);
    }
}

// Shoots the rope of the hand that suits the chosen target. The list is checked before
// targetAction because the scan empties the list but leaves the old targetAction in place when
// nothing is in reach.
void CharacterControl::HandAttack() {
    if (isAttack || Decided() || isStunned) return;
    if (RopeOut(ropeRight) && RopeOut(ropeLeft)) isAttack = true;
    if (lstTargetAttack.empty() || !targetAction || targetAction->tag().empty()) return;
    GameObject& target = *targetAction;
    const Vector2 at = target.transform().position();
    if (target.CompareTag("ItemPullDrag") || target.CompareTag("Machine")) {
        if (RopeOut(ropeRight) || currentBox >= totalBox) return;
        Show(warningRed, false);
        if (ropeRight) ropeRight->ShootTheRope(at);
    } else if (target.CompareTag("ItemActivated")) {
        if (RopeOut(ropeLeft)) return;
        Show(warningBlue, false);
        if (ropeLeft) ropeLeft->ShootTheRope(at);
    }
}

void CharacterControl::CheckHandDragDone() {
    CharacterManager::CheckHandDragDone();
    if (!LevelController::Exists()) return;
    const Ref<GameObject>& pointer = LevelController::Instance().waystartpoint;
    const bool decided =
        GameController::Exists() && (GameController::Instance().isWin || GameController::Instance().isLose);
    if (pointer && !pointer->activeSelf() && !decided) pointer->SetActive(true);
}

void CharacterControl::OnContactEnter(GameObject& other) {
    CharacterManager::OnContactEnter(other);
    if (other.CompareTag("Cabinet")) {
        CabinetItem* cabinet = CabinetOf(other);
        if (!cabinet || isCabinetHide) return;
        cabinet_Item = cabinet;
        // A taken cabinet is remembered but raises no flag and no button, so CabinetHide turns the
        // press away.
        if (!cabinet_Item->occupied()) {
            isCabinetHide = true;
            ShowCabinetButton(true);
        }
    } else if (other.CompareTag("Mission")) {
        MissionInGameController* point = other.GetComponent<MissionInGameController>();
        if (!point || !GameController::Exists() || currentMode != ModeGameType::Night2) return;
        mission = point;
        // A completed or already waiting point gets no button, though mission refers to it from
        // here on.
        if (point->completed || point->waiting) return;
        point->waiting = true;
        GameController::Instance().activeMission = point->missionIngameName;
        if (gameplaymenu) gameplaymenu->SetActiveMissionButton(true);
    } else if (other.CompareTag("EndPointTarget") && GameController::Exists()) {
        GameController::Instance().isTargetEnd = false;
        GameController::Instance().CheckWin(TypeCharacter::Tikkel, 0);
    }
}

void CharacterControl::OnContactExit(GameObject& other) {
    if (other.CompareTag("Cabinet")) {
        if (isWin || isLose || !isCabinetHide || timeImmortal > 0.0f || hidden_) return;
        // Leaving a neighbouring cabinet must not drop the one the character has in reach.
        if (cabinet_Item && CabinetOf(other) != cabinet_Item.Get()) return;
        isCabinetHide = false;
        ShowCabinetButton(false);
        // hidden_ is false on this path, so this restores the looks and the layer but neither
        // frees the cabinet nor moves the character. It has to come before cabinet_Item is
        // cleared.
        ComeOutOfCabinet();
        cabinet_Item = {};
        SetAnimation();
    } else if (other.CompareTag("Mission")) {
        MissionInGameController* point = other.GetComponent<MissionInGameController>();
        if (!point) return;
        mission = point;
        point->waiting = false;
        if (!GameController::Exists()) return;
        GameController::Instance().activeMission = MissionIngameName::None;
        if (gameplaymenu) gameplaymenu->SetActiveMissionButton(false);
    }
}

void CharacterControl::ComeOutOfCabinet() {
    gameObject().SetLayer(MatchLayers::kPlayer);
    SetSkeletonColor(1.0f);
    ShowHands(true);
    Show(shadow, true);
    Show(arrowDisplay, true);
    ShowName(true);
    // Only the one inside frees the cabinet (walking past one that a bot holds leaves it shut), and
    // steps out beside it rather than inside the locker.
    if (hidden_ && cabinet_Item) {
        cabinet_Item->Init(true);
        const Vector2 out = cabinet_Item->ExitPoint(kBodyRadius);
        transform().SetPosition(out);
        if (rb2D) rb2D->SetPosition(out);
    }
    hidden_ = false;
    SetAnimation();
}

// One button works both ways: visible, the character goes in; hidden, it comes out. Coming out
// leaves isCabinetHide and cabinet_Item set, so it can go back in without a new contact until it
// leaves the cabinet.
void CharacterControl::CabinetHide() {
    if (Decided() || isStunned || !isCabinetHide || timeImmortal > 0.0f) return;
    if (!Visible()) {
        ComeOutOfCabinet();
        return;
    }
    if (!cabinet_Item || cabinet_Item->occupied()) return;
    ShowMarkers(false, false);
    ShowHands(false);
    Show(shadow, false);
    gameObject().SetLayer(MatchLayers::kDefault);
    SetSkeletonColor(0.0f);
    isMove = false;
    if (rb2D) rb2D->SetVelocity({});
    Show(arrowDisplay, false);
    ShowName(false);
    // Set before the move onto the cabinet, so that a contact ending because of the move is
    // ignored by OnContactExit. Init(false) here is paired with Init(true) in ComeOutOfCabinet.
    hidden_ = true;
    cabinet_Item->Init(false);
    SetAnimation();
    transform().SetPosition(cabinet_Item->transform().position());
    // The body is moved along with the transform so that physics and the drawn position agree.
    if (rb2D) rb2D->SetPosition(cabinet_Item->transform().position());
}

void CharacterControl::DropStraw_Skill() {
    if (Decided() || isStunned || !Visible()) return;
    EventDispatcher::PostEvent(EventID::SkillDummy, this);
    InstanceCharStraw();
}

void CharacterControl::StunnedState() {
    CharacterManager::StunnedState();
    // A second stun starts the delay afresh. If the earlier routine kept running, it would clear
    // isStunned partway through the new stun.
    StopRoutine(stunRoutine_);
    stunRoutine_ = StartRoutine(DelayStunned());
}

Routine CharacterControl::DelayStunned() {
    if (Decided()) co_await NextFrame{};
    co_await GameData::DelayStunnedCharacter();
    isStunned = false;
    ResetAnimator();
    SetAnimation();
}

void CharacterControl::WinState() {
    // A stun still pending would otherwise end later by resetting the animator and asking for an
    // idle or run state over the win pose. LoseState and DeadState stop it for the same reason.
    StopRoutine(stunRoutine_);
    CharacterManager::WinState();
    SetTrail(false);
    GlobalLight_Skill();
}

void CharacterControl::LoseState() {
    StopRoutine(stunRoutine_);
    CharacterManager::LoseState();
    SetTrail(false);
}

void CharacterControl::DeadState(BossType bosstype, GameObject* posCaught) {
    StopRoutine(stunRoutine_);
    ShowMarkers(false, false);
    Show(arrowDisplay, false);
    ShowName(false);
    SetTrail(false);
    if (LevelController::Exists()) Show(LevelController::Instance().waystartpoint, false);
    // Set before the base call, so the killer's type is already in place for whatever runs inside
    // it.
    deadByBossType = bosstype;
    CharacterManager::DeadState(bosstype, posCaught);
}

void CharacterControl::Revive() {
    CharacterManager::Revive();
    isDead = false;
    StartRoutine(ReloadData());
}

// Undoes what death and being carried changed, then blinks until the protection runs out. The
// parent is set before rotation and scale because those are local values, relative to whichever
// parent is current.
Routine CharacterControl::ReloadData() {
    if (CameraController::Exists()) CameraController::Instance().SetFollow(&gameObject());
    if (animationControl) animationControl->SetOrderLayer(0);
    ResetAnimator();
    ShowHands(true);
    if (LevelController::Exists() && LevelController::Instance().character_point)
        transform().SetParent(&LevelController::Instance().character_point->transform());
    else
        transform().SetParent(nullptr);
    transform().SetLocalRotation(0.0f);
    SetSkeletonFacing(1.0f);
    transform().SetLocalScale(templateScale_);
    if (myBox) myBox->SetEnabled(true);
    if (rb2D) {
        rb2D->SetFixedRotation(true);
        rb2D->SetBodyType(RigidbodyType2D::Dynamic);
        rb2D->SetEnabled(true);
    }
    if (animationControl) animationControl->ActiveSkeleton(true);
    // On Night4 the character revives where it is. On other nights it appears 3 units below the
    // start point: a start at (10, 5) gives (10, 2).
    if (currentMode != ModeGameType::Night4 && LevelController::Exists() &&
        LevelController::Instance().startPoint) {
        const Vector2 start =
            LevelController::Instance().startPoint->transform().position() + Vector2{0.0f, -3.0f};
        transform().SetPosition(start);
        if (rb2D) rb2D->SetPosition(start);
    }
    Show(shadow, true);
    if (plusSpeed != 0.0f) SetTrail(true);
    isCarry = false;
    keyDrop = {};
    SetSkinCharacter();
    isStunned = isCabinetHide = isMove = false;
    currentBox = 0;
    timeImmortal = kReviveProtection;
    alphaColor = 1.0f;
    ShowName(true);
    Show(arrowDisplay, true);
    // Opacity alternates between 0.6 and 1.0, one change per 0.2 seconds plus a frame, so 5
    // seconds give at most about 25 changes. The loop can end on either value, hence the full
    // colour set after it. The switch to the player layer waits until then.
    while (timeImmortal > 0.0f) {
        alphaColor = alphaColor == 1.0f ? kBlinkAlpha : 1.0f;
        co_await WaitForSeconds{kBlinkInterval};
        SetSkeletonColor(alphaColor);
        co_await NextFrame{};
    }
    SetSkeletonColor(1.0f);
    gameObject().SetLayer(MatchLayers::kPlayer);
    deadByBossType = BossType::None;
}

void CharacterControl::MoreTime() {
    CharacterManager::MoreTime();
    if (isDead) {
        Revive();
        return;
    }
    ResetAnimator();
    // Clearing isMove makes a stick that is still held count as a new start, so the run animation
    // is requested again on the next steerable update.
    isMove = false;
    SetAnimation();
}

void CharacterControl::HandleAnimationStateEvent(TrackEntry&, const SkeletonEvent& event) {
    // Footsteps follow the event inside the animation, so they keep time with its playback speed;
    // other events are ignored.
    if (event.name() == "footstep") CharacterFootStep();
}

}  // namespace tikkel
