#pragma once

#include "match/monsters/BossAI.h"

namespace tikkel {

// Spindla, the marionette: its long reach misses one grab in three beside the target, and it turns to a straw
// decoy before snatching it.
class BossSpindla : public BossAI {
public:
    static constexpr BossKind kKind{BossType::SpindlaLimb, 0.35f, true, true, true, 2, "SpindlaRattle"};

    BossSpindla() : BossAI(kKind) {}
};

}  // namespace tikkel
