/*
 * Dresses and animates skeletons through static helpers: named skins are combined into one,
 * animations play on tracks, the rig is swapped and the opacity set. Results are read back from
 * the component's skeleton and animation state, and animation time advances through explicit Step
 * calls.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/Skin.h"
#include "engine/core/Engine.h"
#include "framework/animation/MixSkinManager.h"

namespace tikkel {
namespace {

class MixSkinManagerTest : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so the tests use ske without
    // checking the rig again.
    void SetUp() override {
        ske = engine.CreateGameObject("Tikkel")->AddComponent<SkeletonAnimation>();
        ASSERT_TRUE(ske->LoadSkeletonData("rigs/tikkel.json"));
    }
    Engine engine;
    SkeletonAnimation* ske = nullptr;
};

TEST_F(MixSkinManagerTest, TheMixHoldsTheNamedSkinsAndMissingNamesAreSkipped) {
    const Skin* body = ske->skeleton()->data().FindSkin("Char/B3");
    const Skin* item = ske->skeleton()->data().FindSkin("Item/item1_2");
    ASSERT_TRUE(body && item);
    EXPECT_TRUE(MixSkinManager::SetSkinMixSkeleton(*ske, {"Char/B3", "no such skin", "Item/item1_2"}));
    ASSERT_NE(ske->skeleton()->skin(), nullptr);
    EXPECT_EQ(ske->skeleton()->skin()->name(), "Mix");
    // The expected count comes from joining the same two skins by hand, so it still holds when the
    // rig's attachments change.
    EXPECT_EQ(ske->skeleton()->skin()->attachmentCount(), [&] {
        Skin both;
        both.AddSkin(*body);
        both.AddSkin(*item);
        return both.attachmentCount();
    }());
    // The result is true when at least one name was found, as above, and false when none was.
    EXPECT_FALSE(MixSkinManager::SetSkinMixSkeleton(*ske, {"no such skin"}));
    EXPECT_EQ(ske->skeleton()->skin()->name(), "Mix") << "a mix of nothing leaves the look alone";
}

TEST_F(MixSkinManagerTest, AnimationsPlayOnlyWhenTheRigHasThemAndCallBackOnEveryLoop) {
    EXPECT_EQ(MixSkinManager::SetAnimation(*ske, "no such animation", true, 1.0f), nullptr);
    int loops = 0;
    ASSERT_NE(MixSkinManager::SetAnimation(*ske, "stun", true, 2.0f, [&](TrackEntry&) { ++loops; }), nullptr);
    EXPECT_TRUE(MixSkinManager::IsCurrentAnimation(*ske, "stun"));
    const float duration = MixSkinManager::GetDurationOfAnimation(*ske, "stun");
    ASSERT_GT(duration, 0.0f);
    // Twice as fast: two loops in one duration and a bit.
    ske->Step(duration * 1.05f);
    EXPECT_EQ(loops, 2);
    // Goes on track 1, beside stun on track 0, so ClearTrackAdd can remove it alone.
    MixSkinManager::AddAnimation(*ske, "idle_item", true, 1, 1.0f);
    ske->Step(0.01f);
    MixSkinManager::ClearTrackAdd(*ske);
    EXPECT_TRUE(MixSkinManager::IsCurrentAnimation(*ske, "stun")) << "track 0 stays";
    EXPECT_EQ(ske->state()->GetCurrent(1), nullptr);
    MixSkinManager::ClearAllTrack(*ske);
    EXPECT_EQ(ske->state()->GetCurrent(0), nullptr);
}

TEST_F(MixSkinManagerTest, ASwappedRigShowsItsMixAndIsRecognised) {
    auto* other = engine.CreateGameObject("Other")->AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(other->LoadSkeletonData("rigs/bubble.json"));
    const SkeletonData* bubble = &other->skeleton()->data();
    EXPECT_FALSE(MixSkinManager::IsSameSkeletonDataAsset(*ske, bubble));
    // The skin names are looked up in the new rig, and the result is again a skin called Mix.
    MixSkinManager::SetSkeletonDataAsset(*ske, other->skeleton()->dataPointer(), {"default"});
    EXPECT_TRUE(MixSkinManager::IsSameSkeletonDataAsset(*ske, bubble));
    EXPECT_EQ(ske->skeleton()->skin()->name(), "Mix");
    MixSkinManager::SetOpacity(*ske, 0.25f);
    EXPECT_FLOAT_EQ(ske->skeleton()->color.a, 0.25f);
}

}  // namespace
}  // namespace tikkel
