#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/math/Vector2.h"

namespace tikkel {

class GameObject;

// The "walkTo" script step: {"walkTo": NAME_OR_TAG, "timeout": S} walks the player's character (or the
// monster the player drives) to the nearest active object of that name or tag by holding the stick along a
// grid path, so its own speed and collisions apply. It is done when the character touches the object (or
// stands within reach of it; with "within": D, once it is D units from the object's centre) and fails like
// "until" (exit status 3) when it has not arrived in time.
class WalkToStep {
public:
    static constexpr double kDefaultTimeout = 15.0;
    static constexpr float kArrival = 0.6f;  // from the object's centre
    // Inside the character's own body, so a touch is one that the physics reports too.
    static constexpr float kTouch = 0.3f;

    static void Register();
    // The nearest active object named or tagged `nameOrTag` (never `self`), or null. Goals already done (a
    // finished mini-task, a machine hit to the end, a caught tikkel) are passed over: walking to "Mission"
    // heads for the next.
    static GameObject* NearestTarget(const std::string& nameOrTag, Vector2 from, const GameObject* self);
    static bool Finished(const GameObject& object);
    // Whether the character at `at` touches or reaches the target.
    static bool Arrived(const GameObject& target, Vector2 at);
};

}  // namespace tikkel
