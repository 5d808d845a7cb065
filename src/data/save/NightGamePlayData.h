/*
 * Holds one night's unlock state, first-time flags and win and loss counts as plain values, with
 * equality comparing them field by field.
 */
#pragma once

#include <cstdint>

#include "data/types/ModeGameType.h"

namespace tikkel {

// Progress on one night, keyed by the night.
struct NightGamePlayData {
    ModeGameType modeGameType = ModeGameType::Night1;
    bool NightUnlocked = false;
    bool FirstPlayNights = false;
    bool FirstDeadNights = false;
    bool FirstWinNights = false;
    bool FirstReviveNights = false;
    bool FirstQuitNights = false;
    int32_t CountWinNights = 0;
    int32_t CountLoseNights = 0;

    bool operator==(const NightGamePlayData&) const = default;
};

}  // namespace tikkel
