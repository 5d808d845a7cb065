#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "framework/audio/SoundSource.h"

namespace tikkel {

class GameObject;

// Where the game's sounds go: the sound players on objects and the mixer's exposed volume
// parameters ("Master", "Music", "SoundFX", in decibels). Until a device backend is installed the
// silent one keeps every state without a sound card.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;

    // A player for `owner`'s sounds, heard through a mixer group ("Music" or "SoundFX").
    virtual std::unique_ptr<SoundSource> CreateSource(GameObject& owner, std::string_view mixerGroup) = 0;
    // False for a parameter the mixer does not expose.
    virtual bool SetMixerFloat(std::string_view name, float dB) = 0;
    virtual std::optional<float> GetMixerFloat(std::string_view name) const = 0;

    static SoundBackend& Current();
    // Takes over from the current backend; null goes back to the silent one.
    static void Install(std::unique_ptr<SoundBackend> backend);
};

}  // namespace tikkel
