#pragma once

#include "framework/audio/AudioSettings.h"

namespace tikkel {

// Settings kept in memory only, with the save record's defaults: what the audio classes use when no
// game-data service has plugged the saved ones in.
class UnsavedAudioSettings : public AudioSettings {
public:
    bool SoundFX() const override { return soundFX_; }
    void SetSoundFX(bool value) override { soundFX_ = value; }
    bool Music() const override { return music_; }
    void SetMusic(bool value) override { music_ = value; }
    bool Vibrate() const override { return vibrate_; }
    void SetVibrate(bool value) override { vibrate_ = value; }
    bool MuteAll() const override { return muteAll_; }
    void SetMuteAll(bool value) override { muteAll_ = value; }
    float MasterVolume() const override { return masterVolume_; }
    void SetMasterVolume(float value) override { masterVolume_ = value; }
    float MusicVolume() const override { return musicVolume_; }
    void SetMusicVolume(float value) override { musicVolume_ = value; }
    float SoundFXVolume() const override { return soundFXVolume_; }
    void SetSoundFXVolume(float value) override { soundFXVolume_ = value; }

private:
    bool soundFX_ = true, music_ = true, vibrate_ = true, muteAll_ = false;
    float masterVolume_ = 1.0f, musicVolume_ = 1.0f, soundFXVolume_ = 1.0f;
};

}  // namespace tikkel
