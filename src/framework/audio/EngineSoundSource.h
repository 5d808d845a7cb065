#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/audio/SoundSource.h"

namespace tikkel {

// A sound player on the engine's audio source of an object; does nothing once the object is gone.
class EngineSoundSource : public SoundSource {
public:
    explicit EngineSoundSource(AudioSource* source) : source_(source) {}

    void SetClip(const std::string& clip) override;
    const std::string& clip() const override;
    void SetVolume(float volume) override;
    float volume() const override;
    void SetLoop(bool loop) override;
    bool loop() const override;
    void SetMute(bool mute) override;
    bool mute() const override;
    void Play() override;
    void PlayOneShot(const std::string& clip) override;
    void Stop() override;
    bool isPlaying() const override;

private:
    Ref<AudioSource> source_;
};

}  // namespace tikkel
