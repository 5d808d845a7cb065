/*
 * Holds a decibel level per group and converts it to the linear factor sounds are played at.
 * Access by name resolves the group first and then uses the same levels as access by enum.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace tikkel {

float AudioMixer::DbToLinear(float dB) {
    // For example -20 dB gives 0.1, while the silent level gives exactly 0.
    return dB <= kSilentDb ? 0.0f : std::pow(10.0f, dB / 20.0f);
}

float AudioMixer::LinearToDb(float linear) {
    // 0.0001 is -80 dB; stopping there also keeps zero and negative values away from log10.
    return linear <= 0.0001f ? kSilentDb : std::max(kSilentDb, 20.0f * std::log10(linear));
}

std::optional<AudioMixer::Group> AudioMixer::GroupNamed(std::string_view name) {
    if (name == "Master") return Group::Master;
    if (name == "Music") return Group::Music;
    if (name == "SoundFX") return Group::SoundFX;
    return std::nullopt;
}

bool AudioMixer::SetVolumeDb(std::string_view group, float dB) {
    const auto g = GroupNamed(group);
    if (g) SetVolumeDb(*g, dB);
    return g.has_value();
}

std::optional<float> AudioMixer::GetVolumeDb(std::string_view group) const {
    const auto g = GroupNamed(group);
    return g ? std::optional<float>(volumeDb(*g)) : std::nullopt;
}

void AudioMixer::SetVolumeDb(Group group, float dB) {
    // Above 0 dB would clip; below silence means nothing more.
    db_[static_cast<size_t>(group)] = std::clamp(dB, kSilentDb, 0.0f);
}

float AudioMixer::EffectiveLinear(Group group) const {
    const float master = DbToLinear(volumeDb(Group::Master));
    // Master must not be applied to itself. With Master and Music both at -20 dB, music plays at
    // 0.1 × 0.1 = 0.01.
    return group == Group::Master ? master : master * DbToLinear(volumeDb(group));
}

}  // namespace tikkel
