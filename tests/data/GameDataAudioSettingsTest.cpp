/*
 * Changes the audio switches through the audio manager, restarts the services and checks that the
 * saved volumes reach the mixer again. A silent backend stands in for the sound device, so the
 * test can read the "Music" level back from it. The game data is the only carrier between the two
 * starts, because the test swaps in a new mixer in between.
 */
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/GameDataAudioSettings.h"
#include "engine/core/Engine.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/SilentSoundBackend.h"
#include "framework/save/SaveGameManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

class GameDataAudioSettingsTest : public ::testing::Test {
protected:
    GameDataAudioSettingsTest() { SoundBackend::Install(std::make_unique<SilentSoundBackend>()); }
    ~GameDataAudioSettingsTest() override { SoundBackend::Install(nullptr); }

    // Starts (or restarts) the game's services: the game data, then the audio manager.
    void Start() {
        if (data) {
            // A frame is stepped after Destroy so the old pair is gone before its successors are
            // made.
            Destroy(&data->gameObject());
            Destroy(&audio->gameObject());
            engine.StepHeadless();
        }
        data = CreateGameObject("GameData")->AddComponent<GameData>();
        audio = CreateGameObject("AudioManager")->AddComponent<AudioManager>();
        engine.StepHeadless();
    }
    static float MusicDb() { return SoundBackend::Current().GetMixerFloat("Music").value(); }

    test::ScopedDataDir dir;
    test::LogCapture log;
    Engine engine;
    GameData* data = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(GameDataAudioSettingsTest, TheSwitchesAreSavedAndTheSavedVolumesComeBackOnTheNextStart) {
    Start();
    audio->SetMusic(false);
    audio->SetSoundFXVolume(0.25f);
    EXPECT_TRUE(std::filesystem::exists(dir / SaveGameManager::MANDATORY_SAVE_NAME));

    SoundBackend::Install(std::make_unique<SilentSoundBackend>());  // a fresh mixer at 0 dB
    Start();
    EXPECT_FALSE(data->Music());
    // Switching music off is stored as volume 0, which the mixer shows as -80 dB; switching it on
    // stores 1, or 0 dB.
    EXPECT_EQ(data->MusicVolume(), 0.0f);
    EXPECT_EQ(data->SoundFXVolume(), 0.25f);
    EXPECT_FLOAT_EQ(MusicDb(), -80.0f) << "the saved volume is applied when the game data starts";

    audio->SetMusic(true);
    EXPECT_TRUE(data->Music());
    EXPECT_EQ(data->MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(MusicDb(), 0.0f);
}

}  // namespace
}  // namespace tikkel
