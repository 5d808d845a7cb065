/*
 * Hands out silent sources and keeps mixer levels in a map, so volume code can run without audio
 * hardware.
 */
#include "framework/audio/SilentSoundBackend.h"

#include "framework/audio/SilentSoundSource.h"

namespace tikkel {

std::unique_ptr<SoundSource> SilentSoundBackend::CreateSource(GameObject&, std::string_view) {
    return std::make_unique<SilentSoundSource>();
}

bool SilentSoundBackend::SetMixerFloat(std::string_view name, float dB) {
    const auto it = parameters_.find(name);
    // Unknown names are refused, not added, so the map keeps its three groups.
    if (it == parameters_.end()) return false;
    it->second = dB;
    return true;
}

std::optional<float> SilentSoundBackend::GetMixerFloat(std::string_view name) const {
    const auto it = parameters_.find(name);
    return it == parameters_.end() ? std::nullopt : std::optional<float>(it->second);
}

}  // namespace tikkel
