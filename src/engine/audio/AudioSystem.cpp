/*
 * Plays overlapping sound effects and a single music stream through SDL_mixer. A clip is decoded
 * once and cached; playing it takes a free channel and stamps that channel with a new serial,
 * which the returned handle must still match for later volume changes and stops. Music requests
 * wait in the pending fields until the mixer reports no music playing, so OnFrameEnd has to keep
 * running for a faded-out track to be followed by the next. Without an open device, clips load as
 * null and nothing plays.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/platform/SdlRuntime.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"

namespace tikkel {
namespace {

constexpr int kChannels = 32;

// A failed open also shuts the audio subsystem down again. Otherwise it would stay initialised
// with the driver already chosen, and the second attempt in the constructor could not switch to
// another.
bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int MixVolume(float linear) {
    // Out-of-range values are clamped rather than refused: 0.5 gives 64 of SDL_mixer's 128, and
    // 1.7 gives 128.
    return static_cast<int>(std::lround(std::clamp(linear, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::string AudioAssetPath(std::string_view path) {
    return "audio/" + std::string(path);
}

}  // namespace

AudioSystem::AudioSystem() {
    assert(!current_ && "one audio system at a time");
    current_ = this;
    Mix_Init(MIX_INIT_OGG);
    open_ = OpenDevice();
    if (!open_) {
        Log::Warning(std::string("No sound device (") + Mix_GetError() + "); playing to the dummy driver");
        // SDL reads the driver name when the audio subsystem starts, so this must come before the
        // second OpenDevice. The 1 overwrites a value already in the environment.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        open_ = OpenDevice();
        if (!open_) Log::Error(std::string("Sound cannot start even on the dummy driver: ") + Mix_GetError());
    }
    if (open_) {
        Mix_AllocateChannels(kChannels);
        channels_.resize(kChannels);
    }
}

AudioSystem::~AudioSystem() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // Paused, the device's thread no longer mixes, so the sounds can go before it stops.
        if (SdlRuntime::audioLeftToExit()) SDL_PauseAudio(1);
    }
    // The stream is freed before the bytes it reads from, which go with music_ after this body.
    // Stream and clips are both released before the mixer closes below.
    if (music_ && music_->music) Mix_FreeMusic(music_->music);
    clips_.clear();
    if (open_ && !SdlRuntime::audioLeftToExit()) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
    current_ = nullptr;
}

bool AudioSystem::SetVolumeDb(std::string_view group, float dB) {
    if (!mixer_.SetVolumeDb(group, dB)) return false;
    for (int c = 0; c < static_cast<int>(channels_.size()); ++c) ApplyVolume(c);
    if (open_) Mix_VolumeMusic(MixVolume(mixer_.EffectiveLinear(AudioMixer::Group::Music)));
    return true;
}

const AudioClip* AudioSystem::LoadClip(std::string_view path) {
    const std::string key(path);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second.get();
    // A path that failed once is remembered, so later calls neither read the file nor log again. A
    // closed device is not recorded as a missing clip.
    if (missing_.contains(key) || !open_) return nullptr;
    const auto bytes = FileSystem::ReadAsset(AudioAssetPath(path));
    Mix_Chunk* chunk = nullptr;
    // The chunk is decoded into its own buffer here, so `bytes` may go at the end of the call,
    // unlike the bytes of streamed music. The final 1 lets the mixer free the RWops.
    if (bytes) chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!chunk) {
        Log::Error(
            "Sound " + (FileSystem::AssetsDirectory() / AudioAssetPath(path)).string() + ": " +
            (bytes ? std::string("cannot be decoded (") + Mix_GetError() + ")" : std::string("not found")));
        missing_.insert(key);
        return nullptr;
    }
    return (clips_[key] = std::make_unique<AudioClip>(key, chunk)).get();
}

SoundHandle AudioSystem::Play(const AudioClip* clip, float volume, bool loop, AudioMixer::Group group) {
    if (!open_ || !clip) return {};
    // Channel -1 asks for the first free one. When all are busy the result is negative and the
    // sound is dropped with an invalid handle.
    const int channel = Mix_PlayChannel(-1, clip->chunk(), loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) return {};
    channels_[static_cast<size_t>(channel)] = {nextSerial_++, volume, group};
    ApplyVolume(channel);
    if (paused_) Mix_Pause(channel);
    return {channel, channels_[static_cast<size_t>(channel)].serial};
}

bool AudioSystem::IsPlaying(SoundHandle sound) const {
    // A handle {3, 7} fails once channel 3 has been restamped with serial 12. The serial stays on
    // a channel after its sound ends, so Mix_Playing is needed as well.
    return open_ && sound.valid() && channels_[static_cast<size_t>(sound.channel)].serial == sound.serial &&
           Mix_Playing(sound.channel);
}

void AudioSystem::SetVolume(SoundHandle sound, float volume) {
    if (!IsPlaying(sound)) return;
    channels_[static_cast<size_t>(sound.channel)].volume = volume;
    ApplyVolume(sound.channel);
}

void AudioSystem::Stop(SoundHandle sound) {
    if (IsPlaying(sound)) Mix_HaltChannel(sound.channel);
}

void AudioSystem::ApplyVolume(int channel) {
    if (!open_) return;
    const ChannelState& state = channels_[static_cast<size_t>(channel)];
    // Clip and group volume multiply before rounding: 0.5 times 0.5 is 0.25, or 32 of 128.
    Mix_Volume(channel, MixVolume(state.volume * mixer_.EffectiveLinear(state.group)));
}

void AudioSystem::PlayMusic(std::string_view path, float fadeSeconds, bool loop) {
    if (!open_) return;
    // There is one pending slot, so a call made before the start replaces the earlier request.
    pendingMusic_ = std::string(path);
    pendingFade_ = fadeSeconds;
    pendingLoop_ = loop;
    if (Mix_PlayingMusic() && !Mix_FadingMusic()) Mix_FadeOutMusic(static_cast<int>(fadeSeconds * 1000.0f));
    StartPendingMusic();
}

void AudioSystem::StopMusic(float fadeSeconds) {
    // Dropping the pending request keeps OnFrameEnd from starting it once the fade-out ends.
    pendingMusic_.clear();
    musicPath_.clear();
    if (open_ && Mix_PlayingMusic()) Mix_FadeOutMusic(static_cast<int>(fadeSeconds * 1000.0f));
}

void AudioSystem::StartPendingMusic() {
    if (pendingMusic_.empty() || Mix_PlayingMusic()) return;
    // Taking the request out before loading means a file that fails is tried once, not every
    // frame.
    const std::string path = std::move(pendingMusic_);
    pendingMusic_.clear();
    if (music_ && music_->music) Mix_FreeMusic(music_->music);
    music_.reset();
    auto next = std::make_unique<Music>();
    if (auto bytes = FileSystem::ReadAsset(AudioAssetPath(path))) next->bytes = std::move(*bytes);
    next->music =
        next->bytes.empty()
            ? nullptr
            : Mix_LoadMUS_RW(SDL_RWFromConstMem(next->bytes.data(), static_cast<int>(next->bytes.size())), 1);
    if (!next->music) {
        Log::Error("Music " + (FileSystem::AssetsDirectory() / AudioAssetPath(path)).string() +
                   " cannot be played: " + (next->bytes.empty() ? "not found" : Mix_GetError()));
        return;
    }
    Mix_VolumeMusic(MixVolume(mixer_.EffectiveLinear(AudioMixer::Group::Music)));
    Mix_FadeInMusic(next->music, pendingLoop_ ? -1 : 1, static_cast<int>(pendingFade_ * 1000.0f));
    if (paused_) Mix_PauseMusic();
    // Moving the pointer leaves the Music object where it is, so the stream's view of its bytes
    // stays valid.
    music_ = std::move(next);
    musicPath_ = path;
}

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void AudioSystem::OnFrameEnd() {
    if (open_) StartPendingMusic();  // once the old music has faded out
}

}  // namespace tikkel
