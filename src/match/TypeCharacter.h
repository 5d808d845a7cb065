#pragma once

#include <cstdint>

namespace tikkel {

// The side the player plays in a night match.
enum class TypeCharacter : int32_t {
    None = 0,
    Tikkel = 1,
    PlushorMonster = 2,
    SpindlaMonster = 3,
    CrattoMonster = 4,
};

inline bool IsMonsterSide(TypeCharacter side) {
    return side == TypeCharacter::PlushorMonster || side == TypeCharacter::SpindlaMonster ||
           side == TypeCharacter::CrattoMonster;
}

}  // namespace tikkel
