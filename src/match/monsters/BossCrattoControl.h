#pragma once

#include "match/monsters/BossControl.h"

namespace tikkel {

// Cratto, the smoke wisp: its reach is aimed at what it grabs, and its catch floats in front of it.
class BossCrattoControl : public BossControl {
public:
    static constexpr ControlKind kKind{TypeCharacter::CrattoMonster, BossType::CrattoWisp, true, false};

    BossCrattoControl() : BossControl(kKind) {}
};

}  // namespace tikkel
