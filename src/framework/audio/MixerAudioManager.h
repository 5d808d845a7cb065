#pragma once

#include <string>

namespace tikkel {

class SoundBackend;

// The volume front of the audio mixer: linear volumes in, decibels on the exposed parameters.
class MixerAudioManager {
public:
    std::string masterMixerGroupName = "Master";
    std::string musicMixerGroupName = "Music";
    std::string soundFXMixerGroupName = "SoundFX";

    void ChangeMasterVolume(float value) const { Set(masterMixerGroupName, value); }
    void ChangeMusicVolume(float value) const { Set(musicMixerGroupName, value); }
    void ChangeSFXVolume(float value) const { Set(soundFXMixerGroupName, value); }
    float GetMusicVolumn() const { return Get(musicMixerGroupName); }
    float GetSoundFXVolumn() const { return Get(soundFXMixerGroupName); }

    // 1 is 0 dB; above 1 counts as 1; 0 or less is -80 dB (silence).
    static float ToDecibel(float value);
    // Decibels back to 0..1, linearly: exact only at the two ends.
    static float Remap(float value) { return (value + 80.0f) / 80.0f; }

private:
    void Set(const std::string& parameter, float value) const;
    float Get(const std::string& parameter) const;
};

}  // namespace tikkel
