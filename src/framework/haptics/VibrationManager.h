#pragma once

#include "framework/haptics/HapticType.h"
#include "framework/singletons/SingletonComponent.h"

namespace tikkel {

// Haptic feedback, when the player has it switched on.
class VibrationManager : public SingletonComponent<VibrationManager> {
public:
    void Vibrate(HapticType type);
    // Anything outside Selection..SoftImpact becomes None.
    static HapticType GetHapticType(int type) {
        return type >= 0 && type < 9 ? HapticType(type) : HapticType::None;
    }
};

}  // namespace tikkel
