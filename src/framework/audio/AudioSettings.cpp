/*
 * Gives access to the installed settings through one unowned pointer, falling back to a single
 * shared unsaved object when it is null.
 */
#include "framework/audio/AudioSettings.h"

#include "framework/audio/UnsavedAudioSettings.h"

namespace tikkel {
namespace {

AudioSettings* installed = nullptr;

}  // namespace

AudioSettings& AudioSettings::Current() {
    static UnsavedAudioSettings unsaved;
    return installed ? *installed : unsaved;
}

void AudioSettings::Install(AudioSettings* settings) {
    installed = settings;
}

}  // namespace tikkel
