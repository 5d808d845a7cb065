/*
 * Forwards each call to the engine's audio source through a reference that is looked up again
 * every time. Once the source is gone, commands do nothing and queries answer with an empty clip,
 * volume 0 or false.
 */
#include "framework/audio/EngineSoundSource.h"

namespace tikkel {
namespace {

// The clip getter returns a reference, so its fallback has to outlive the call.
const std::string kNoClip;

}  // namespace

void EngineSoundSource::SetClip(const std::string& clip) {
    if (AudioSource* s = source_.Get()) {
        // Stopping first ends the old clip before the field changes; the new one waits for Play.
        s->Stop();
        s->clip = clip;
    }
}

const std::string& EngineSoundSource::clip() const {
    const AudioSource* s = source_.Get();
    return s ? s->clip : kNoClip;
}

void EngineSoundSource::SetVolume(float volume) {
    if (AudioSource* s = source_.Get()) s->volume = volume;
}

float EngineSoundSource::volume() const {
    const AudioSource* s = source_.Get();
    return s ? s->volume : 0.0f;
}

void EngineSoundSource::SetLoop(bool loop) {
    if (AudioSource* s = source_.Get()) s->loop = loop;
}

bool EngineSoundSource::loop() const {
    const AudioSource* s = source_.Get();
    return s && s->loop;
}

void EngineSoundSource::SetMute(bool mute) {
    if (AudioSource* s = source_.Get()) s->mute = mute;
}

bool EngineSoundSource::mute() const {
    const AudioSource* s = source_.Get();
    return s && s->mute;
}

void EngineSoundSource::Play() {
    // A source without a clip is not started.
    if (AudioSource* s = source_.Get(); s && !s->clip.empty()) s->Play();
}

void EngineSoundSource::PlayOneShot(const std::string& clip) {
    if (AudioSource* s = source_.Get()) s->PlayOneShot(clip);
}

void EngineSoundSource::Stop() {
    if (AudioSource* s = source_.Get()) s->Stop();
}

bool EngineSoundSource::isPlaying() const {
    const AudioSource* s = source_.Get();
    return s && s->isPlaying();
}

}  // namespace tikkel
