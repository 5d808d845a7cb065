/*
 * Turns a pooled kind into its name, which PoolingManager gives to the copies and, with " Pool"
 * added, to their holder: Blood yields "Blood" and "Blood Pool".
 */
#include "framework/pooling/NamePrefabPool.h"

#include <array>
#include <string_view>

namespace tikkel {

std::string NamePrefabPoolName(NamePrefabPool value) {
    // The position is the enum value, so a new kind needs its name at the same index and a larger
    // kNamePrefabPoolCount.
    static constexpr std::array<std::string_view, kNamePrefabPoolCount> names = {
        "None",
        "ItemShowSpritePrefab",
        "ItemShowUIPrefab",
        "ItemRewardUIShow",
        "KeyLevel",
        "Character_Control",
        "Character_AI",
        "BossPlushor_Control",
        "BossPlushorAI",
        "BossSpindlaAI",
        "BossSpindla_Control",
        "BossCratto_Control",
        "BossCrattoAI",
        "LeavesEmptyGarbageTask",
        "Blood",
        "ShieldBreakVFX",
        "BeamRedStartLaser",
        "BeamRedEndLaser",
        "WarningPrefab",
        "RocketModeRun",
        "BoomerangPrefab",
        "BoomExplosionVFX",
        "ObstacleExplosionVFX",
        "CoinItemIngame",
        "ConfettiExplosionVFX",
        "VfxCollectCoin",
        "VfxCollectCoinLocal",
        "SmokeRunVFX",
        "SmokeJumpUp",
        "SmokeJumpDown",
        "VfxCollectDiamondLocal",
        "CharacterStraw",
        "DummyBoss",
        "SoulExplosion",
    };
    const auto index = static_cast<int32_t>(value);
    // Valid indexes are 0 to 33; 34 would read past the table, so it comes back as "34".
    if (index < 0 || index >= kNamePrefabPoolCount) return std::to_string(index);
    return std::string(names[static_cast<size_t>(index)]);
}

}  // namespace tikkel
