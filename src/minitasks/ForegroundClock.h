#pragma once

#include "engine/routine/Routine.h"

namespace tikkel {

// Waits `seconds` of real time, counted only while the game is in front: the time scale does not slow
// it, but a pause (focus lost, window minimised) stops it, so a task's timer neither runs out nor
// finishes a hold while the player is away.
Routine WaitForegroundSeconds(double seconds);

}  // namespace tikkel
