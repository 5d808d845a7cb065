/*
 * Plays the player's tikkel through the stick. Update first settles whether the body must stand
 * still (night not running, dead, decided, stunned, working or hidden) and lets go of the stick if
 * so. Otherwise the inherited bot brain picks a destination, the exit may replace it, and the legs
 * steer there last. The on/off flag is static, so it outlives a single tikkel and is read again
 * when the next one is attached.
 */
#include "match/actors/AutoPilot.h"

#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/physics/Collider2D.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventID.h"
#include "match/GameController.h"
#include "match/LevelController.h"
#include "match/actors/CharacterControl.h"
#include "match/monsters/BossControl.h"
#include "match/monsters/MonsterPilot.h"
#include "match/world/CabinetItem.h"
#include "match/world/MissionInGameController.h"
#include "match/world/TargetMoveEndLevel.h"

namespace tikkel {

void AutoPilot::Enable(bool value) {
    // Set before the early return and before Attach, which does nothing while the flag is off;
    // with no match yet, the flag alone is kept for later spawns.
    enabled_ = value;
    if (!GameController::Exists()) return;
    GameController& rules = GameController::Instance();
    if (CharacterControl* player = rules.charControl.Get()) {
        // Switching off leaves the component in place, but its Update then returns at once, so the
        // stick must be let go here.
        if (value)
            Attach(*player);
        else if (player->GetComponent<AutoPilot>())
            PilotLegs::Release();
    }
    // On the monster side the monsters' own brain takes the player's monster.
    if (auto* monster = dynamic_cast<BossControl*>(rules.bossControl.Get())) {
        if (value)
            MonsterPilot::Attach(*monster);
        else if (monster->GetComponent<MonsterPilot>())
            PilotLegs::Release();
    }
}

void AutoPilot::Attach(CharacterControl& player) {
    if (!enabled_) return;
    auto* pilot = player.GetComponent<AutoPilot>();
    if (!pilot) pilot = player.gameObject().AddComponent<AutoPilot>();
    // An existing pilot is reused, so its timers and choices are cleared; the first destination
    // waits for an Update with the night running.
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
    legs_.SetDestination(value);
}

void AutoPilot::OnDisable() {
    PilotLegs::Release();
}

void AutoPilot::Update() {
    if (!enabled_ || !GetComponent<CharacterControl>()) return;
    CharacterControl& player = Player();
    const bool playing = GameController::Exists() && GameController::Instance().startGame;
    if (!playing || player.IsDead() || player.IsWin() || player.IsLose()) {
        PilotLegs::Release();
        return;
    }
    legs_.Fit(gameObject());
    if (!started_) {
        started_ = true;
        SetDestination(GetPosMove());
    }
    if (player.isStunned || WorkOnMission()) {
        PilotLegs::Release();
        return;
    }
    // Runs before the hidden test below, so slipping in or stepping out counts in this same frame.
    UseCabinet();
    if (player.IsHidden()) {
        PilotLegs::Release();
        return;
    }
    ChooseDestination();
    // Comes after the brain's choice so that the exit overrides it.
    HeadForExit();
    const PathAgent& way = *legs_.agent();
    // No path, none being worked out and not there yet means the destination cannot be reached, so
    // the brain picks another.
    if (!way.pathPending() && !way.hasPath() && !Arrived()) FindAnotherWay();
    HandAttack();
    FindTarget();
    CheckWarningAttack();
    if (runToMission && Arrived()) runToMission = false;
    legs_.Steer();
}

bool AutoPilot::WorkOnMission() {
    const GameController& rules = GameController::Instance();
    CharacterControl& player = Player();
    if (rules.activeMission == MissionIngameName::None || !player.mission || player.mission->completed) {
        // -1 means no timer runs; clearing it here gives the next mission its full delay.
        missionDone_ = -1.0;
        return false;
    }
    const double now = Time::time();
    // With a delay of 5 s, a task begun at 20.0 keeps the body still until 25.0, then reports
    // completion and moves on.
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
    // The 2.5 s pause stops it hopping straight back in: with a leave time of 30.0 it can hide
    // again from 32.5.
    if (!runEscape || !player.isCabinetHide || player.IsCarry() || now < cabinetLeave_ + 2.5) return;
    player.CabinetHide();
    // The stay is timed only if the button press really hid the player.
    if (player.IsHidden()) cabinetLeave_ = now + GameData::delay_hideCabinetAI.seconds;
}

void AutoPilot::HeadForExit() {
    if (!LevelController::Exists()) return;
    const Ref<TargetMoveEndLevel>& exit = LevelController::Instance().targetMoveEnd;
    if (Body().currentMode == ModeGameType::Night4 || !exit || !exit->gameObject().activeInHierarchy())
        return;
    // Fleeing from a monster goes before the exit, so the escape destination is kept.
    if (runEscape) return;
    SetDestination(exit->transform().position());
}

}  // namespace tikkel
