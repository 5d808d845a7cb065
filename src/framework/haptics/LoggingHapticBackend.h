#pragma once

#include "framework/haptics/HapticBackend.h"

namespace tikkel {

// The desktop's haptics: "Haptic MediumImpact" in the log, at debug level.
class LoggingHapticBackend : public HapticBackend {
public:
    void Play(HapticType type) override;
};

}  // namespace tikkel
