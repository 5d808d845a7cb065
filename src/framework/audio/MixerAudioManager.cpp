/*
 * Turns linear volumes into decibels for the current sound backend and reads them back as linear
 * values.
 */
#include "framework/audio/MixerAudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/system/Log.h"
#include "framework/audio/SoundBackend.h"

namespace tikkel {

float MixerAudioManager::ToDecibel(float value) {
    // The floor avoids the logarithm of 0: 0.0001 gives -80 dB, while 0.5 gives about -6 dB.
    const float v = value > 0.0f ? std::min(value, 1.0f) : 0.0001f;
    return 20.0f * std::log10(v);
}

void MixerAudioManager::Set(const std::string& parameter, float value) const {
    if (!SoundBackend::Current().SetMixerFloat(parameter, ToDecibel(value)))
        Log::Error("The audio mixer has no parameter \"" + parameter + "\"");
}

float MixerAudioManager::Get(const std::string& parameter) const {
    // A parameter without a value reads as -80 dB, which maps to 0.
    const float dB = SoundBackend::Current().GetMixerFloat(parameter).value_or(-80.0f);
    Log::Debug(parameter + " volume " + std::to_string(dB) + " dB");
    return Remap(dB);
}

}  // namespace tikkel
