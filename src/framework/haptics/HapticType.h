#pragma once

#include <string_view>

namespace tikkel {

// The game's haptic vocabulary, handed to the haptics backend unchanged.
enum class HapticType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

std::string_view HapticTypeName(HapticType type);

}  // namespace tikkel
