/*
 * Records play requests and tracks what would be sounding, without producing audio.
 */
#include "framework/audio/SilentSoundSource.h"

namespace tikkel {

void SilentSoundSource::SetClip(const std::string& clip) {
    clip_ = clip;
    playing_ = false;
}

void SilentSoundSource::Play() {
    // Without a clip nothing plays or is recorded.
    playing_ = !clip_.empty();
    if (playing_) played_.push_back({clip_, false, mute_});
}

void SilentSoundSource::PlayOneShot(const std::string& clip) {
    // One-shots have no end here; they count until Stop.
    ++oneShots_;
    played_.push_back({clip, true, mute_});
}

void SilentSoundSource::Stop() {
    playing_ = false;
    oneShots_ = 0;
}

}  // namespace tikkel
