/*
 * Names the animations of a rig as compile-time strings, so that code which plays them shares one
 * spelling. Where a motion has several variants they are kept in a fixed array and picked by
 * index.
 */
#pragma once

#include <array>
#include <string_view>

namespace tikkel {

// The skeletal animation names of a tikkel rig.
struct CharacterState {
    static constexpr std::string_view Idle = "idle";
    static constexpr std::string_view Die = "die";
    static constexpr std::string_view Hit = "hit";
    static constexpr std::string_view Attack = "attack";
    // Indexes start at 0 but the numbers in the names do not: Run[0] is "run" and Run[2] is
    // "run3", so a random pick must stay below Run.size().
    static constexpr std::array<std::string_view, 3> Run{"run", "run2", "run3"};
    static constexpr std::array<std::string_view, 2> RunTethrig{"run_tethrig", "run_tethrig2"};
    static constexpr std::array<std::string_view, 2> RunItem{"run_item", "run_item2"};
    static constexpr std::string_view Walk = "walk";
    // Here even the first variant carries a number: Dance[0] is "dance_1" and Dance[5] is
    // "dance_6".
    static constexpr std::array<std::string_view, 6> Dance{"dance_1", "dance_2", "dance_3",
                                                           "dance_4", "dance_5", "dance_6"};
    static constexpr std::string_view JumpUp = "jump_up";
    static constexpr std::string_view JumpDown = "jump_down";
    static constexpr std::string_view JumpUpParkure = "jump_up1";
    static constexpr std::string_view JumpDownParkure = "jump_down1";
    static constexpr std::string_view SlideIn = "slide_in";
    static constexpr std::string_view SlideLoop = "slide_loop";
    static constexpr std::string_view SlideOut = "slide_out";
    static constexpr std::string_view Caught = "caught";
    static constexpr std::string_view Fall = "fall1";
    static constexpr std::string_view DiePlushor = "die_plushor";
    static constexpr std::string_view DieSpindla = "die_spindla";
};

}  // namespace tikkel
