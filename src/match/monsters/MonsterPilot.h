#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "match/actors/PilotLegs.h"
#include "match/monsters/MonsterBrain.h"

namespace tikkel {

class BossControl;
class ControlButtonPlayer;

// What the pilot has in mind, kept apart from the monster it steers.
struct PilotMind {
    STATEBOSS_MACHINE state = STATEBOSS_MACHINE::WALK;
    bool walking = true, running = false;
    Ref<GameObject> pursued;
    std::vector<Ref<GameObject>> attackable;
};

// The computer playing the night for the player's monster: the computer monsters' own brain steers it
// through the stick, grabs with the attack button and leaves decoys with the skill button, as a player
// would. It senses what a computer monster senses (its detection box), not the whole lit view a player
// has. Everything else about the night is as the player gets it.
class MonsterPilot : public Component, private PilotMind, public MonsterBrain {
public:
    MonsterPilot() : MonsterBrain(MonsterMind{state, walking, running, pursued, attackable}) {}

    // Gives the player's monster its pilot when the computer plays (called as it is spawned, and when
    // autoplay is turned on).
    static void Attach(BossControl& monster);

    // After the monster has looked round its attack box this frame, so a grab takes what it marked.
    void LateUpdate() override;
    void OnDisable() override;

    const PilotMind& mind() const { return *this; }

protected:
    BossManager& Body() override;
    Vector2 Destination() const override { return legs_.destination(); }
    void SetDestination(Vector2 value) override;
    void Attack(const Ref<GameObject>& target) override;
    bool HasDecoy() const override;
    void DropDecoy() override;

private:
    BossControl& Monster() const;
    // The body caught, dropped or missed since the last look: the mind follows.
    void FollowBody();
    static ControlButtonPlayer* HudButton(bool attack);

    PilotLegs legs_;
    bool started_ = false;
    bool grabbed_ = false;  // pressed attack, the attack still to end
};

}  // namespace tikkel
