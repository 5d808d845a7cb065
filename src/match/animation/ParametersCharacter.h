/*
 * Holds a character's animator trigger names as compile-time strings, so the spelling lives in one
 * place.
 */
#pragma once

#include <string_view>

namespace tikkel {

// The animator triggers of a tikkel character.
struct ParametersCharacter {
    static constexpr std::string_view Idle_param = "Idle";
    static constexpr std::string_view Run_param = "Run";
    // Lower-case "carry", unlike "Idle_Carry" in ParametersBoss; a string comparison treats them
    // as two different triggers.
    static constexpr std::string_view IdleCarry_param = "Idle_carry";
    static constexpr std::string_view RunCarry_param = "Run_carry";
    static constexpr std::string_view Dead_param = "Dead";
    static constexpr std::string_view Win_param = "Win";
    static constexpr std::string_view Lose_param = "Lose";
    static constexpr std::string_view CaughtIdle_param = "Caught_idle";
    static constexpr std::string_view CaughtRun_param = "Caught_run";
    static constexpr std::string_view Stunned_param = "Stunned";
};

}  // namespace tikkel
