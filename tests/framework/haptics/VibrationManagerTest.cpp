/*
 * Checks that a vibration request reaches the haptic backend only while the saved switch is on. A
 * recording backend writes the types it is given into the fixture's list, and the settings come
 * from the audio fixture.
 */
#include "framework/haptics/HapticBackend.h"
#include "framework/haptics/VibrationManager.h"
#include "tests/framework/audio/AudioTestSupport.h"

namespace tikkel {
namespace {

class RecordingHaptics : public HapticBackend {
public:
    explicit RecordingHaptics(std::vector<HapticType>& played) : played_(played) {}
    void Play(HapticType type) override { played_.push_back(type); }

private:
    // Belongs to the fixture, so the list can be read while the backend itself is owned elsewhere.
    std::vector<HapticType>& played_;
};

class VibrationManagerTest : public test::AudioTest {
protected:
    VibrationManagerTest() { HapticBackend::Install(std::make_unique<RecordingHaptics>(played)); }
    // Removes the backend before the list it writes to is destroyed.
    ~VibrationManagerTest() override { HapticBackend::Install(nullptr); }
    std::vector<HapticType> played;
};

TEST_F(VibrationManagerTest, TheSavedSwitchDecidesAndTypesOutsideTheVocabularyBecomeNone) {
    VibrationManager& vibration = *CreateGameObject("VibrationManager")->AddComponent<VibrationManager>();
    vibration.Vibrate(HapticType::MediumImpact);
    // 12 and -1 are still passed on, as None.
    vibration.Vibrate(static_cast<HapticType>(12));
    vibration.Vibrate(static_cast<HapticType>(-1));
    vibration.Vibrate(HapticType::SoftImpact);
    EXPECT_EQ(played, (std::vector<HapticType>{HapticType::MediumImpact, HapticType::None, HapticType::None,
                                               HapticType::SoftImpact}));
    settings.SetVibrate(false);
    vibration.Vibrate(HapticType::MediumImpact);
    // With the switch off the request is dropped, not turned into None.
    EXPECT_EQ(played.size(), 4u);
}

}  // namespace
}  // namespace tikkel
