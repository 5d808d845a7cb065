#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tikkel {

// The exposed mixer groups, "Master" over "Music" and "SoundFX", with volumes in decibels:
// 0 dB is full volume, -80 dB and below is silence, linear = 10^(dB/20).
class AudioMixer {
public:
    enum class Group { Master, Music, SoundFX };
    static constexpr float kSilentDb = -80.0f;

    static float DbToLinear(float dB);
    static float LinearToDb(float linear);
    static std::optional<Group> GroupNamed(std::string_view name);

    // False for a name that is not a group.
    bool SetVolumeDb(std::string_view group, float dB);
    std::optional<float> GetVolumeDb(std::string_view group) const;
    void SetVolumeDb(Group group, float dB);
    float volumeDb(Group group) const { return db_[static_cast<size_t>(group)]; }
    // What a sound of that group plays at, master included, 0..1.
    float EffectiveLinear(Group group) const;

private:
    std::array<float, 3> db_{0.0f, 0.0f, 0.0f};
};

}  // namespace tikkel
