#pragma once

namespace tikkel {

class PoolingManager;

// The templates the level spawns from: pooled characters, monsters and keys, the machine and the
// bots' target marker. Their looks and behaviour grow with the actors; the rules need them to exist.
class MatchPrefabs {
public:
    static constexpr const char* kMachine = "Prefabs/Match/Machine";
    static constexpr const char* kTargetMarker = "Prefabs/Match/TargetCharAI";

    // Registers every template once.
    static void Register();
    // Gives the pool its match kinds (no warm-up copies: they are made when first asked for).
    static void ConfigurePool(PoolingManager& pool);
};

}  // namespace tikkel
