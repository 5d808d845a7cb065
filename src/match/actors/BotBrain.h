#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace tikkel {

class BossManager;
class CharacterManager;
class GameObject;
class MissionInGameController;
class RoomControl;

// The decisions of a computer-played tikkel: where it walks next, what it reaches for with the hand
// tool, when it flees from a monster and when it drops a straw decoy. The bots own one each (as
// CharacterAI), and the player's own tikkel gets one when the computer plays the night for it. The
// owner supplies the legs and hands: where it is heading, and what shooting a rope means for it.
class BotBrain {
public:
    static constexpr float kArriveDistance = 1.2f;
    static constexpr float kEndOffset = 1.6f;         // spread of the race's last destinations along x
    static constexpr float kLateKeyTime = 20.0f;      // seconds left from which free keys draw the idle
    static constexpr float kMissionCooldown = 10.0f;  // before a bot looks at mission points again
    static constexpr float kTalkCooldown = 5.0f;
    static constexpr float kStrawCooldown = 10.0f;
    static constexpr float kStrawRetry = 2.0f;
    static constexpr int kEscapeDraws = 30;  // bounded: a map may have no point beyond the monster

    bool runEscape = false;     // fleeing from a monster
    bool runToMission = false;  // walking to a mission point seen nearby
    double timeMission = 0.0, timeTouchMachine = 0.0, timeDelayOpenDoor = 0.0, timeTalk = 0.0,
           timeDropStraw = 0.0;  // earliest game time it may do that again
    float minTarget = 0.0f;
    Vector2 posEndRandom;
    Ref<BossManager> bossTarget;  // the last monster seen
    std::vector<Ref<GameObject>> lstTargetAttack;
    Ref<GameObject> targetAction;

    virtual ~BotBrain() = default;

    Vector2 GetPosMove() const;
    Vector2 GetPosEscape(Vector2 monster) const;
    // Chooses the next destination once it is reached (or heads home with a carried key).
    void ChooseDestination();
    // Hand-tool targets in reach, and mission points seen nearby.
    void CheckWarningAttack();
    // Shoots a rope at the chosen target, by chance and cooldown.
    void HandAttack();
    // Monsters to flee from (and decoys to drop), and other tikkels to talk to.
    void FindTarget();
    // No path leads to the destination (a shut door in the way, as the grid sees it): on the race
    // the bot walks on into the next room, elsewhere it picks another destination.
    void FindAnotherWay();
    // Clears what one night taught it.
    void ResetBrain();

    // A monster carries someone it caught: nothing to flee from.
    static bool IsCarrying(const BossManager& monster);

protected:
    virtual CharacterManager& Body() = 0;
    const CharacterManager& Body() const { return const_cast<BotBrain*>(this)->Body(); }
    virtual Vector2 Destination() const = 0;
    virtual void SetDestination(Vector2 value) = 0;
    // The hand tool: one arm's rope fires at the target and acts on what it lands on.
    bool RopeOut(bool right) const;
    void ShootTheRope(bool right, GameObject& target);
    virtual void WalkToMission(MissionInGameController& point);
    virtual void ShowText() {}
    virtual void DropStraw() = 0;
    virtual bool CarriesStraw() const = 0;

    bool Carrying() const;
    // Within reach of its destination.
    bool Arrived() const;
    RoomControl* CurrentRoom() const;
};

}  // namespace tikkel
