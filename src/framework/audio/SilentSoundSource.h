#pragma once

#include <string>
#include <vector>

#include "framework/audio/SoundSource.h"

namespace tikkel {

// A sound player with no device: keeps its state and remembers what it was asked to play, so a
// headless run (and a test) can see the game's sound requests.
class SilentSoundSource : public SoundSource {
public:
    struct Played {
        std::string clip;
        bool oneShot;
        bool muted;
    };

    void SetClip(const std::string& clip) override;
    const std::string& clip() const override { return clip_; }
    void SetVolume(float volume) override { volume_ = volume; }
    float volume() const override { return volume_; }
    void SetLoop(bool loop) override { loop_ = loop; }
    bool loop() const override { return loop_; }
    void SetMute(bool mute) override { mute_ = mute; }
    bool mute() const override { return mute_; }

    void Play() override;
    void PlayOneShot(const std::string& clip) override;
    void Stop() override;
    bool isPlaying() const override { return playing_; }

    // Every start of a clip, oldest first.
    const std::vector<Played>& played() const { return played_; }
    // How many sounds are audible now: the main clip and the one-shots since the last Stop.
    int Sounding() const { return (playing_ ? 1 : 0) + oneShots_; }

private:
    std::string clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playing_ = false;
    int oneShots_ = 0;
    std::vector<Played> played_;
};

}  // namespace tikkel
