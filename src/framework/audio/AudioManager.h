#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/audio/MixerAudioManager.h"
#include "framework/audio/MusicTrack.h"
#include "framework/audio/Sound.h"
#include "framework/audio/SoundSource.h"
#include "framework/singletons/SingletonComponent.h"

namespace tikkel {

// Every global sound of the game, asked for by name: effects with an anti-stacking window (one name
// sounds at most once per window), music tracks with a cross-fade, and the three mixer volumes.
// The switches and volumes the player sets are saved through AudioSettings.
class AudioManager : public SingletonComponent<AudioManager> {
public:
    static constexpr const char* kBankManifest = "audio/sounds.json";

    MixerAudioManager mixerAudioManager;
    std::unique_ptr<SoundSource> music;
    std::unique_ptr<SoundSource> sfx;
    // The bank; filled from kBankManifest when it is empty at wake-up.
    std::vector<MusicTrack> tracks;
    std::vector<Sound> sounds;
    static inline std::vector<std::string> mixBuffer;
    static inline float mixBufferClearDelay = 0.05f;
    std::string currentTrack;

    void Awake() override;
    void OnDestroy() override;

    void Shot(const std::string& clip);
    void StopShot();
    void PlayMusic(const std::string& trackName);
    void FadeVolumnMusic(bool isEnable);

    void SetMusic(bool value);
    void SetMusicVolume(float value);
    void SetSoundFX(bool value);
    void SetSoundFXVolume(float value);
    void Mute(bool value);
    void SetMasterWithVolume(float value);
    void ChangeMusicVolume(float value) { mixerAudioManager.ChangeMusicVolume(value); }
    void ChangeSFXVolume(float value) { mixerAudioManager.ChangeSFXVolume(value); }
    void ChangeMasterVolume(float value) { mixerAudioManager.ChangeMasterVolume(value); }

    const Sound* GetSoundByName(const std::string& name) const;
    // A random clip of the sound; none when the sound is unknown or has no clips.
    std::optional<std::string> GetAudioClip(const std::string& name) const;

    // Reads the bank manifest (sound name → clips, music name → file); errors name the file and item.
    bool LoadBank(const std::string& manifestAsset);

private:
    Routine ClearMixBufferEveryWindow();
    Routine CrossFadeMusic(std::optional<std::string> clip);

    RoutineHandle musicFade_;
    RoutineHandle volumeFade_;
};

}  // namespace tikkel
