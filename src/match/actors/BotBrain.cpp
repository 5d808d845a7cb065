/*
 * Makes the choices of a computer-played tikkel and hands them to its owner through Body,
 * SetDestination and DropStraw, so that walking stays the owner's business. CharacterAI runs
 * ChooseDestination, HandAttack and FindTarget in that order and CheckWarningAttack after them: a
 * flight begun by FindTarget replaces the destination just set, and a target picked by
 * CheckWarningAttack is used by HandAttack a frame later. The runEscape and runToMission flags
 * keep a mission walk from starting during a flight or another mission walk. Cooldowns are stored
 * as game times that must have passed.
 */
#include "match/actors/BotBrain.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/system/Random.h"
#include "match/LevelController.h"
#include "match/actors/BossManager.h"
#include "match/actors/CharacterManager.h"
#include "match/tools/RopeControl.h"
#include "match/ui/GamePlayMenu.h"
#include "match/world/KeyLevel.h"
#include "match/world/MissionInGameController.h"
#include "match/world/RoomControl.h"
#include "match/world/TargetKeyLevel.h"
#include "match/world/TargetMoveEndLevel.h"

namespace tikkel {
namespace {

LevelController* Level() {
    return LevelController::Exists() ? &LevelController::Instance() : nullptr;
}

Vector2 HandPosition(const Ref<GameObject>& hand, Vector2 fallback) {
    return hand ? hand->transform().position() : fallback;
}

bool Race(const CharacterManager& body) {
    return body.currentMode == ModeGameType::Night4;
}

// A whole number of seconds drawn from low..high, both included.
double WholeSeconds(int low, int high) {
    // The integer Range leaves out its upper bound, hence high + 1: (3, 7) can give 3, 4, 5, 6 or
    // 7.
    return static_cast<double>(Random::Range(low, high + 1));
}

}  // namespace

// A missing rope counts as not out, so callers may go on to ShootTheRope, which then does nothing.
bool BotBrain::RopeOut(bool right) const {
    const Ref<RopeControl>& rope = right ? Body().ropeRight : Body().ropeLeft;
    return rope && rope->isRopeShot;
}

void BotBrain::ShootTheRope(bool right, GameObject& target) {
    CharacterManager& body = Body();
    if (RopeControl* rope = (right ? body.ropeRight : body.ropeLeft).Get())
        rope->ShootTheRope(target.transform().position());
}

// Compares with the owner's limit: with the totalBox of 1 that CharacterAI sets, a single box is
// enough.
bool BotBrain::Carrying() const {
    return Body().currentBox >= Body().totalBox;
}

// Measured in a straight line, not along the path, so a point just behind a wall can count as
// reached.
bool BotBrain::Arrived() const {
    return Vector2::Distance(Body().transform().position(), Destination()) <= kArriveDistance;
}

RoomControl* BotBrain::CurrentRoom() const {
    LevelController* level = Level();
    if (!level) return nullptr;
    for (const Ref<RoomControl>& room : level->listRoomcontrol)
        if (room && room->index == Body().currentRoomTarget) return room.Get();
    return nullptr;
}

// On the race the point comes from the bot's current room; without such a room, and in the other
// modes, from the roaming grid. With no level or an empty grid the bot's own position is returned,
// which Arrived accepts at once.
Vector2 BotBrain::GetPosMove() const {
    if (Race(Body())) {
        if (RoomControl* room = CurrentRoom()) return room->GetPosRoom();
    }
    LevelController* level = Level();
    return level && !level->listPosGrid.empty() ? level->GetPosRoamingGrid() : Body().transform().position();
}

// Keeps drawing points until one lies on the bot's side of the monster along x: with the bot at 2
// and the monster at 5, a point at 4 will do and one at 6 is drawn again. A monster at the same x
// counts as being on the left. At most 30 points are drawn, and the last is taken unchecked.
Vector2 BotBrain::GetPosEscape(Vector2 monster) const {
    const bool monsterRight = monster.x > Body().transform().position().x;
    Vector2 point = GetPosMove();
    for (int draw = 1; draw < kEscapeDraws; ++draw) {
        if (monsterRight ? point.x < monster.x : point.x > monster.x) break;
        point = GetPosMove();
    }
    return point;
}

void BotBrain::ChooseDestination() {
    LevelController* level = Level();
    if (!Carrying()) {
        // Called again and again while the bot walks, so a destination still ahead must be left
        // alone.
        if (!Arrived()) return;
        if (Race(Body())) {
            RoomControl* room = CurrentRoom();
            // Behind a shut door the racer wanders inside its room; it heads for the finish when
            // it next arrives somewhere and finds the door open.
            if (room && room->DoorShut()) {
                SetDestination(room->GetPosRoom());
            } else if (level && level->targetMoveEnd) {
                const Vector2 end = level->targetMoveEnd->transform().position();
                // Spreads the racers along the finish: with an end at x = 10 they aim between 8.4
                // and 11.6. The point is kept in posEndRandom because WanderWhenStuck recognises a
                // bot bound for the finish by it.
                posEndRandom = {end.x + Random::Range(-kEndOffset, kEndOffset), end.y};
                SetDestination(posEndRandom);
            } else {
                SetDestination(GetPosMove());
            }
            return;
        }
        // Without a countdown the time left counts as endless, so the late search for keys does
        // not start.
        const float timeLeft = GamePlayMenu::Exists() ? GamePlayMenu::Instance().currentTimeCountdown
                                                      : std::numeric_limits<float>::max();
        if (level && timeLeft <= kLateKeyTime && !level->lstCurrentKeyAIMove.empty()) {
            if (const Ref<KeyLevel> key = GetRandom(level->lstCurrentKeyAIMove)) {
                SetDestination(key->transform().position());
                return;
            }
        }
        SetDestination(GetPosMove());
        return;
    }
    const Vector2 home = level && level->startPoint ? level->startPoint->transform().position()
                                                    : Body().transform().position();
    // The carrier is either fleeing or already homeward bound, so nothing changes before it
    // arrives. Then it gets a roaming point and the flight ends; the next call finds neither
    // condition true and sends it home again.
    if (runEscape || Vector2::Distance(Destination(), home) < 1e-3f) {
        if (Arrived()) {
            SetDestination(GetPosMove());
            runEscape = false;
        }
        return;
    }
    SetDestination(home);
}

void BotBrain::WalkToMission(MissionInGameController& point) {
    SetDestination(point.moveToTarget);
}

void BotBrain::CheckWarningAttack() {
    CharacterManager& body = Body();
    const Vector2 here = body.transform().position();
    const double now = Time::time();
    lstTargetAttack.clear();
    for (Collider2D* hit : Physics2D::OverlapBoxAll(here, body.radiusAttack, 0.0f, body.itemWinLayer)) {
        GameObject& shape = hit->gameObject();
        if (shape.CompareTag("Mission")) {
            if (now <= timeMission || runEscape || runToMission) continue;
            // The cooldown starts before the point is examined, so a completed or reserved point
            // also costs the bot its next 10 seconds of looking.
            timeMission = now + kMissionCooldown;
            auto* point = shape.GetComponent<MissionInGameController>();
            if (point && !point->completed && !point->waiting) {
                runToMission = true;
                WalkToMission(*point);
            }
            continue;
        }
        const Vector2 at = shape.transform().position();
        // The line starts at the hand rather than the body, because the rope leaves from there.
        // The right hand takes pulled items and machines, the left takes ItemActivated shapes, and
        // each needs its own clear line.
        const bool rightClear = !Physics2D::Linecast(HandPosition(body.boneHandRight, here), at,
                                                     body.layerWall, QueryTriggers::Ignore);
        if (rightClear && !RopeOut(true) &&
            (shape.CompareTag("ItemPullDrag") || shape.CompareTag("Machine")) && !Carrying()) {
            lstTargetAttack.emplace_back(&shape);
            continue;
        }
        const bool leftClear = !Physics2D::Linecast(HandPosition(body.boneHandLeft, here), at, body.layerWall,
                                                    QueryTriggers::Ignore);
        if (leftClear && !RopeOut(false) && shape.CompareTag("ItemActivated"))
            lstTargetAttack.emplace_back(&shape);
    }
    if (lstTargetAttack.empty()) return;
    // The strict comparison below keeps the first of two equally near targets.
    minTarget = std::numeric_limits<float>::max();
    for (const Ref<GameObject>& target : lstTargetAttack) {
        const float distance = Vector2::Distance(here, target->transform().position());
        if (distance < minTarget) {
            minTarget = distance;
            targetAction = target;
        }
    }
}

void BotBrain::HandAttack() {
    CharacterManager& body = Body();
    if (body.isAttack || body.isLose || body.isDead || body.isWin || body.isStunned) return;
    // With both ropes out the flag makes later calls stop at the check above for as long as it
    // stays set.
    if (RopeOut(true) && RopeOut(false)) body.isAttack = true;
    if (!targetAction) return;
    GameObject& target = *targetAction;
    const double now = Time::time();
    bool right = true;
    float chance = 0.0f;
    if (target.CompareTag("ItemPullDrag")) {
        // Checked again here because the target was chosen earlier, and the rope or the load may
        // have changed since.
        if (RopeOut(true) || Carrying()) return;
        chance = 0.5f;
    } else if (target.CompareTag("ItemActivated")) {
        if (RopeOut(false) || now <= timeDelayOpenDoor) return;
        // The wait is set before the chance is rolled, so a failed roll also costs 3 to 7 seconds.
        // Machines work the same way with 2 to 5, while a pulled item has no wait and is rolled
        // for on every call.
        timeDelayOpenDoor = now + WholeSeconds(3, 7);
        right = false;
        chance = 0.45f;
    } else if (target.CompareTag("Machine")) {
        if (RopeOut(true) || now <= timeTouchMachine) return;
        timeTouchMachine = now + WholeSeconds(2, 5);
        chance = 0.5f;
    } else {
        return;
    }
    if (Random::Value() < chance) ShootTheRope(right, target);
}

// A catch hangs below the monster in the object tree, so a dead character among its children marks
// it as busy; a living one does not count.
bool BotBrain::IsCarrying(const BossManager& monster) {
    for (const CharacterManager* caught : monster.gameObject().GetComponentsInChildren<CharacterManager>())
        if (caught->IsDead()) return true;
    return false;
}

void BotBrain::FindTarget() {
    CharacterManager& body = Body();
    const double now = Time::time();
    for (Collider2D* hit : Physics2D::OverlapBoxAll(body.transform().position(), body.radiusDetect, 0.0f,
                                                    body.layerComunicate)) {
        GameObject& other = hit->gameObject();
        // The box is centred on the bot, so its own shape can be among the hits.
        if (&other == &body.gameObject()) continue;
        if (other.CompareTag("Boss")) {
            auto* monster = other.GetComponent<BossManager>();
            if (!monster) continue;
            bossTarget = monster;
            // A flight is chosen once: while runEscape holds, further sightings leave the
            // destination alone instead of drawing a new one each frame.
            if (!runEscape && !IsCarrying(*monster)) {
                ShowText();
                runEscape = true;
                runToMission = false;
                SetDestination(GetPosEscape(other.transform().position()));
            }
            // Independent of the flight above. Half the tries drop a decoy and then rest for 10
            // seconds; the other half may try again after 2.
            if (CarriesStraw() && now > timeDropStraw) {
                if (Random::Value() < 0.5f) {
                    DropStraw();
                    timeDropStraw = now + kStrawCooldown;
                } else {
                    timeDropStraw = now + kStrawRetry;
                }
            }
        } else if (other.CompareTag("Player") && other.GetComponent<CharacterManager>() && now > timeTalk) {
            // Set before the roll, so staying silent uses up the 5 seconds as well.
            timeTalk = now + kTalkCooldown;
            if (Random::Value() < 0.35f) body.CharacterTalk();
            ShowText();
        }
    }
}

// Goes by index: a racer in room 2 is sent to a point of room 3. In the last room no index
// matches, and it falls back to GetPosMove.
void BotBrain::FindAnotherWay() {
    if (Race(Body())) {
        if (LevelController* level = Level())
            for (const Ref<RoomControl>& room : level->listRoomcontrol)
                if (room && room->index == Body().currentRoomTarget + 1) {
                    SetDestination(room->GetPosRoom());
                    return;
                }
    }
    SetDestination(GetPosMove());
}

void BotBrain::ResetBrain() {
    runEscape = runToMission = false;
    // Zero lets each cooldown pass as soon as the game time is above 0.
    timeMission = timeTouchMachine = timeDelayOpenDoor = timeTalk = timeDropStraw = 0.0;
    minTarget = 0.0f;
    bossTarget = {};
    lstTargetAttack.clear();
    targetAction = {};
}

}  // namespace tikkel
