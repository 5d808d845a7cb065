/*
 * Tests scene changes that run behind the loading cover, along with the cover's own text and
 * runner. Each test starts in HomeScene, makes a request through the loader, and steps frames
 * while sampling the active scene and the cover's state. Time is measured on the unscaled clock,
 * because a change of scene must also work while the game is paused. The loader, the cover and the
 * time scale are shared static state, so a changed time scale has to be restored.
 */
#include "data/GameData.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/scenes/SceneFixture.h"

namespace tikkel {
namespace {

class SceneLoadManagerTest : public test::SceneFixture {};

// The cover must hide the whole change: 0.5 s of fill, 0.5 s before the load, the load itself and 1 s
// after it, all in real time, so a paused game changes scenes just the same.
class CoverTimingTest : public SceneLoadManagerTest, public ::testing::WithParamInterface<float> {};

TEST_P(CoverTimingTest, TheCoverStaysUpFromTheRequestUntilASecondAfterTheLoad) {
    StartIn("HomeScene");
    ASSERT_TRUE(CanvasManager::IsSpecificUIShown("MainUI/HomeMenu"));
    Time::SetTimeScale(GetParam());
    const double requested = Time::unscaledTime();
    // Negative means not seen yet; the sampler below records the first frame of the load and then
    // of the cover's exit.
    double loaded = -1.0, coverOut = -1.0;
    bool uncoveredEarly = false;
    Loader().LoadSceneWithName("GamePlayMenu");
    EXPECT_TRUE(Loader().isLoading);
    StepUntil([&] { return coverOut >= 0.0; }, 5.0,
              [&] {
                  if (loaded < 0.0 && ActiveScene() == "GamePlayMenu") loaded = Time::unscaledTime();
                  if (Cover().currentState() == LoadingTransitionFX::kOutState)
                      coverOut = Time::unscaledTime();
                  // Checked after coverOut is updated, so a cover that is already leaving does not
                  // count as a gap.
                  if (coverOut < 0.0 && !Cover().isCovering()) uncoveredEarly = true;
              });
    // Restored before the assertions, since a failed ASSERT returns at once and would leave later
    // tests paused.
    Time::SetTimeScale(1.0f);

    ASSERT_GE(loaded, 0.0) << "the scene never loaded";
    ASSERT_GE(coverOut, 0.0) << "the cover never went";
    EXPECT_FALSE(uncoveredEarly);
    // With 0.5 s of fill and 0.5 s of waiting, the load may come no sooner than 1 s after the
    // request; 1e-6 absorbs rounding.
    EXPECT_GE(loaded - requested, SceneLoadManager::kBeforeLoadSeconds + 0.5 - 1e-6);
    EXPECT_GE(coverOut - loaded, SceneLoadManager::kAfterLoadSeconds - 1e-6);
    EXPECT_FALSE(Loader().isLoading);
    EXPECT_FALSE(CanvasManager::IsSpecificUIShown("MainUI/HomeMenu")) << "the UI stack is cleared on the way";
    EXPECT_TRUE(log.ContainsText("Scene GamePlayMenu is loading..."));
    EXPECT_TRUE(StepUntil([] { return !Cover().isCovering(); }, 1.0));
}

INSTANTIATE_TEST_SUITE_P(RunningAndPaused, CoverTimingTest, ::testing::Values(1.0f, 0.0f));

TEST_F(SceneLoadManagerTest, ASecondLoadDuringALoadTakesTheCoverAwayOnlyOnce) {
    StartIn("HomeScene");
    int coverOuts = 0;
    std::string lastState;
    const auto countOuts = [&] {
        const std::string state = Cover().currentState();
        // Counts entries into the out state, not the frames spent in it.
        if (state != lastState && state == LoadingTransitionFX::kOutState) ++coverOuts;
        lastState = state;
    };
    Loader().LoadSceneWithName("GamePlayMenu");
    // At 0.8 s the fill is over but the 1 s before the load is not, so the second request arrives
    // before the first scene is loaded.
    StepFor(0.8, countOuts);  // the first load is waiting to start
    Loader().LoadSceneWithName("HomeScene");
    StepFor(5.0, countOuts);

    EXPECT_EQ(coverOuts, 1);
    EXPECT_EQ(ActiveScene(), "HomeScene");
    EXPECT_FALSE(Cover().isCovering());
    EXPECT_FALSE(Loader().isLoading);
}

TEST_F(SceneLoadManagerTest, TheChallengeSceneIsNumberedFromOne) {
    EXPECT_EQ(SceneLoadManager::ChallengeSceneName(0), "Level_1");
    // Index 9 gives Level_10, so the number is the index plus one, including where it gains a
    // digit.
    EXPECT_EQ(SceneLoadManager::ChallengeSceneName(9), "Level_10");

    StartIn("HomeScene");
    GameData::I()->SetLevelCurrentChallenge(0);
    Loader().LoadSceneChallenge();
    // The fixture registers Level_1 as a nearly empty scene, so no real level is needed.
    EXPECT_TRUE(StepUntil([] { return ActiveScene() == "Level_1"; }, 3.0));
}

TEST_F(SceneLoadManagerTest, WithoutTheCoverALoadDoesNothing) {
    StartIn("HomeScene");
    Destroy(&Cover().gameObject());
    // The destroyed cover is given a frame to go before its absence is asserted.
    engine.StepHeadless();
    ASSERT_FALSE(LoadingTransitionFX::Exists());
    Loader().LoadSceneWithName("GamePlayMenu");
    // A covered load starts about 1 s after the request, so 3 s tells a load that never starts
    // from a late one.
    StepFor(3.0);
    EXPECT_EQ(ActiveScene(), "HomeScene");
    EXPECT_TRUE(Loader().isLoading);
}

TEST_F(SceneLoadManagerTest, TheCoverShowsTheBuildAndARunnerInOneOfTheGamesSkins) {
    StartIn("HomeScene");
    EXPECT_EQ(LoadingTransitionFX::VersionLabel("1.4.2", 58), "Version 1.4.2(58)");
    OrvaneSettings settings;
    settings.buildVersion = 7;
    OrvaneSettings::Set(settings);
    // The label is refreshed by hand because the settings changed after the scene had started.
    Cover().UpdateVersionText();
    EXPECT_EQ(Cover().versionText->text, std::string("Version ") + TIKKEL_VERSION + "(7)");

    Cover().ActiveLoading(nullptr);
    EXPECT_THAT(Cover().characterSkin(), ::testing::StartsWith(LoadingTransitionFX::kSkinPrefix));
    EXPECT_THAT(Cover().characterAnimation(), ::testing::AnyOf("run", "run2", "run3"));
    SkeletonAnimation& runner = *Cover().characterSkeleton;
    ASSERT_TRUE(runner.valid()) << "the cover's runner rig did not load";
    const TrackEntryPtr run = runner.state()->GetCurrent(0);
    ASSERT_TRUE(run && run->animation);
    // Compares the track that is really playing with the name the cover reports, so a name without
    // a matching animation fails.
    EXPECT_EQ(run->animation->name, Cover().characterAnimation());
    EXPECT_TRUE(run->loop);
    // No frame has run since ActiveLoading, so the bar must still be at its starting value.
    EXPECT_FLOAT_EQ(Cover().fillProgressImage->fillAmount(), 0.0f);
}

TEST_F(SceneLoadManagerTest, AnUnloadCallsBackOnceItIsDone) {
    StartIn("HomeScene");
    int calls = 0;
    // This test never loads SplashScene, yet the unload must still finish and call back once.
    Loader().UnloadSceneWithName("SplashScene", [&] { ++calls; });
    EXPECT_TRUE(Loader().isUnloading);
    StepFor(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Loader().isUnloading);
    EXPECT_TRUE(log.ContainsText("Scene SplashScene is unloaded!!!"));
}

}  // namespace
}  // namespace tikkel
