#pragma once

#include "framework/audio/SoundBackend.h"

namespace tikkel {

// The game's sounds through the engine's audio: audio sources on the objects and the engine mixer's
// groups. Installed by the game when the engine's audio system runs.
class EngineSoundBackend : public SoundBackend {
public:
    std::unique_ptr<SoundSource> CreateSource(GameObject& owner, std::string_view mixerGroup) override;
    bool SetMixerFloat(std::string_view name, float dB) override;
    std::optional<float> GetMixerFloat(std::string_view name) const override;
};

}  // namespace tikkel
