/*
 * Starts sounds through the audio system and keeps their handles, so that they can be stopped and
 * have their volume updated later. Without an audio system the calls do nothing.
 */
#include "engine/audio/AudioSource.h"

namespace tikkel {

void AudioSource::Play() {
    AudioSystem* audio = AudioSystem::TryGet();
    if (!audio) return;
    // The old sound must be stopped before its handle is overwritten, or it could no longer be
    // reached.
    audio->Stop(main_);
    main_ = audio->Play(audio->LoadClip(clip), EffectiveVolume(), loop, group);
}

void AudioSource::PlayOneShot(std::string_view oneShotClip, float volumeScale) {
    AudioSystem* audio = AudioSystem::TryGet();
    if (!audio) return;
    // Finished one-shots are dropped here, so the list doesn't grow with every call.
    std::erase_if(oneShots_, [&](const OneShot& s) { return !audio->IsPlaying(s.sound); });
    const SoundHandle sound =
        audio->Play(audio->LoadClip(oneShotClip), EffectiveVolume(volumeScale), false, group);
    // The scale is kept because LateUpdate works the volume out anew; a one-shot started while
    // muted becomes audible after unmuting.
    if (sound.valid()) oneShots_.push_back({sound, volumeScale});
}

void AudioSource::Stop() {
    AudioSystem* audio = AudioSystem::TryGet();
    if (!audio) return;
    audio->Stop(main_);
    for (const OneShot& s : oneShots_) audio->Stop(s.sound);
    main_ = {};
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const AudioSystem* audio = AudioSystem::TryGet();
    return audio && audio->IsPlaying(main_);
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::LateUpdate() {
    // Volume and mute may change while sounds play.
    AudioSystem* audio = AudioSystem::TryGet();
    if (!audio) return;
    audio->SetVolume(main_, EffectiveVolume());
    for (const OneShot& s : oneShots_) audio->SetVolume(s.sound, EffectiveVolume(s.scale));
}

}  // namespace tikkel
