/*
 * Holds a monster's animator trigger names as compile-time strings, so the spelling lives in one
 * place.
 */
#pragma once

#include <string_view>

namespace tikkel {

// The animator triggers of a monster.
struct ParametersBoss {
    static constexpr std::string_view Idle_param = "Idle";
    // The capital C matters: ParametersCharacter spells its trigger "Idle_carry", so the two sets
    // of constants cannot be swapped.
    static constexpr std::string_view Idlecarry_param = "Idle_Carry";
    static constexpr std::string_view Run_param = "Run";
    static constexpr std::string_view Runcarry_param = "Run_Carry";
    static constexpr std::string_view Walk_param = "Walk";
    static constexpr std::string_view AttackSlip_param = "Attack_Slip";
    static constexpr std::string_view AttackExactly_param = "Attack_Exactly";
    static constexpr std::string_view Scan_param = "Scan";
    static constexpr std::string_view Win_param = "Win";
    static constexpr std::string_view Lose_param = "Lose";
};

}  // namespace tikkel
