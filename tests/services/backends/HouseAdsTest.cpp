/*
 * Plays house ads from the loading of a video to the answer a reward request gets, on a clock the
 * tests advance by hand. The reward tests install a manager with the short settings of Quick(),
 * wait out the load delay, ask through api and look at the card, the time scale, the diamonds and
 * the recorded steps. The two failure switches break the same path at the load or at the display.
 * The settings test stands apart: it needs no fixture and checks the settings file and the
 * environment variable that overrides the switches.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "services/backends/HouseAdCard.h"
#include "services/backends/HouseAdsManager.h"
#include "services/backends/HouseAdsSettings.h"
#include "tests/services/ads/HouseAdsFixture.h"
#include "tests/support/LogCapture.h"

namespace tikkel {
namespace {

using test::Answers;

class HouseAdsTest : public test::HouseAdsFixture {};

// The checks stand at 0.9 and 1.1 seconds, so they pass only if the load ends between them.
TEST_F(HouseAdsTest, AVideoLoadsAfterTheLoadDelayOnlyWithNetwork) {
    HouseAdsManager& house = Install(Quick());
    Advance(0.9);
    EXPECT_FALSE(api->IsRewardLoaded());
    Advance(0.2);
    EXPECT_TRUE(api->IsRewardLoaded());

    ::setenv("TIKKEL_OFFLINE", "1", 1);
    HouseAdsManager& offline = Install(Quick());
    // The variable stays set until well past the load delay, so the load finds it set whenever it
    // looks.
    Advance(1.5);
    ::unsetenv("TIKKEL_OFFLINE");
    EXPECT_FALSE(offline.IsRewardAdReady()) << "an offline load fails";
    Answers answers;
    api->ShowReward(answers.Callback(), RewardPlaceID::TrySkill);
    // The clock has not moved since the request: without a video the refusal comes inside the call
    // itself.
    EXPECT_EQ(answers.got, std::vector<bool>{false});
    EXPECT_EQ(Toast(), "Video Ads are unavailable at the moment");
    EXPECT_EQ(offline.card(), nullptr);
    (void)house;
}

// The card stays up in real time with the game clock held; closing it before the countdown ends
// forfeits the reward, after it earns it. Either way the answer comes half a second after closing.
TEST_F(HouseAdsTest, ClosingTheCardAnswersWhetherTheCountdownRanOut) {
    SdlRuntime sdl{true};
    AudioSystem* audio = engine.AddSystem(std::make_unique<AudioSystem>());
    // A volume other than 0 dB, so the check after closing can tell a restored volume from one
    // reset to full.
    audio->SetVolumeDb("Master", -6.0f);
    SetBonus(5, 1);
    struct Case {
        double closeAfter;
        bool watched;
    };
    // 4.9 and 5.1 seconds stand just before and just after the end of the countdown; 2 seconds is
    // well inside it.
    for (const Case c : {Case{2.0, false}, Case{4.9, false}, Case{5.1, true}}) {
        SCOPED_TRACE(c.closeAfter);
        HouseAdsManager& house = Install(Quick());
        Advance(1.0);
        data->SetDiamond(0);
        // Drops what was recorded up to here, so the steps compared below belong to this request.
        events.clear();
        Answers answers;
        api->ShowReward(answers.Callback(), RewardPlaceID::TrySkill);
        Advance(api->apiInfor.TimeLoading);
        HouseAdCard* card = house.card();
        ASSERT_NE(card, nullptr);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f) << "the game waits behind the card";
        EXPECT_FLOAT_EQ(audio->mixer().volumeDb(AudioMixer::Group::Master), AudioMixer::kSilentDb);
        EXPECT_FALSE(api->IsRewardLoaded()) << "the video on screen is used up";
        Advance(c.closeAfter);
        // Read before the tap: the countdown alone decides the reward, and closing only passes it
        // on.
        EXPECT_EQ(card->rewarded(), c.watched);
        TapClose(*card);
        Advance(kFrame);
        EXPECT_EQ(house.card(), nullptr);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(audio->mixer().volumeDb(AudioMixer::Group::Master), -6.0f)
            << "the player's volume is back";
        // One frame after the tap the card is gone and time and sound are back, yet the caller has
        // heard nothing.
        EXPECT_TRUE(answers.got.empty());
        Advance(AdsManager::kRewardAnswerDelay);
        EXPECT_EQ(answers.got, std::vector<bool>{c.watched});
        EXPECT_EQ(data->Diamond(), c.watched ? 5 : 0);
        // A watched video differs by one step, AdCompleted, which comes before AdHidden.
        const std::vector<std::string> watched{"AdRequest=TrySkill", "AdDisplayed=TrySkill",
                                               "AdCompleted=TrySkill", "AdHidden=TrySkill"};
        const std::vector<std::string> closed{"AdRequest=TrySkill", "AdDisplayed=TrySkill",
                                              "AdHidden=TrySkill"};
        EXPECT_EQ(RewardSteps(), c.watched ? watched : closed);
        // With the half second of the answer this makes 1.5 seconds since the closing, more than
        // the load delay needs.
        Advance(1.0);
        EXPECT_TRUE(api->IsRewardLoaded()) << "the next video loads once the card is closed";
    }
}

TEST_F(HouseAdsTest, TheFailureSwitchesMakeTheRequestFail) {
    {
        HouseAdsSettings settings = Quick();
        settings.failLoad = true;
        HouseAdsManager& house = Install(settings);
        // Far longer than one load delay, so a retry that wrongly succeeded would show.
        Advance(20.0);
        EXPECT_FALSE(house.IsRewardAdReady()) << "loads keep failing, retried with back-off";
        Answers answers;
        api->ShowReward(answers.Callback(), RewardPlaceID::Revive);
        EXPECT_EQ(answers.got, std::vector<bool>{false});
        EXPECT_EQ(Toast(), "Video Ads are unavailable at the moment");
    }
    {
        HouseAdsSettings settings = Quick();
        settings.failShow = true;
        HouseAdsManager& house = Install(settings);
        Advance(1.1);
        EXPECT_TRUE(house.IsRewardAdReady());
        events.clear();
        Answers answers;
        api->ShowReward(answers.Callback(), RewardPlaceID::Revive);
        // The failed display is answered within a frame of the loading time, without the delay
        // that follows a closed card.
        Advance(api->apiInfor.TimeLoading + kFrame);
        EXPECT_EQ(house.card(), nullptr);
        EXPECT_EQ(answers.got, std::vector<bool>{false});
        EXPECT_EQ(RewardSteps(), (std::vector<std::string>{"AdRequest=Revive", "AdFailedToDisplay=Revive"}));
        // A display that fails must not leave the game held.
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        // The back-off after one failure, then a load, which ends within 1.1 seconds.
        Advance(AdsManager::RetryDelay(1) + 1.1);
        EXPECT_TRUE(house.IsRewardAdReady()) << "a new video is loaded after the back-off";
    }
}

TEST(HouseAdsSettings, TheSettingsFileIsReadAndTheFailureSwitchesCanBeOverridden) {
    ::unsetenv("TIKKEL_HOUSE_ADS_FAIL");
    const HouseAdsSettings file = HouseAdsSettings::Load();
    EXPECT_GT(file.loadSeconds, 0.0);
    EXPECT_GT(file.countdownSeconds, 0.0);
    EXPECT_FALSE(file.failLoad);
    EXPECT_FALSE(file.failShow);
    struct Case {
        const char* value;
        bool failLoad;
        bool failShow;
        bool reported;
    };
    // "none" is a known word that switches nothing on; "sometimes" has the same effect but is
    // reported in the log.
    for (const Case c :
         {Case{"load", true, false, false}, Case{"show", false, true, false}, Case{"both", true, true, false},
          Case{"none", false, false, false}, Case{"sometimes", false, false, true}}) {
        SCOPED_TRACE(c.value);
        test::LogCapture log;
        ::setenv("TIKKEL_HOUSE_ADS_FAIL", c.value, 1);
        // Load() reads the variable during the call, so it can be unset right after.
        const HouseAdsSettings settings = HouseAdsSettings::Load();
        ::unsetenv("TIKKEL_HOUSE_ADS_FAIL");
        EXPECT_EQ(settings.failLoad, c.failLoad);
        EXPECT_EQ(settings.failShow, c.failShow);
        EXPECT_EQ(log.ContainsText("TIKKEL_HOUSE_ADS_FAIL should be"), c.reported);
        EXPECT_DOUBLE_EQ(settings.countdownSeconds, file.countdownSeconds);
    }
}

}  // namespace
}  // namespace tikkel
