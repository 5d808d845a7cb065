#pragma once

#include <cstdint>

namespace tikkel {

// What the speed-boost skill adds to a character.
struct SkillsPlayer {
    float plusSpeedMove = 4.0f;
    float plusBoxContainer = 1.0f;
};

// Base movement stats of characters and player-driven monsters.
struct StatsCharacter {
    int32_t idCharacter = 0;
    int32_t element = 0;
    float speedMove = 8.0f;
    int32_t totalBoxPlayer = 1;
    int32_t totalBoxBot = 1;
    SkillsPlayer skillplayer;
};

}  // namespace tikkel
