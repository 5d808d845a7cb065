#pragma once

#include "match/monsters/BossAI.h"

namespace tikkel {

// Cratto, the smoke wisp: misses like Spindla, and carries its catch in front of it, wrapped in smoke.
class BossCratto : public BossAI {
public:
    static constexpr BossKind kKind{BossType::CrattoWisp, 0.35f, true, true, false, 3, "CrattoWail"};

    BossCratto() : BossAI(kKind) {}
};

}  // namespace tikkel
