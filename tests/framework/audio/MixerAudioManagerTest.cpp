/*
 * Checks volume conversion in both directions. Setting follows a logarithm, while reading back
 * maps -80 to 0 dB onto 0 to 1 in a straight line, so a middle value returns changed.
 */
#include "framework/audio/MixerAudioManager.h"
#include "tests/framework/audio/AudioTestSupport.h"

namespace tikkel {
namespace {

TEST(MixerAudioManagerTest, LinearVolumesBecomeDecibelsWithSilenceAtMinusEighty) {
    // Half volume is 20 * log10(0.5) = -6.0206 dB. Zero and negatives give -80, 2 is capped at 0
    // dB, but a tiny positive value goes below -80.
    const std::pair<float, float> cases[] = {{1.0f, 0.0f},    {0.5f, -6.0206f}, {0.1f, -20.0f},
                                             {0.0f, -80.0f},  {-0.5f, -80.0f},  {2.0f, 0.0f},
                                             {1e-6f, -120.0f}};
    for (const auto& [linear, dB] : cases)
        EXPECT_NEAR(MixerAudioManager::ToDecibel(linear), dB, 1e-3) << linear;
}

class MixerReadBackTest : public test::AudioTest {};

TEST_F(MixerReadBackTest, ReadingBackIsLinearInDecibelsSoOnlyTheEndsComeBackExactly) {
    MixerAudioManager mixer;
    // 0.5 reads back as 73.9794 / 80, about 0.925.
    const std::pair<float, float> cases[] = {{1.0f, 1.0f}, {0.0f, 0.0f}, {0.5f, (80.0f - 6.0206f) / 80.0f}};
    for (const auto& [set, read] : cases) {
        mixer.ChangeMusicVolume(set);
        mixer.ChangeSFXVolume(set);
        EXPECT_NEAR(mixer.GetMusicVolumn(), read, 1e-4) << set;
        EXPECT_NEAR(mixer.GetSoundFXVolumn(), read, 1e-4) << set;
    }
    mixer.ChangeMasterVolume(0.0f);
    EXPECT_FLOAT_EQ(MixerDb("Master"), -80.0f);
}

}  // namespace
}  // namespace tikkel
