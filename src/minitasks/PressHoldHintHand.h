#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"

namespace tikkel {

// The hint hand of the hold tasks, pressing and holding a button over and over for as long as it is
// shown: "hand_on" (the finger goes down), "hand_loop" (it stays down, pressing), 0.5 s of game time
// later "hand_off" (it lifts), then "hand_on" again.
class PressHoldHintHand : public Component {
public:
    static constexpr float kPressSeconds = 0.25f;
    static constexpr float kHeldSeconds = 0.5f;
    static constexpr float kPressDepth = 28.0f;  // canvas units the finger travels

    // Makes `hand` the shared pointing hand, pressing and holding.
    static void AddTo(GameObject* hand);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Loop();

    Vector2 rest_;
};

}  // namespace tikkel
