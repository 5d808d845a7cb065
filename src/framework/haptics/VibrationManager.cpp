/*
 * Passes haptic requests to the installed backend, reading the player's vibrate setting anew on
 * each call.
 */
#include "framework/haptics/VibrationManager.h"

#include "framework/audio/AudioSettings.h"
#include "framework/haptics/HapticBackend.h"

namespace tikkel {

void VibrationManager::Vibrate(HapticType type) {
    if (!AudioSettings::Current().Vibrate()) return;
    HapticBackend::Current().Play(GetHapticType(static_cast<int>(type)));
}

}  // namespace tikkel
