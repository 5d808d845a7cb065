#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "match/actors/BotBrain.h"
#include "match/actors/PilotLegs.h"

namespace tikkel {

class CharacterControl;

// The computer playing the night for the player: the bots' own brain steers the player's tikkel
// through the stick, reaches with its hand tool, and works on mission points and cabinets as the
// player's buttons would. Everything else about the night is as the player gets it.
class AutoPilot : public Component, public BotBrain {
public:
    static bool enabled() { return enabled_; }
    // Turns the computer player on or off, for the tikkel (or, on the monster side, the monster, see
    // MonsterPilot) on the map now and those spawned later.
    static void Enable(bool value);
    // Gives the player's tikkel its pilot when the computer plays (called as it is spawned).
    static void Attach(CharacterControl& player);

    void Update() override;
    void OnDisable() override;

protected:
    CharacterManager& Body() override;
    Vector2 Destination() const override { return legs_.destination(); }
    void SetDestination(Vector2 value) override;
    void DropStraw() override {}
    bool CarriesStraw() const override { return false; }

private:
    CharacterControl& Player() const;
    // Stands on its reserved mission point until the task is done, as the mini-task would take.
    bool WorkOnMission();
    // Slips into a free cabinet next to it while a monster is near, and out again after a while.
    void UseCabinet();
    // On the machine night, once the exit shows, that is where it goes.
    void HeadForExit();

    static inline bool enabled_ = false;
    PilotLegs legs_;
    bool started_ = false;
    double missionDone_ = -1.0;
    double cabinetLeave_ = -1.0;
};

}  // namespace tikkel
