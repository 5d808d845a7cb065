/*
 * Holds monster animation names as compile-time constants, so that callers share one spelling; the
 * text must match the names in the rig exactly for an animation to be found.
 */
#pragma once

#include <string_view>

namespace tikkel {

// Monster animation names used outside the night match.
struct BossAnimState {
    static constexpr std::string_view Idle = "idle";
    static constexpr std::string_view Run = "run";
    static constexpr std::string_view Attack = "attack";
    static constexpr std::string_view AttackModeRun = "attack_moderun";
    static constexpr std::string_view Lose = "lose";
    static constexpr std::string_view Angry = "angry";
    static constexpr std::string_view AngryLoop = "angry_loop";
};

}  // namespace tikkel
