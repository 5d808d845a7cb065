#include "match/monsters/MonsterPilot.h"

#include "engine/core/GameObject.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/ui/Button.h"
#include "match/GameController.h"
#include "match/actors/AutoPilot.h"
#include "match/monsters/BossControl.h"
#include "match/ui/ControlButtonPlayer.h"
#include "match/ui/GamePlayMenu.h"

namespace tikkel {

void MonsterPilot::Attach(BossControl& monster) {
    if (!AutoPilot::enabled()) return;
    auto* pilot = monster.GetComponent<MonsterPilot>();
    if (!pilot) pilot = monster.gameObject().AddComponent<MonsterPilot>();
    // A pooled monster comes back from another night: its pilot starts afresh.
    pilot->started_ = pilot->grabbed_ = false;
    pilot->timeDropDummy = 0.0;
}

void MonsterPilot::OnDisable() {
    PilotLegs::Release();
}

BossControl& MonsterPilot::Monster() const {
    return *GetComponent<BossControl>();
}

BossManager& MonsterPilot::Body() {
    return Monster();
}

void MonsterPilot::SetDestination(Vector2 value) {
    legs_.SetDestination(value);
}

ControlButtonPlayer* MonsterPilot::HudButton(bool attack) {
    if (!GamePlayMenu::Exists()) return nullptr;
    GamePlayMenu& hud = GamePlayMenu::Instance();
    ControlButtonPlayer* button = nullptr;
    if (attack) {
        if (Button* shown = hud.attackHandBtn.Get()) button = shown->GetComponent<ControlButtonPlayer>();
    } else {
        button = hud.skillDrop.Get();
    }
    // Only a button on the screen can be pressed.
    return button && button->gameObject().activeInHierarchy() ? button : nullptr;
}

void MonsterPilot::Attack(const Ref<GameObject>&) {
    // The attack button grabs what the monster has marked in reach, as it does for a player.
    ControlButtonPlayer* button = HudButton(true);
    if (!button) return;
    button->Press();
    if (!Monster().isAttack) return;
    walking = running = false;
    grabbed_ = true;
}

bool MonsterPilot::HasDecoy() const {
    const ControlButtonPlayer* button = HudButton(false);
    return button && !button->coolingDown();
}

void MonsterPilot::DropDecoy() {
    if (ControlButtonPlayer* button = HudButton(false)) button->Press();
}

void MonsterPilot::FollowBody() {
    const BossControl& monster = Monster();
    const bool carryingInMind = state == STATEBOSS_MACHINE::RUNCARRY || state == STATEBOSS_MACHINE::IDLECARRY;
    if (monster.isCarry && !carryingInMind) {
        // A catch: off to the hole pipe it was handed.
        state = STATEBOSS_MACHINE::RUNCARRY;
        walking = running = false;
    } else if (!monster.isCarry && carryingInMind) {
        // Dropped down the pipe: a breath, then roaming again.
        state = STATEBOSS_MACHINE::IDLE;
        running = false;
    } else if (grabbed_ && !monster.isCarry) {
        // The grab took a decoy or nothing.
        state = STATEBOSS_MACHINE::WALK;
        walking = true;
    }
    grabbed_ = false;
}

void MonsterPilot::LateUpdate() {
    if (!AutoPilot::enabled() || !GetComponent<BossControl>()) return;
    BossControl& monster = Monster();
    const bool playing = GameController::Exists() && GameController::Instance().startGame;
    if (!playing || monster.isWin || monster.isLose) {
        PilotLegs::Release();
        return;
    }
    legs_.Fit(gameObject());
    legs_.agent()->maxSpeed = monster.currentSpeed + monster.skillSpeed;
    if (!started_) {
        started_ = true;
        state = STATEBOSS_MACHINE::WALK;
        walking = true;
        running = false;
        GoTo(GetPosMove());
    }
    // Grabbing, or scanning a door switch: the monster stands, and so does the stick.
    if (monster.isAttack || monster.isStopMove) {
        PilotLegs::Hold();
        return;
    }
    FollowBody();
    MoveAI();
    CheckTargetAttack();
    if (monster.isAttack)
        PilotLegs::Hold();
    else
        legs_.Steer();
}

}  // namespace tikkel
