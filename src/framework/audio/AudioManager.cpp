/*
 * Plays effects and music from a bank of named sounds and routes volumes to the mixer. Waking up
 * creates one source for music and one for effects, loads the bank if needed and starts the
 * routine that empties the anti-stacking buffer. Effects pass through that buffer, while music
 * changes run as a routine that fades the old track out and the new one in on the mixer. Volume
 * setters store the value in the settings first and then apply it to the mixer.
 */
#include "framework/audio/AudioManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "framework/audio/AudioFade.h"
#include "framework/audio/AudioSettings.h"
#include "framework/audio/SoundBackend.h"

namespace tikkel {
namespace {

// Both a time and a level: t moves between 0 and 0.3 in real seconds and scales the music volume,
// so each half lasts about 0.3 seconds and stays at or below 30% of it.
constexpr float kCrossFadeLevel = 0.3f;
constexpr float kMusicFadeSeconds = 1.0f;

}  // namespace

void AudioManager::Awake() {
    SingletonComponent<AudioManager>::Awake();
    // A second instance stops here, so it neither empties the shared buffer nor creates sources of
    // its own.
    if (&Instance() != this) return;
    mixBuffer.clear();
    music = SoundBackend::Current().CreateSource(gameObject(), mixerAudioManager.musicMixerGroupName);
    music->SetLoop(true);  // a music track that ends starts again, even before its fade-in is over
    sfx = SoundBackend::Current().CreateSource(gameObject(), mixerAudioManager.soundFXMixerGroupName);
    // A bank filled in beforehand is kept as it is; one entry in either list is enough to skip the
    // manifest.
    if (sounds.empty() && tracks.empty()) LoadBank(kBankManifest);
    StartRoutine(ClearMixBufferEveryWindow());
}

void AudioManager::OnDestroy() {
    // The sources are null on an instance that left Awake early.
    if (music) music->Stop();
    if (sfx) sfx->Stop();
}

bool AudioManager::LoadBank(const std::string& manifestAsset) {
    const auto text = FileSystem::ReadAsset(manifestAsset);
    // Exceptions are off, so malformed text gives a discarded value that fails the object check
    // below, just like a missing file.
    const auto bank = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!bank.is_object()) {
        Log::Error(manifestAsset + (text ? ": not a JSON object" : ": missing") + "; no sounds");
        return false;
    }
    bool complete = true;
    const auto report = [&](const std::string& item, const char* problem) {
        Log::Error(manifestAsset + ": \"" + item + "\" " + problem);
        complete = false;
    };
    if (const auto it = bank.find("sounds"); it != bank.end() && it->is_object()) {
        for (const auto& [name, clips] : it->items()) {
            Sound sound{name, {}};
            for (const auto& clip : clips.is_array() ? clips : nlohmann::json::array())
                if (clip.is_string()) sound.clips.push_back(clip.get<std::string>());
            // Entries that are not strings were skipped, so the sizes tell: a list of one file
            // name and one number keeps 1 clip of 2 and is reported, yet the sound still joins the
            // bank with that clip.
            if (!clips.is_array() || sound.clips.size() != clips.size())
                report(name, "needs a list of clip files");
            sounds.push_back(std::move(sound));
        }
    } else {
        report("sounds", "is missing");
    }
    // Music is optional: a manifest without this section still counts as complete.
    if (const auto it = bank.find("music"); it != bank.end() && it->is_object()) {
        for (const auto& [name, file] : it->items())
            if (file.is_string())
                tracks.push_back({name, file.get<std::string>()});
            else
                report(name, "needs a music file");
    }
    return complete;
}

// Names played during one window block themselves until it ends; real time, so pauses do not hold it.
Routine AudioManager::ClearMixBufferEveryWindow() {
    float timer = 0.0f;
    while (true) {
        co_await NextFrame{};
        timer += Time::unscaledDeltaTime();
        if (timer >= mixBufferClearDelay) {
            // Windows follow each other whether or not anything sounds. With frames of 0.02
            // seconds and the 0.05 default, the timer reads 0.02, 0.04, 0.06 and the buffer
            // empties on the third frame.
            mixBuffer.clear();
            timer = 0.0f;
        }
    }
}

void AudioManager::Shot(const std::string& clip) {
    const Sound* sound = GetSoundByName(clip);
    if (!sound) return;
    // The buffer holds sound names, not clip files, so a repeat is blocked even if another clip
    // would have been picked.
    if (std::find(mixBuffer.begin(), mixBuffer.end(), clip) != mixBuffer.end()) return;
    if (sound->clips.empty()) return;
    mixBuffer.push_back(clip);
    sfx->PlayOneShot(GetCosmeticRandom(sound->clips));
}

void AudioManager::StopShot() {
    sfx->Stop();
}

void AudioManager::PlayMusic(const std::string& trackName) {
    if (trackName == currentTrack) return;
    if (!trackName.empty()) currentTrack = trackName;
    std::optional<std::string> clip;
    // Without a break the last track of that name wins; an unknown or empty name leaves no clip,
    // and the fade then ends in silence.
    for (const MusicTrack& track : tracks)
        if (track.name == trackName) clip = track.track;
    // A newer request takes over from a fade still running.
    StopRoutine(musicFade_);
    musicFade_ = StartRoutine(CrossFadeMusic(std::move(clip)));
}

// The clip is taken by value because the routine outlives the call that started it.
Routine AudioManager::CrossFadeMusic(std::optional<std::string> clip) {
    const float musicVolume = AudioSettings::Current().MusicVolume();
    float t = kCrossFadeLevel;
    // A source without a clip has nothing to fade out, so the new track starts right away.
    if (!music->clip().empty()) {
        while (t > 0.0f) {
            ChangeMusicVolume(t * musicVolume);
            t -= Time::unscaledDeltaTime();
            co_await NextFrame{};
        }
    }
    // Changing the clip stops the source, which is why it is started again below. An empty clip
    // also lets the next request skip the fade-out.
    music->SetClip(clip.value_or(""));
    if (!clip) {
        music->Stop();
        co_return;
    }
    t = 0.0f;
    if (!music->isPlaying()) music->Play();
    while (t < kCrossFadeLevel) {
        ChangeMusicVolume(t * musicVolume);
        t += Time::unscaledDeltaTime();
        co_await NextFrame{};
    }
    ChangeMusicVolume(musicVolume);
    music->SetLoop(true);
}

// This moves the source's own volume while the cross-fade moves the mixer's, so each has its own
// handle and the two can run together.
void AudioManager::FadeVolumnMusic(bool isEnable) {
    StopRoutine(volumeFade_);
    volumeFade_ =
        StartRoutine(isEnable ? AudioFade::FadeIn(*music, kMusicFadeSeconds, &AudioFade::SmoothStep)
                              : AudioFade::FadeOut(*music, kMusicFadeSeconds, &AudioFade::SmoothStep));
}

// The switch also overwrites the stored music volume with 1 or 0.
void AudioManager::SetMusic(bool value) {
    AudioSettings::Current().SetMusic(value);
    SetMusicVolume(value ? 1.0f : 0.0f);
}

void AudioManager::SetMusicVolume(float value) {
    AudioSettings::Current().SetMusicVolume(value);
    ChangeMusicVolume(value);
}

void AudioManager::SetSoundFX(bool value) {
    AudioSettings::Current().SetSoundFX(value);
    SetSoundFXVolume(value ? 1.0f : 0.0f);
}

void AudioManager::SetSoundFXVolume(float value) {
    AudioSettings::Current().SetSoundFXVolume(value);
    ChangeSFXVolume(value);
}

// Muting acts on the master volume, so the music and effects volumes keep their values.
void AudioManager::Mute(bool value) {
    AudioSettings::Current().SetMuteAll(value);
    SetMasterWithVolume(value ? 0.0f : 1.0f);
}

void AudioManager::SetMasterWithVolume(float value) {
    AudioSettings::Current().SetMasterVolume(value);
    ChangeMasterVolume(value);
}

const Sound* AudioManager::GetSoundByName(const std::string& name) const {
    const auto it =
        std::find_if(sounds.begin(), sounds.end(), [&](const Sound& s) { return s.name == name; });
    // The pointer leads into the bank's vector and holds only until sounds are added or removed.
    return it == sounds.end() ? nullptr : &*it;
}

std::optional<std::string> AudioManager::GetAudioClip(const std::string& name) const {
    const Sound* sound = GetSoundByName(name);
    if (!sound || sound->clips.empty()) return std::nullopt;
    return GetCosmeticRandom(sound->clips);
}

}  // namespace tikkel
