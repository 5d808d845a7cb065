#pragma once

#include <cstdint>
#include <string>

namespace tikkel {

// Kinds of pooled objects; each kind's copies live under a holder named after it.
enum class NamePrefabPool : int32_t {
    None = 0,
    ItemShowSpritePrefab = 1,
    ItemShowUIPrefab = 2,
    ItemRewardUIShow = 3,
    KeyLevel = 4,
    Character_Control = 5,
    Character_AI = 6,
    BossPlushor_Control = 7,
    BossPlushorAI = 8,
    BossSpindlaAI = 9,
    BossSpindla_Control = 10,
    BossCratto_Control = 11,
    BossCrattoAI = 12,
    LeavesEmptyGarbageTask = 13,
    Blood = 14,
    ShieldBreakVFX = 15,
    BeamRedStartLaser = 16,
    BeamRedEndLaser = 17,
    WarningPrefab = 18,
    RocketModeRun = 19,
    BoomerangPrefab = 20,
    BoomExplosionVFX = 21,
    ObstacleExplosionVFX = 22,
    CoinItemIngame = 23,
    ConfettiExplosionVFX = 24,
    VfxCollectCoin = 25,
    VfxCollectCoinLocal = 26,
    SmokeRunVFX = 27,
    SmokeJumpUp = 28,
    SmokeJumpDown = 29,
    VfxCollectDiamondLocal = 30,
    CharacterStraw = 31,
    DummyBoss = 32,
    SoulExplosion = 33,
};

inline constexpr int32_t kNamePrefabPoolCount = 34;

// The member's name ("ItemShowSpritePrefab"); the number for a value outside the list.
std::string NamePrefabPoolName(NamePrefabPool value);

}  // namespace tikkel
