#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace tikkel {

// Starts the night on the Tikkel side as soon as the level stands: the side choice, the booster shop
// and the countdown that normally lead there belong to the match HUD, which replaces this.
class MatchQuickStart : public Component {
public:
    void Start() override;

private:
    Routine StartWhenLevelStands();
};

}  // namespace tikkel
