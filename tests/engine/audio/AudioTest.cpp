/*
 * Tests volume arithmetic on a bare AudioMixer, then real playback through SDL_mixer. For
 * playback, the fixture writes a short tone into a temporary assets folder, points the environment
 * variable at it and adds an AudioSystem to a headless engine. Tests then play sounds through that
 * system or through AudioSource components, and ask SDL_mixer itself what its channels and music
 * are doing. Without an audio output the playback tests are skipped.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/SdlRuntime.h"

namespace tikkel {
namespace {

TEST(AudioMixer, DecibelsMapToLinearVolume) {
    // Linear volume is 10 to the power dB/20, so −20 dB gives 0.1 and −40 dB gives 0.01. From −80
    // dB down the result is exactly 0.
    const struct {
        float dB, linear;
    } cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {-80, 0}, {-120, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(AudioMixer::DbToLinear(c.dB), c.linear, 1e-4f) << c.dB;
        // Silent rows have no way back, as −80 and −120 both map to 0. Zero itself is checked
        // after the loop.
        if (c.linear > 0) {
            EXPECT_NEAR(AudioMixer::LinearToDb(c.linear), c.dB, 1e-3f);
        }
    }
    EXPECT_EQ(AudioMixer::LinearToDb(0), AudioMixer::kSilentDb);
}

TEST(AudioMixer, GroupsMultiplyUnderMaster) {
    AudioMixer mixer;
    EXPECT_TRUE(mixer.SetVolumeDb("Master", -6.0206f));
    EXPECT_TRUE(mixer.SetVolumeDb("SoundFX", -6.0206f));
    EXPECT_FALSE(mixer.SetVolumeDb("Voices", -3));
    EXPECT_FALSE(mixer.GetVolumeDb("Voices"));
    // Both the group and the master are at half volume, and 0.5 × 0.5 = 0.25. Music was left at
    // full volume, so it gets the master's 0.5 alone.
    EXPECT_NEAR(mixer.EffectiveLinear(AudioMixer::Group::SoundFX), 0.25f, 1e-4f);
    EXPECT_NEAR(mixer.EffectiveLinear(AudioMixer::Group::Music), 0.5f, 1e-4f);
    mixer.SetVolumeDb("Music", 12);
    EXPECT_EQ(*mixer.GetVolumeDb("Music"), 0.0f) << "no boost above full volume";
    mixer.SetVolumeDb("Master", -80);
    EXPECT_EQ(mixer.EffectiveLinear(AudioMixer::Group::Music), 0.0f);
}

// A short sine tone as a 16-bit mono WAV file.
void WriteTone(const std::filesystem::path& path, double seconds) {
    const int rate = 22050, samples = static_cast<int>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    // Writes the bytes as they lie in memory. WAV fields are little-endian, so this relies on a
    // little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own 8-byte start: 36 more header bytes plus 2 bytes per sample.
    // Two seconds are 44100 samples, which makes 88236.
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    // The format block: 16 bytes long, PCM, one channel, the sample rate, bytes per second, bytes
    // per sample frame and bits per sample. The rate and the sample width appear in several fields
    // and have to be changed together.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(samples * 2);
    for (int i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.125))));
}

class HeadlessAudio : public ::testing::Test {
protected:
    void SetUp() override {
        // CTest runs these cases as parallel processes: each needs a folder of its own.
        assets = std::filesystem::temp_directory_path() /
                 ("tikkel-audio-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(assets / "audio");
        WriteTone(assets / "audio" / "beep.wav", 2.0);
        // Set before the tests load a clip, so that "beep.wav" is found in the temporary folder.
        // The variable holds for the whole process, which is why TearDown removes it.
        setenv("TIKKEL_ASSETS_DIR", assets.c_str(), 1);
        audio = engine.AddSystem(std::make_unique<AudioSystem>());
        if (!audio->ready()) GTEST_SKIP() << "no audio output at all, not even the dummy driver";
    }
    // GoogleTest also runs this after a skip in SetUp, so the folder and the variable are cleaned
    // up then too.
    void TearDown() override {
        unsetenv("TIKKEL_ASSETS_DIR");
        std::filesystem::remove_all(assets);
    }

    // Declared before the engine, so it is destroyed after it: the AudioSystem that the engine
    // owns goes away while SDL is still up.
    SdlRuntime sdl{true};
    Engine engine;
    AudioSystem* audio = nullptr;
    std::filesystem::path assets;
};

TEST_F(HeadlessAudio, SourcePlaysOneShotsOnTopAndStops) {
    auto* source = engine.CreateGameObject("Speaker")->AddComponent<AudioSource>();
    source->clip = "beep.wav";
    source->loop = true;
    source->Play();
    source->PlayOneShot("beep.wav", 0.5f);
    // A missing clip must not take a channel, so the count below stays at two.
    source->PlayOneShot("missing.wav");
    engine.StepHeadless();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 2) << "the one-shot plays on its own channel";
    // Stopping the source also ends its one-shots, not just its main clip.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(HeadlessAudio, GroupVolumeAndMuteReachPlayingChannels) {
    const AudioClip* clip = audio->LoadClip("beep.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->lengthSeconds(), 2.0, 0.05);
    const SoundHandle sound = audio->Play(clip, 1.0f, true);
    ASSERT_TRUE(audio->IsPlaying(sound));
    // A volume of −1 makes Mix_Volume report the channel's volume without changing it.
    EXPECT_EQ(Mix_Volume(sound.channel, -1), MIX_MAX_VOLUME);
    audio->SetVolumeDb("SoundFX", -6.0206f);
    // The new group volume is on the channel at once, without an engine step.
    EXPECT_EQ(Mix_Volume(sound.channel, -1), MIX_MAX_VOLUME / 2);
    audio->SetVolumeDb("Master", AudioMixer::kSilentDb);
    EXPECT_EQ(Mix_Volume(sound.channel, -1), 0);
    // Stopped so that the search below can find nothing but the source's channel. The master goes
    // back to 0 dB so that silence there can come from the mute alone.
    audio->Stop(sound);
    audio->SetVolumeDb("Master", 0);

    auto* source = engine.CreateGameObject("Speaker")->AddComponent<AudioSource>();
    source->clip = "beep.wav";
    source->Play();
    source->mute = true;
    // The mute is set after Play, and this step carries it to the channel that is already playing.
    engine.StepHeadless();
    int channel = -1;
    // The test has no handle for the source's sound, so it looks for the channel that is busy.
    for (int c = 0; c < MIX_CHANNELS * 4; ++c)
        if (Mix_Playing(c)) channel = c;
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
}

TEST_F(HeadlessAudio, MusicPlaysAndPausesWithTheGame) {
    audio->PlayMusic("beep.wav", 0.0f);
    EXPECT_EQ(audio->musicPath(), "beep.wav");
    EXPECT_TRUE(Mix_PlayingMusic());
    audio->SetPaused(true);
    // SDL_mixer counts paused music as still playing, so the pause needs a query of its own.
    EXPECT_TRUE(Mix_PausedMusic());
    audio->SetPaused(false);
    EXPECT_FALSE(Mix_PausedMusic());
    audio->StopMusic(0.0f);
    engine.StepHeadless();
    EXPECT_TRUE(audio->musicPath().empty());
    // A file that can't be played must leave the music path empty, not holding the name that
    // failed.
    audio->PlayMusic("not-there.ogg", 0.0f);
    engine.StepHeadless();
    EXPECT_TRUE(audio->musicPath().empty());
}

}  // namespace
}  // namespace tikkel
