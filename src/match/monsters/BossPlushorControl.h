#pragma once

#include "match/monsters/BossControl.h"

namespace tikkel {

// Plushor, the patchwork golem: it grabs with its arms, no reach to aim, and hugs its catch from behind.
class BossPlushorControl : public BossControl {
public:
    static constexpr ControlKind kKind{TypeCharacter::PlushorMonster, BossType::Plushor, false, true};

    BossPlushorControl() : BossControl(kKind) {}
};

}  // namespace tikkel
