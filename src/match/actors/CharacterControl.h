#pragma once

#include "match/actors/CharacterManager.h"

namespace tikkel {

// The player's own character on the Tikkel side; steering and actions come with the player controls.
class CharacterControl : public CharacterManager {};

}  // namespace tikkel
