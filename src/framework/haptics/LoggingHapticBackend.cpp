/*
 * Writes the name of each requested haptic pattern to the debug log.
 */
#include "framework/haptics/LoggingHapticBackend.h"

#include <string>

#include "engine/system/Log.h"

namespace tikkel {

void LoggingHapticBackend::Play(HapticType type) {
    Log::Debug("Haptic " + std::string(HapticTypeName(type)));
}

}  // namespace tikkel
