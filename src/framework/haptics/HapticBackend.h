#pragma once

#include <memory>

#include "framework/haptics/HapticType.h"

namespace tikkel {

// Plays a haptic pattern on the device. The desktop has no vibration motor: its backend writes the
// pattern to the log; a device backend is installed in its place.
class HapticBackend {
public:
    virtual ~HapticBackend() = default;
    virtual void Play(HapticType type) = 0;

    static HapticBackend& Current();
    // Null goes back to the logging backend.
    static void Install(std::unique_ptr<HapticBackend> backend);
};

}  // namespace tikkel
