#include "match/actors/AutoPilot.h"

#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/physics/Collider2D.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventID.h"
#include "match/GameController.h"
#include "match/LevelController.h"
#include "match/actors/CharacterControl.h"
#include "match/world/CabinetItem.h"
#include "match/world/MissionInGameController.h"
#include "match/world/TargetMoveEndLevel.h"

namespace tikkel {

void AutoPilot::Enable(bool value) {
    enabled_ = value;
    if (!GameController::Exists()) return;
    if (CharacterControl* player = GameController::Instance().charControl.Get()) {
        if (value) Attach(*player);
        if (!value)
            if (auto* pilot = player->GetComponent<AutoPilot>()) pilot->Release();
    }
}

void AutoPilot::Attach(CharacterControl& player) {
    if (!enabled_) return;
    auto* pilot = player.GetComponent<AutoPilot>();
    if (!pilot) pilot = player.gameObject().AddComponent<AutoPilot>();
    pilot->started_ = false;
    pilot->ResetBrain();
    pilot->missionDone_ = pilot->cabinetLeave_ = -1.0;
}

CharacterControl& AutoPilot::Player() const {
    return *GetComponent<CharacterControl>();
}

CharacterManager& AutoPilot::Body() {
    return Player();
}

void AutoPilot::SetDestination(Vector2 value) {
    destination_ = value;
    if (legs_) legs_->SetDestination(value);
}

void AutoPilot::Release() {
    if (Input* input = Input::TryGet()) input->SetStickOverride(std::nullopt);
}

void AutoPilot::OnDisable() {
    Release();
}

void AutoPilot::Update() {
    if (!enabled_ || !GetComponent<CharacterControl>()) return;
    CharacterControl& player = Player();
    const bool playing = GameController::Exists() && GameController::Instance().startGame;
    if (!playing || player.IsDead() || player.IsWin() || player.IsLose()) {
        Release();
        return;
    }
    if (!legs_) {
        legs_ = GetComponent<PathAgent>();
        if (!legs_) legs_ = gameObject().AddComponent<PathAgent>();
        // The stick moves the tikkel; the agent only plans the way.
        legs_->canMove = false;
    }
    if (!started_) {
        started_ = true;
        SetDestination(GetPosMove());
    }
    if (player.isStunned || WorkOnMission()) {
        Release();
        return;
    }
    UseCabinet();
    if (player.IsHidden()) {
        Release();
        return;
    }
    ChooseDestination();
    HeadForExit();
    if (!legs_->pathPending() && !legs_->hasPath() && !Arrived()) FindAnotherWay();
    HandAttack();
    FindTarget();
    CheckWarningAttack();
    if (runToMission && Arrived()) runToMission = false;
    Steer();
}

bool AutoPilot::WorkOnMission() {
    const GameController& rules = GameController::Instance();
    CharacterControl& player = Player();
    if (rules.activeMission == MissionIngameName::None || !player.mission || player.mission->completed) {
        missionDone_ = -1.0;
        return false;
    }
    const double now = Time::time();
    if (missionDone_ < 0.0) missionDone_ = now + GameData::delay_completeMission.seconds;
    if (now < missionDone_) return true;
    missionDone_ = -1.0;
    runToMission = false;
    EventDispatcher::PostEvent(EventID::MissionCompleled, this, rules.activeMission);
    SetDestination(GetPosMove());
    return false;
}

void AutoPilot::UseCabinet() {
    CharacterControl& player = Player();
    const double now = Time::time();
    if (player.IsHidden()) {
        if (now >= cabinetLeave_) player.CabinetHide();
        return;
    }
    if (!runEscape || !player.isCabinetHide || player.IsCarry() || now < cabinetLeave_ + 2.5) return;
    player.CabinetHide();
    if (player.IsHidden()) cabinetLeave_ = now + GameData::delay_hideCabinetAI.seconds;
}

void AutoPilot::HeadForExit() {
    if (!LevelController::Exists()) return;
    const Ref<TargetMoveEndLevel>& exit = LevelController::Instance().targetMoveEnd;
    if (Body().currentMode == ModeGameType::Night4 || !exit || !exit->gameObject().activeInHierarchy())
        return;
    if (runEscape) return;
    SetDestination(exit->transform().position());
}

void AutoPilot::Steer() {
    Input* input = Input::TryGet();
    if (!input || !legs_) return;
    const Vector2 wanted = legs_->desiredVelocity();
    if (wanted.SqrMagnitude() < 1e-6f) {
        input->SetStickOverride(Vector2{});
        return;
    }
    input->SetStickOverride(wanted.Normalized());
}

}  // namespace tikkel
