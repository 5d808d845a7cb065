#pragma once

#include "framework/audio/AudioSettings.h"

namespace tikkel {

class GameData;

// The saved sound and haptics settings, as the framework's audio classes see them: each setter
// writes the save record through the game-data service (and so saves).
class GameDataAudioSettings : public AudioSettings {
public:
    explicit GameDataAudioSettings(GameData& data) : data_(data) {}

    bool SoundFX() const override;
    void SetSoundFX(bool value) override;
    bool Music() const override;
    void SetMusic(bool value) override;
    bool Vibrate() const override;
    void SetVibrate(bool value) override;
    bool MuteAll() const override;
    void SetMuteAll(bool value) override;
    float MasterVolume() const override;
    void SetMasterVolume(float value) override;
    float MusicVolume() const override;
    void SetMusicVolume(float value) override;
    float SoundFXVolume() const override;
    void SetSoundFXVolume(float value) override;

private:
    GameData& data_;
};

}  // namespace tikkel
