#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "match/monsters/STATEBOSS_MACHINE.h"

namespace tikkel {

class BossManager;
class GameObject;

// Where a monster's mind is kept. A monster that hunts on its own keeps it on its body, where its
// animation and the match's reactions (a drop, a revive, a win) read and reset it; the computer
// playing the player's monster keeps it to itself and follows the body by what a player sees.
struct MonsterMind {
    STATEBOSS_MACHINE& state;  // roaming, chasing, carrying, or resting after a drop
    bool& walking;
    bool& running;
    Ref<GameObject>& pursued;
    std::vector<Ref<GameObject>>& attackable;  // in the attack box with a clear line, at the last look
};

// The decisions of a computer-played monster: where it roams, whom it chases (the nearest character
// in its detection box), when it grabs (one in its attack box with a clear line), where it carries a
// catch (the nearest hole pipe) and when it leaves a monster decoy. The computer monsters own one
// each (as BossAI), and the player's monster gets one when the computer plays the night for it. The
// owner supplies the legs and the hands: where it is heading, and what a grab or a decoy means for it.
class MonsterBrain {
public:
    static constexpr float kDummyChance = 0.5f;  // of a monster decoy, rolled while chasing
    static constexpr float kDummyWait = 10.0f;   // after a decoy
    static constexpr float kDummyRetry = 2.0f;   // after a roll without one

    std::vector<Ref<GameObject>> lstTargetPursue;
    float minTargetAttack = 0.0f, minTargetPursue = 0.0f;
    int currentRoomTarget = 0;
    double timeDropDummy = 0.0;

    explicit MonsterBrain(const MonsterMind& mind) : mind_(mind) {}
    virtual ~MonsterBrain() = default;
    MonsterBrain(const MonsterBrain&) = delete;
    MonsterBrain& operator=(const MonsterBrain&) = delete;

    // A roaming point, or on the race night a walking point of its own room.
    Vector2 GetPosMove() const;
    // The next destination by what it is doing.
    void MoveAI();
    // Looks round its boxes: grabs, chases, or goes back to roaming.
    void CheckTargetAttack();

protected:
    virtual BossManager& Body() = 0;
    const BossManager& Body() const { return const_cast<MonsterBrain*>(this)->Body(); }
    virtual Vector2 Destination() const = 0;
    virtual void SetDestination(Vector2 value) = 0;
    // Grabs at the nearest target in reach.
    virtual void Attack(const Ref<GameObject>& target) = 0;
    // A decoy can be left now, and leaving one.
    virtual bool HasDecoy() const { return true; }
    virtual void DropDecoy() = 0;
    // The body shows what the mind is set on (a monster on its own: its animation).
    virtual void ShowMind() {}
    virtual void ChaseStarts() {}

    // Heads somewhere new, with a fresh patience for getting there.
    void GoTo(Vector2 at);
    bool Arrived(Vector2 at) const;
    MonsterMind& Mind() { return mind_; }

private:
    MonsterMind mind_;
    float stuckFor_ = 0.0f;  // seconds without headway
    Vector2 lastPosition_;
};

}  // namespace tikkel
