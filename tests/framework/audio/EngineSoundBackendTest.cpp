// The game's sound bank through the engine's audio on SDL's dummy driver, as a headless run plays it.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/SdlRuntime.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/CharacterAudioController.h"
#include "framework/audio/EngineSoundBackend.h"
#include "tests/support/LogCapture.h"

namespace tikkel {
namespace {

class EngineSoundBackendTest : public ::testing::Test {
protected:
    // The body runs after the members below are built, so the engine, the audio system and the
    // manager already exist when the backend goes in.
    EngineSoundBackendTest() { SoundBackend::Install(std::make_unique<EngineSoundBackend>()); }
    ~EngineSoundBackendTest() override { SoundBackend::Install(nullptr); }

    test::LogCapture log;
    // Members are built in this order and destroyed in reverse: SDL is up before the engine and
    // its audio system and goes down after them, and the log captures messages from both.
    SdlRuntime sdl{true};
    Engine engine;
    AudioSystem* system = engine.AddSystem(std::make_unique<AudioSystem>());
    AudioManager* audio = CreateGameObject("AudioManager")->AddComponent<AudioManager>();
};

TEST_F(EngineSoundBackendTest, EveryClipOfTheBankDecodesAndTheNightMusicLoops) {
    ASSERT_TRUE(system->ready());
    // With an empty bank the loop below would check nothing and still pass.
    ASSERT_FALSE(audio->sounds.empty());
    for (const Sound& sound : audio->sounds) {
        std::string lengths;
        for (const std::string& clip : sound.clips) {
            const AudioClip* decoded = system->LoadClip(clip);
            ASSERT_NE(decoded, nullptr) << clip;
            EXPECT_GT(decoded->lengthSeconds(), 0.0) << clip;
            EXPECT_LT(decoded->lengthSeconds(), 4.0) << clip << ": effects stay short";
            char text[16];
            // A length of 3.25 gives " 3.25 s", seven characters. The limits above do not stop the
            // test, so a much longer clip can get here; snprintf then cuts the text to fit.
            std::snprintf(text, sizeof text, " %.2f s", decoded->lengthSeconds());
            lengths += text;
        }
        // Puts the clip lengths into the test report under the sound's name.
        RecordProperty(sound.name, lengths);
    }
    const AudioClip* night = system->LoadClip("music/BGGameplay.ogg");
    ASSERT_NE(night, nullptr);
    EXPECT_GE(night->lengthSeconds(), 30.0);

    audio->PlayMusic("BGGameplay");
    for (int i = 0; i < 30; ++i) engine.StepHeadless();
    EXPECT_TRUE(audio->music->isPlaying());
    EXPECT_TRUE(audio->music->loop());
    // 0 dB is full level; switching the music off drops the group to the -80 dB floor.
    EXPECT_NEAR(*system->mixer().GetVolumeDb("Music"), 0.0f, 1e-4);
    audio->SetMusic(false);
    EXPECT_FLOAT_EQ(*system->mixer().GetVolumeDb("Music"), -80.0f);
    EXPECT_FALSE(log.ContainsText("cannot")) << "a clip failed to load";
}

TEST_F(EngineSoundBackendTest, EffectsAndWorldPlayersSoundOnTheDummyDriver) {
    auto* character = CreateGameObject("Tikkel")->AddComponent<CharacterAudioController>();
    // Gives the new controller its first frame before it is asked to play.
    engine.StepHeadless();
    audio->Shot("Victory");
    character->ShotAudioClip("CharacterTalk");
    EXPECT_TRUE(character->audioSource->isPlaying());
    character->StopAudioClip();
    EXPECT_FALSE(character->audioSource->isPlaying());
    // The capture starts with the fixture, so a warning during setup fails the test too.
    for (const auto& m : log.messages) EXPECT_LT(m.level, LogLevel::Warning) << m.text;
}

}  // namespace
}  // namespace tikkel
