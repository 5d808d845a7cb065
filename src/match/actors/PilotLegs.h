#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace tikkel {

class GameObject;
class PathAgent;

// The legs of the computer playing the player's part: a path agent plans the way to the destination
// and the stick walks it, as a player's thumb would. The agent never moves the body itself.
class PilotLegs {
public:
    // Fits the planning agent to the body once.
    void Fit(GameObject& body);
    PathAgent* agent() const;
    Vector2 destination() const { return destination_; }
    void SetDestination(Vector2 value);
    // The stick along the planned way (at rest once there).
    void Steer() const;
    // The stick at rest, still held by the computer.
    static void Hold();
    // The stick back to the player.
    static void Release();

private:
    Ref<PathAgent> agent_;
    Vector2 destination_;
};

}  // namespace tikkel
