#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace tikkel {

class Light2D;
class SingleJoystick;

// What the player's own body, a tikkel or a monster, takes at the night's start: the HUD's stick once the
// HUD has made it, and the boosters bought in the shop.
namespace PlayerBoosters {

inline constexpr float kWholeMapLightRadius = 100.0f;  // the map booster's light reaches every corner

// Waits for the referee's stick, then hands it over; the routine belongs to the body that owns `joystick`.
Routine WaitForJoystick(Ref<SingleJoystick>& joystick);
// Calls `showMap` and `boostSpeed` for the boosters taken for this night.
void Apply(const std::function<void()>& showMap, const std::function<void()>& boostSpeed);
// The map booster: the body's light reaches the whole map.
void LightWholeMap(Light2D* light);

}  // namespace PlayerBoosters
}  // namespace tikkel
