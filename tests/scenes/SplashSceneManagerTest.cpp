/*
 * Follows the start of the game from the splash through the network and consent checks to the
 * first playable scene. The tests set the conditions, namely the offline variable, the consent
 * setting and the saved progress, and then step SplashScene past the moments at which it reads
 * them. Conditions may change after the scene has started, but only before the matching check:
 * about 3 s for the network and 5 s for consent. Whether the loader is busy tells a covered load
 * from a blocked splash.
 */
#include <stdlib.h>

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "services/ads/API.h"
#include "services/connectivity/GDPRPopup.h"
#include "services/connectivity/NetworkManager.h"
#include "tests/scenes/SceneFixture.h"

namespace tikkel {
namespace {

class SplashSceneManagerTest : public test::SceneFixture {
protected:
    static SplashSceneManager& Splash() { return SplashSceneManager::Instance(); }
    static GameObject& Consent() { return *Splash().gdpr; }
    static GameObject& OfflinePanel() { return *NetworkManager::Instance().panel; }
    // Replaces the whole settings object, leaving everything but consent at its default; SetUp
    // restores the defaults for the next test.
    void RequireConsent() {
        OrvaneSettings settings;
        settings.useGDPR = true;
        OrvaneSettings::Set(settings);
    }
};

// 3 s, the network check, 2 s, the consent check, then the covered load home.
TEST_F(SplashSceneManagerTest, AFreshPlayerWithANetworkGoesHomeAfterThreeAndTwoSeconds) {
    StartIn("SplashScene");
    // Kept as a value because the waits are measured from the splash's own start, not from when
    // StartIn returned.
    const double started = Splash().startTime;
    ASSERT_TRUE(StepUntil([] { return Loader().isLoading; }, 8.0));
    EXPECT_GE(Time::time() - started,
              SplashSceneManager::kFirstWait + SplashSceneManager::kSecondWait - 1e-6);
    // The upper bound leaves 0.05 s over the 5 s of waits, so an extra delay fails too.
    EXPECT_LE(Time::time() - started,
              SplashSceneManager::kFirstWait + SplashSceneManager::kSecondWait + 0.05);
    EXPECT_TRUE(Cover().isCovering());
    EXPECT_FALSE(Consent().activeSelf());
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "HomeScene"; }, 3.0));
    EXPECT_EQ(CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu)->UIIdentifier(), "MainUI/HomeMenu");
}

TEST_F(SplashSceneManagerTest, TheNetworkIsCheckedAfterThreeSecondsAndOfflineBlocksTheStart) {
    ::setenv("TIKKEL_OFFLINE", "1", 1);
    StartIn("SplashScene");
    // Stops at about 2.95 s, so the 0.1 s step that follows crosses the 3 s check and the panel is
    // seen on both sides of it.
    StepUntil([] { return Time::time() >= SplashSceneManager::kFirstWait - 0.05; }, 4.0);
    EXPECT_FALSE(OfflinePanel().activeSelf());
    StepFor(0.1);
    EXPECT_TRUE(OfflinePanel().activeSelf());
    // Another 6 s outlasts the second wait and the cover's lead-in, so the start is blocked and
    // not merely late.
    StepFor(6.0);
    EXPECT_EQ(ActiveScene(), "SplashScene");
    EXPECT_FALSE(Loader().isLoading);

    // A retry while still offline shows the panel again.
    NetworkManager::Instance().RetryButtonClick();
    // The click hides the panel at once; it returns only after the new check has failed.
    EXPECT_FALSE(OfflinePanel().activeSelf());
    StepFor(0.2);
    EXPECT_TRUE(OfflinePanel().activeSelf());
    EXPECT_FALSE(Loader().isLoading);
}

// The retry path skips the home scene for a player who has never progressed.
struct RetryCase {
    int currentLevel;
    const char* scene;
};
class SplashRetryTest : public SplashSceneManagerTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(SplashRetryTest, RetryingOnceTheNetworkIsBackLeadsOnByProgress) {
    ::setenv("TIKKEL_OFFLINE", "1", 1);
    StartIn("SplashScene");
    // Level 0 counts as no progress and leads straight into the match, while level 1 is enough to
    // lead home.
    GameData::I()->SetCurrentLevel(GetParam().currentLevel);
    ASSERT_TRUE(StepUntil([] { return OfflinePanel().activeSelf(); }, 4.0));
    ::unsetenv("TIKKEL_OFFLINE");

    NetworkManager::Instance().RetryButtonClick();
    // The 0.5 s limit is shorter than the 2 s second wait, so a retry has to lead on without it.
    EXPECT_TRUE(StepUntil([] { return Loader().isLoading; }, 0.5));
    EXPECT_FALSE(Splash().logo->activeSelf());
    EXPECT_TRUE(StepUntil([] { return ActiveScene() == GetParam().scene; }, 3.0));
}

INSTANTIATE_TEST_SUITE_P(ByProgress, SplashRetryTest,
                         ::testing::Values(RetryCase{0, "GamePlayMenu"}, RetryCase{1, "HomeScene"}));

// With consent asked and not yet answered, only the answer leads on: home, without the cover.
class SplashConsentTest : public SplashSceneManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SplashConsentTest, TheSplashWaitsForTheConsentAnswerWhichGoesHomeUncovered) {
    RequireConsent();
    StartIn("SplashScene");
    ASSERT_TRUE(StepUntil([] { return Consent().activeSelf(); }, 6.0));
    StepFor(5.0);
    EXPECT_EQ(ActiveScene(), "SplashScene");
    EXPECT_FALSE(Loader().isLoading);
    ASSERT_FALSE(API::I()->finishSetData) << "no ads before the answer";

    const bool accept = GetParam();
    Consent().GetComponent<GDPRPopup>()->ButtonGDPR(accept);
    EXPECT_FALSE(Consent().activeSelf());
    // Gathered over every frame of the change, since a look at the end would miss a cover that
    // came and went.
    bool covered = false;
    EXPECT_TRUE(StepUntil([] { return ActiveScene() == "HomeScene"; }, 1.0,
                          [&] { covered = covered || Cover().isCovering(); }));
    EXPECT_FALSE(covered);
    EXPECT_TRUE(GameData::I()->GDPRShowed());
    // The answer is stored apart from the fact that it was given, so declining also counts as
    // answered.
    EXPECT_EQ(GameData::I()->GDPR(), accept);
    EXPECT_TRUE(API::I()->finishSetData);
}

INSTANTIATE_TEST_SUITE_P(AcceptOrDecline, SplashConsentTest, ::testing::Bool());

TEST_F(SplashSceneManagerTest, AnAnsweredConsentIsNotAskedAgain) {
    RequireConsent();
    StartIn("SplashScene");
    // Set once the scene is running but well before the consent check at about 5 s.
    GameData::I()->SetGDPRShowed(true);
    ASSERT_TRUE(StepUntil([] { return Loader().isLoading; }, 6.0));
    EXPECT_FALSE(Consent().activeSelf());
}

TEST_F(SplashSceneManagerTest, OnlyTheFirstStopTimingCounts) {
    StartIn("SplashScene");
    StepFor(1.26);
    Splash().StopTiming();
    const double first = Splash().loadingTime();
    // The time is kept to a tenth of a second, rounded and not cut off: 1.26 becomes 1.3.
    EXPECT_NEAR(first, 1.3, 1e-9);
    StepFor(1.0);
    Splash().StopTiming();
    // A second stop that counted would give about 2.3.
    EXPECT_EQ(Splash().loadingTime(), first);
}

}  // namespace
}  // namespace tikkel
