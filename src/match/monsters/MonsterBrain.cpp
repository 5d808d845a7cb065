/*
 * Runs a monster's decisions as a state machine whose state, flags and target lists live in the
 * owner's MonsterMind. MoveAI acts on the state left by the last look and renews the destination;
 * CheckTargetAttack then searches for prey and may replace both. MonsterPilot calls them in that
 * order once a frame, so a chase seen now overrides a roaming point picked a moment earlier.
 */
#include "match/monsters/MonsterBrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/system/Random.h"
#include "match/LevelController.h"
#include "match/actors/BossManager.h"
#include "match/world/RoomControl.h"

namespace tikkel {
namespace {

// A walker that has made no headway for this long gives up on its destination (it may lie where no
// path leads, or the way may be shut).
constexpr float kStuckSeconds = 1.0f;
constexpr float kStandingSpeed = 0.3f;  // units per second

}  // namespace

Vector2 MonsterBrain::GetPosMove() const {
    const Vector2 here = Body().Position();
    if (!LevelController::Exists()) return here;
    LevelController& level = LevelController::Instance();
    // A negative currentRoomTarget turns into a huge size_t and fails the range check, so a bad,
    // missing or empty room falls through to the roaming grid. With no grid either, the body's own
    // position counts as arrived at the next check.
    if (Body().currentMode == ModeGameType::Night4) {
        const auto room = static_cast<size_t>(currentRoomTarget);
        if (room < level.listRoomcontrol.size() && level.listRoomcontrol[room] &&
            !level.listRoomcontrol[room]->listPosRoom.empty())
            return level.listRoomcontrol[room]->GetPosRoom();
    }
    return level.listPosGrid.empty() ? here : level.GetPosRoamingGrid();
}

void MonsterBrain::GoTo(Vector2 at) {
    SetDestination(at);
    stuckFor_ = 0.0f;
}

bool MonsterBrain::Arrived(Vector2 at) const {
    return Vector2::Distance(Body().Position(), at) <= BossManager::kArriveDistance;
}

// Expects one call a frame: a second call would see no movement since lastPosition_ and add the
// same deltaTime to the stuck timer again.
void MonsterBrain::MoveAI() {
    BossManager& body = Body();
    // Making no headway towards a roaming point: pick another.
    const Vector2 at = body.Position();
    // Scaled by the frame time so the test is a speed, not a distance: at 60 frames a second,
    // moving less than 0.3 / 60 = 0.005 units counts as standing. A single faster frame clears the
    // timer.
    const bool standing = Vector2::Distance(at, lastPosition_) < kStandingSpeed * Time::deltaTime();
    lastPosition_ = at;
    stuckFor_ = standing ? stuckFor_ + Time::deltaTime() : 0.0f;
    const bool stuck = stuckFor_ >= kStuckSeconds;
    switch (mind_.state) {
        case STATEBOSS_MACHINE::WALK:
            if (body.stateAnim != STATE_ANIM_BOSS::WALK) ShowMind();
            if (Arrived(Destination()) || stuck) GoTo(GetPosMove());
            break;
        case STATEBOSS_MACHINE::RUN:
            if (body.stateAnim != STATE_ANIM_BOSS::RUN) ShowMind();
            if (GameObject* pursued = mind_.pursued.Get()) {
                // Holds just until the next look: if the prey is still detected, CheckTargetAttack
                // heads for it again.
                if (Arrived(pursued->transform().position())) GoTo(GetPosMove());
                // One roll per waiting period, not per frame. At time 20 a roll under 0.5 leaves a
                // decoy and blocks the next roll until 30; a higher one blocks it until 22.
                if (HasDecoy() && Time::time() > timeDropDummy) {
                    if (Random::Value() < kDummyChance) {
                        DropDecoy();
                        timeDropDummy = Time::time() + kDummyWait;
                    } else {
                        timeDropDummy = Time::time() + kDummyRetry;
                    }
                }
            }
            break;
        case STATEBOSS_MACHINE::IDLECARRY:
            if (Destination() != body.startPosMove) GoTo(body.startPosMove);
            if (Arrived(body.startPosMove)) {
                GoTo(GetPosMove());
                ShowMind();
            }
            break;
        case STATEBOSS_MACHINE::RUNCARRY:
            if (body.stateAnim != STATE_ANIM_BOSS::RUNCARRY) ShowMind();
            if (Destination() != body.startPosMove) GoTo(body.startPosMove);
            if (Arrived(body.startPosMove)) GoTo(GetPosMove());
            break;
        // A grab in progress keeps its destination; the state is changed elsewhere.
        case STATEBOSS_MACHINE::ATTACKSLIP:
        case STATEBOSS_MACHINE::ATTACKEXACTLY:
            break;
        case STATEBOSS_MACHINE::IDLE:
            if (Arrived(Destination()) || stuck) {
                GoTo(GetPosMove());
                ShowMind();
            }
            break;
    }
}

// Rebuilds both target lists from scratch. While carrying they stay empty, so a monster with a
// catch neither grabs nor chases.
void MonsterBrain::CheckTargetAttack() {
    BossManager& body = Body();
    lstTargetPursue.clear();
    mind_.attackable.clear();
    if (!body.isCarry) {
        lstTargetPursue = body.Hunted(body.radiusDetect);
        for (const Ref<GameObject>& hit : body.Hunted(body.radiusAttack))
            if (body.ClearLine(*hit)) mind_.attackable.push_back(hit);
    }
    if (!mind_.attackable.empty() && !body.isAttack) Attack(body.Nearest(mind_.attackable, minTargetAttack));
    // Attack may have just set isAttack; leaving here keeps the chase and roaming code from
    // overwriting the state during a grab.
    if (body.isAttack) return;
    if (!lstTargetPursue.empty()) {
        const bool chaseStarts = !mind_.running;
        mind_.pursued = body.Nearest(lstTargetPursue, minTargetPursue);
        // Refreshed at each look so the monster tracks moving prey; GoTo also resets the stuck
        // timer.
        if (mind_.pursued) GoTo(mind_.pursued->transform().position());
        if (!mind_.attackable.empty() || mind_.running) return;
        mind_.walking = false;
        mind_.running = true;
        mind_.state = body.isCarry ? STATEBOSS_MACHINE::RUNCARRY : STATEBOSS_MACHINE::RUN;
        ShowMind();
        if (chaseStarts) ChaseStarts();
        return;
    }
    if (body.isCarry) {
        if (!mind_.running) {
            mind_.walking = false;
            mind_.running = true;
            mind_.state = STATEBOSS_MACHINE::RUNCARRY;
        }
    } else if (!mind_.walking) {
        mind_.walking = true;
        mind_.running = false;
        mind_.state = STATEBOSS_MACHINE::WALK;
        // After a lost chase the destination is still where the prey was last seen, so the monster
        // walks there before roaming on.
        if (Arrived(Destination())) GoTo(GetPosMove());
    }
    ShowMind();
}

}  // namespace tikkel
