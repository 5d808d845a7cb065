/*
 * Gives audio tests a fixture that needs no sound device. The constructor installs a silent
 * backend and settings that count their writes, and the destructor takes both out again while the
 * engine still exists. A test creates the manager through Audio(), moves time on with Frames(),
 * and reads results back through Silent() and MixerDb().
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioSettings.h"
#include "framework/audio/SilentSoundBackend.h"
#include "framework/audio/SilentSoundSource.h"
#include "framework/audio/UnsavedAudioSettings.h"
#include "framework/events/EventDispatcher.h"
#include "tests/support/LogCapture.h"

namespace tikkel::test {

// Settings that count their writes, so a test sees what the audio classes save.
class RecordingAudioSettings : public UnsavedAudioSettings {
public:
    int writes = 0;
    // Counts the call before passing the value on, so writing a value that is already set counts
    // as well.
    void SetSoundFX(bool v) override { ++writes, UnsavedAudioSettings::SetSoundFX(v); }
    void SetMusic(bool v) override { ++writes, UnsavedAudioSettings::SetMusic(v); }
    void SetMuteAll(bool v) override { ++writes, UnsavedAudioSettings::SetMuteAll(v); }
    void SetMasterVolume(float v) override { ++writes, UnsavedAudioSettings::SetMasterVolume(v); }
    void SetMusicVolume(float v) override { ++writes, UnsavedAudioSettings::SetMusicVolume(v); }
    void SetSoundFXVolume(float v) override { ++writes, UnsavedAudioSettings::SetSoundFXVolume(v); }
};

// An engine, the silent sound backend and recording settings; the audio manager with the real bank.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        SoundBackend::Install(std::make_unique<SilentSoundBackend>());
        AudioSettings::Install(&settings);
    }
    ~AudioTest() override {
        AudioSettings::Install(nullptr);
        SoundBackend::Install(nullptr);
        // The scale is set through a static call, so a test that changed it must not leave it to
        // the next one.
        Time::SetTimeScale(1.0f);
    }
    AudioManager& Audio() {
        // Made on the first call and then reused; a test that never calls this runs without a
        // manager.
        if (!audioManager) audioManager = CreateGameObject("AudioManager")->AddComponent<AudioManager>();
        return *audioManager;
    }
    // A reference cast throws std::bad_cast when the source comes from another backend.
    static SilentSoundSource& Silent(SoundSource& source) { return dynamic_cast<SilentSoundSource&>(source); }
    static float MixerDb(const char* parameter) {
        // 1000 marks a parameter the mixer does not report, so a comparison with a real level
        // fails.
        return SoundBackend::Current().GetMixerFloat(parameter).value_or(1000.0f);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.StepHeadless();
    }

    RecordingAudioSettings settings;
    Engine engine;
    AudioManager* audioManager = nullptr;
};

}  // namespace tikkel::test
