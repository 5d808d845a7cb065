#pragma once

#include "match/monsters/BossAI.h"

namespace tikkel {

// Plushor, the patchwork golem: slow to turn, it misses one grab in five and hugs its catch from behind.
class BossPlushor : public BossAI {
public:
    static constexpr BossKind kKind{BossType::Plushor, 0.2f, false, false, true, 1, "PlushorGrowl"};

    BossPlushor() : BossAI(kKind) {}
};

}  // namespace tikkel
