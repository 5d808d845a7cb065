#pragma once

namespace tikkel {

// The player's sound and haptics switches and volumes. They live in the save record, which the
// game-data layer above this one owns: it installs an implementation whose setters save.
class AudioSettings {
public:
    virtual ~AudioSettings() = default;

    virtual bool SoundFX() const = 0;
    virtual void SetSoundFX(bool value) = 0;
    virtual bool Music() const = 0;
    virtual void SetMusic(bool value) = 0;
    virtual bool Vibrate() const = 0;
    virtual void SetVibrate(bool value) = 0;
    virtual bool MuteAll() const = 0;
    virtual void SetMuteAll(bool value) = 0;
    virtual float MasterVolume() const = 0;
    virtual void SetMasterVolume(float value) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float value) = 0;
    virtual float SoundFXVolume() const = 0;
    virtual void SetSoundFXVolume(float value) = 0;

    // The installed settings, or unsaved ones with the record's defaults when none is installed.
    static AudioSettings& Current();
    // Not owned; null uninstalls.
    static void Install(AudioSettings* settings);
};

}  // namespace tikkel
