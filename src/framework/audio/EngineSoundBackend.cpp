/*
 * Connects the sound interface to the engine: each source is a new audio component on the owner,
 * and mixer calls go to the audio system when there is one.
 */
#include "framework/audio/EngineSoundBackend.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "framework/audio/EngineSoundSource.h"

namespace tikkel {

std::unique_ptr<SoundSource> EngineSoundBackend::CreateSource(GameObject& owner,
                                                              std::string_view mixerGroup) {
    AudioSource* source = owner.AddComponent<AudioSource>();
    // An unknown group name plays as an effect.
    source->group = AudioMixer::GroupNamed(mixerGroup).value_or(AudioMixer::Group::SoundFX);
    return std::make_unique<EngineSoundSource>(source);
}

bool EngineSoundBackend::SetMixerFloat(std::string_view name, float dB) {
    AudioSystem* audio = AudioSystem::TryGet();
    // Without an audio system nothing is set, but a known name still succeeds, so callers report
    // only wrong names.
    return audio ? audio->SetVolumeDb(name, dB) : AudioMixer::GroupNamed(name).has_value();
}

std::optional<float> EngineSoundBackend::GetMixerFloat(std::string_view name) const {
    AudioSystem* audio = AudioSystem::TryGet();
    return audio ? audio->mixer().GetVolumeDb(name) : std::nullopt;
}

}  // namespace tikkel
