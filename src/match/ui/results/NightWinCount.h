#pragma once

#include "data/types/ModeGameType.h"

namespace tikkel {

// A won night counted: "Win_Mode_<night>" sent, the night's win count raised and saved, and on its
// first win the flag set and "F_Win_Mode_<night>" sent too. Both win popups count through it.
void CountNightWin(ModeGameType night);

}  // namespace tikkel
