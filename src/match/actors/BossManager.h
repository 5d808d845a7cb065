#pragma once

#include "engine/core/Component.h"
#include "match/BossType.h"

namespace tikkel {

// Base of every monster, roaming on its own or driven by the player.
class BossManager : public Component {
public:
    BossType bossType = BossType::None;
    bool playerControlled = false;
    bool isWin = false;
    bool isLose = false;

    // Pooled monsters are reused from match to match.
    void ResetState() { isWin = isLose = false; }
    // Ignored once decided.
    void WinState() {
        if (!isWin && !isLose) isWin = true;
    }
    void LoseState() {
        if (!isWin && !isLose) isLose = true;
    }
};

}  // namespace tikkel
