/*
 * Runs the skeletal components on real game objects in a headless engine. The fixture puts a
 * SkeletonAnimation and a SkeletonRenderer on one object; tests change the skeleton, take the
 * renderer's current pose and check the quads built from it. Further tests step the engine to see
 * afterimages come and go, and to check that a trigger set in Update reaches the skeleton by
 * LateUpdate. The last one covers a component whose rig could not be loaded.
 */
#include <gtest/gtest.h>

#include "engine/animation/AfterimageTrail.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateListener.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "tests/engine/animation/RigFixture.h"

namespace tikkel {
namespace {

// Holds the engine and one object at (5, 0) that wears the "cap" skin, which replaces both the
// body and the hat image.
class SkeletonRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* o = engine.CreateGameObject("Tikkel");
        o->transform().SetPosition({5.0f, 0.0f});
        animation = o->AddComponent<SkeletonAnimation>();
        animation->SetSkeletonData(test::SmallRig(), "cap");
        renderer = o->AddComponent<SkeletonRenderer>();
    }
    Engine engine;
    SkeletonAnimation* animation = nullptr;
    SkeletonRenderer* renderer = nullptr;
};

TEST_F(SkeletonRendererTest, QuadsFollowDrawOrderBonesTintAndMirroring) {
    // The pose is taken again after each change below, since the quads are built from the pose
    // that is passed in.
    auto quads = renderer->BuildQuads(renderer->CurrentPose());
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].image, "art/body_cap.svg");
    EXPECT_EQ(quads[1].image, "art/cap.svg");
    // A unit image centred on the root bone, at the object's position; its top-left corner first.
    EXPECT_NEAR(quads[0].corners[0].x, 4.5f, 1e-5f);
    EXPECT_NEAR(quads[0].corners[0].y, 0.5f, 1e-5f);

    animation->skeleton()->scaleX = -1.0f;
    // The skeleton's colour and the renderer's are multiplied channel by channel: (1, 0.5, 1, 0.5)
    // times (0.5, 1, 1, 1) gives the (0.5, 0.5, 1, 0.5) expected below.
    animation->skeleton()->color = Color(1, 0.5f, 1, 0.5f);
    renderer->SetColor(Color(0.5f, 1, 1, 1));
    quads = renderer->BuildQuads(renderer->CurrentPose());
    const auto& hat = quads[1].corners;
    // The mean of the four corners is the image's centre, which the arm's 10 degree rotation
    // doesn't move. Mirroring puts the arm at 5 − 1 = 4.
    EXPECT_NEAR((hat[0].x + hat[1].x + hat[2].x + hat[3].x) / 4.0f, 5.0f - 1.0f,
                1e-4f);             // the arm sits at −1
    EXPECT_GT(hat[0].x, hat[1].x);  // mirrored: the image's left edge is on the right
    EXPECT_EQ(quads[0].color, Color(0.5f, 0.5f, 1, 0.5f));

    // The hat hangs from the arm, so hiding that bone leaves the body as the one quad.
    animation->skeleton()->FindBone("arm")->visible = false;
    EXPECT_EQ(renderer->BuildQuads(renderer->CurrentPose()).size(), 1u);
    // A skeleton with zero alpha gives no quads at all, not transparent ones.
    animation->skeleton()->color.a = 0.0f;
    EXPECT_TRUE(renderer->BuildQuads(renderer->CurrentPose()).empty());
}

TEST_F(SkeletonRendererTest, MixingSkinsSkipsMissingNamesAndResetsTheSlots) {
    // Emptied first, so that the hat seen below proves that mixing skins also resets the slots.
    animation->skeleton()->SetAttachment("hat", "");
    // One known name is enough for success. "red" has no hat of its own, so the hat image comes
    // from the default skin and not from the earlier "cap".
    EXPECT_TRUE(animation->MixSkins({"red", "no such skin"}));
    EXPECT_EQ(animation->skeleton()->skin()->name(), "mix");
    auto quads = renderer->BuildQuads(renderer->CurrentPose());
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].image, "art/body_red.svg");
    EXPECT_EQ(quads[1].image, "art/hat.svg");
    EXPECT_FALSE(animation->MixSkins({"no such skin"}));
    EXPECT_FLOAT_EQ(animation->GetDuration("walk"), 1.0f);
    // An unknown animation has a duration of 0 rather than being an error.
    EXPECT_FLOAT_EQ(animation->GetDuration("fly"), 0.0f);
}

TEST_F(SkeletonRendererTest, AfterimagesAreTakenAtTheIntervalAndFadeOut) {
    auto* trail = renderer->gameObject().AddComponent<AfterimageTrail>();
    trail->interval = 0.05f;
    trail->lifetime = 0.2f;
    renderer->sortingOrder = 4;
    for (int i = 0; i < 30; ++i) engine.StepHeadless();
    // One copy every third frame at 60 fps, each kept for 0.2 s.
    EXPECT_GE(trail->copyCount(), 3u);
    EXPECT_LE(trail->copyCount(), 5u);
    // The trail places itself one below the renderer's order of 4, so the copies lie behind the
    // character.
    EXPECT_EQ(trail->sortingOrder, 3);
    // Turning the trail off drops the copies at once instead of letting them fade, and the ten
    // frames that follow must not bring new ones.
    trail->SetEmitting(false);
    EXPECT_EQ(trail->copyCount(), 0u);
    for (int i = 0; i < 10; ++i) engine.StepHeadless();
    EXPECT_EQ(trail->copyCount(), 0u);
}

// A character as the night match builds one: it sets a trigger in Update, its animator's state plays
// a skeletal animation, and by LateUpdate of the same frame the skeleton shows it.
class BlinkingCharacter : public Component, public AnimatorStateListener {
public:
    // Switched on by the test between two frames. While it is on, the trigger is set again in each
    // Update.
    bool setTrigger = false;
    Color hatInLateUpdate;
    void Update() override {
        if (setTrigger) GetComponent<Animator>()->SetTrigger("Blink");
    }
    // Entering Idle is ignored, so the skeleton keeps its setup colours until the Blink state is
    // entered.
    void OnAnimatorStateEnter(const AnimatorState& state) override {
        if (state.name == "Blink") GetComponent<SkeletonAnimation>()->state()->SetAnimation(0, "blink", true);
    }
    void LateUpdate() override {
        hatInLateUpdate = GetComponent<SkeletonAnimation>()->skeleton()->FindSlot("hat")->color;
    }
};

TEST_F(SkeletonRendererTest, ATriggerSetInUpdateShowsItsAnimationInTheSameFrame) {
    auto controller = std::make_shared<AnimatorController>();
    const int idle = controller->AddState("Idle");
    controller->AddTriggerTransition(idle, controller->AddState("Blink"), "Blink");
    auto* character = renderer->gameObject().AddComponent<BlinkingCharacter>();
    renderer->gameObject().AddComponent<Animator>()->SetController(controller);
    // A frame without the trigger gives the baseline: the hat has its white setup colour.
    engine.StepHeadless();
    EXPECT_EQ(character->hatInLateUpdate, Color::White());
    character->setTrigger = true;
    engine.StepHeadless();
    EXPECT_FLOAT_EQ(character->hatInLateUpdate.g, 0.0f);  // the blink's red, keyed at its start
}

// With no rig loaded, the component must still answer queries and get through an engine step.
TEST(SkeletonAnimation, AMissingRigFileLeavesNoSkeleton) {
    Engine engine;
    auto* animation = engine.CreateGameObject("Nobody")->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(animation->LoadSkeletonData("rigs/missing.json"));
    EXPECT_FALSE(animation->valid());
    EXPECT_FALSE(animation->HasAnimation("idle"));
    engine.StepHeadless();  // nothing to step, nothing to draw
}

}  // namespace
}  // namespace tikkel
