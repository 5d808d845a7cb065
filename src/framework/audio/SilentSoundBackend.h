#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/audio/SoundBackend.h"

namespace tikkel {

// The backend with no sound card: silent players and a mixer that only remembers its parameters.
class SilentSoundBackend : public SoundBackend {
public:
    std::unique_ptr<SoundSource> CreateSource(GameObject& owner, std::string_view mixerGroup) override;
    bool SetMixerFloat(std::string_view name, float dB) override;
    std::optional<float> GetMixerFloat(std::string_view name) const override;

private:
    std::map<std::string, float, std::less<>> parameters_{
        {"Master", 0.0f}, {"Music", 0.0f}, {"SoundFX", 0.0f}};
};

}  // namespace tikkel
