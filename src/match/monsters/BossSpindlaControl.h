#pragma once

#include "match/monsters/BossControl.h"

namespace tikkel {

// Spindla, the marionette: its long limb is aimed at what it grabs, and it holds its catch behind it.
class BossSpindlaControl : public BossControl {
public:
    static constexpr ControlKind kKind{TypeCharacter::SpindlaMonster, BossType::SpindlaLimb, true, true};

    BossSpindlaControl() : BossControl(kKind) {}
};

}  // namespace tikkel
