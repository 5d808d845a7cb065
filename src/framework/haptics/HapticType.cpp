/*
 * Turns a haptic type into its name by using the enum value as a table index.
 */
#include "framework/haptics/HapticType.h"

#include <array>

namespace tikkel {

std::string_view HapticTypeName(HapticType type) {
    static constexpr std::array<std::string_view, 10> kNames{
        "Selection",    "Success",     "Warning",     "Failure",    "LightImpact",
        "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact", "None"};
    // A negative value becomes a huge unsigned index, so one comparison sends both -1 and 12 to
    // "None".
    const auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : kNames.back();
}

}  // namespace tikkel
