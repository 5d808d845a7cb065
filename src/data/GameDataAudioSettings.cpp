/*
 * Passes the audio settings interface straight through to the game-data object and keeps no copy
 * of its own, so each getter asks that object afresh. Values go through as given: volumes are
 * neither clamped nor scaled here, and MuteAll does not change what the other getters return at
 * this level. Only a reference is held, so the GameData must outlive this adapter.
 */
#include "data/GameDataAudioSettings.h"

#include "data/GameData.h"

namespace tikkel {

bool GameDataAudioSettings::SoundFX() const {
    return data_.SoundFX();
}
void GameDataAudioSettings::SetSoundFX(bool value) {
    data_.SetSoundFX(value);
}
bool GameDataAudioSettings::Music() const {
    return data_.Music();
}
void GameDataAudioSettings::SetMusic(bool value) {
    data_.SetMusic(value);
}
bool GameDataAudioSettings::Vibrate() const {
    return data_.Vibrate();
}
void GameDataAudioSettings::SetVibrate(bool value) {
    data_.SetVibrate(value);
}
bool GameDataAudioSettings::MuteAll() const {
    return data_.MuteAll();
}
void GameDataAudioSettings::SetMuteAll(bool value) {
    data_.SetMuteAll(value);
}
float GameDataAudioSettings::MasterVolume() const {
    return data_.MasterVolume();
}
void GameDataAudioSettings::SetMasterVolume(float value) {
    data_.SetMasterVolume(value);
}
float GameDataAudioSettings::MusicVolume() const {
    return data_.MusicVolume();
}
void GameDataAudioSettings::SetMusicVolume(float value) {
    data_.SetMusicVolume(value);
}
float GameDataAudioSettings::SoundFXVolume() const {
    return data_.SoundFXVolume();
}
void GameDataAudioSettings::SetSoundFXVolume(float value) {
    data_.SetSoundFXVolume(value);
}

}  // namespace tikkel
