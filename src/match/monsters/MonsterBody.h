#pragma once

#include "match/BossType.h"
#include "match/TypeCharacter.h"

namespace tikkel {

class GameObject;

// Builds a monster's template on `root`: its rig and animator, a solid round body, the point a catch
// is held at, the perception centre, the reach, a glow in its own colour and the cue for its sounds.
// With `ownBrain` it hunts by itself (the computer-driven kind); without, the player steers it.
void BuildMonster(GameObject& root, BossType type, bool ownBrain);
// The rig of the monster a player's side plays (the Plushor's for a side that plays none).
const char* MonsterRigOf(TypeCharacter side);

}  // namespace tikkel
