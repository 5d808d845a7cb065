#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/EngineSystem.h"

typedef struct _Mix_Music Mix_Music;

namespace tikkel {

// A sound playing on one of the mixer's channels; stale once the channel moves on to another sound.
struct SoundHandle {
    int channel = -1;
    uint64_t serial = 0;
    bool valid() const { return channel >= 0; }
};

// Sound effects that overlap on many channels, one music stream with fades, and the mixer groups.
// Opens the sound card, or SDL's dummy driver when there is none, so the game runs the same either way.
class AudioSystem : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;
    static AudioSystem* TryGet() { return current_; }

    bool ready() const { return open_; }
    AudioMixer& mixer() { return mixer_; }
    // Sets a group's volume in dB and applies it at once; false for an unknown group.
    bool SetVolumeDb(std::string_view group, float dB);

    // A clip under assets/audio/ ("ui/click.wav"), loaded once; null when missing (reported once).
    const AudioClip* LoadClip(std::string_view path);
    // Plays a clip at `volume` (0..1, before the group volumes); loops until stopped when asked.
    SoundHandle Play(const AudioClip* clip, float volume, bool loop,
                     AudioMixer::Group group = AudioMixer::Group::SoundFX);
    bool IsPlaying(SoundHandle sound) const;
    void SetVolume(SoundHandle sound, float volume);
    void Stop(SoundHandle sound);

    // Starts the music (a file under assets/audio/), fading the current music out first.
    void PlayMusic(std::string_view path, float fadeSeconds = 0.5f, bool loop = true);
    void StopMusic(float fadeSeconds = 0.5f);
    const std::string& musicPath() const { return musicPath_; }

    // Holds every sound while the game is in the background.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    void OnFrameEnd() override;

private:
    struct ChannelState {
        uint64_t serial = 0;
        float volume = 1.0f;
        AudioMixer::Group group = AudioMixer::Group::SoundFX;
    };
    struct Music {
        std::string bytes;  // the stream reads from here while it plays
        Mix_Music* music = nullptr;
    };
    void ApplyVolume(int channel);
    void StartPendingMusic();

    static inline AudioSystem* current_ = nullptr;

    bool open_ = false;
    bool paused_ = false;
    AudioMixer mixer_;
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::unordered_set<std::string> missing_;
    std::vector<ChannelState> channels_;
    uint64_t nextSerial_ = 1;
    std::unique_ptr<Music> music_;
    std::string musicPath_;
    std::string pendingMusic_;
    float pendingFade_ = 0.0f;
    bool pendingLoop_ = true;
};

}  // namespace tikkel
