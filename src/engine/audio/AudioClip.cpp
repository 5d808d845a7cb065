/*
 * Frees the sound data with its clip and works out the playing time from its byte count.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace tikkel {

AudioClip::~AudioClip() {
    Mix_FreeChunk(chunk_);
}

double AudioClip::lengthSeconds() const {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Without an open audio device there is no format to calculate with.
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency == 0) return 0.0;
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    // At 44100 Hz in 16-bit stereo, 176400 bytes last one second.
    return static_cast<double>(chunk_->alen) / (bytesPerSample * channels * frequency);
}

}  // namespace tikkel
