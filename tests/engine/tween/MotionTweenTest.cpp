/*
 * Checks tweens whose value doesn't simply run from start to end: shakes, punches, jumps, paths
 * and sprite colours. Each test starts a tween, steps the engine by whole frames at 60 to the
 * second and compares the object's state partway and at the end. Most set a linear ease, so
 * elapsed frames translate directly into progress, and final values are mostly compared exactly
 * because a tween must leave no residue.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tweens.h"

namespace tikkel {
namespace {

using MotionTweens = TweenFixture;

TEST_F(MotionTweens, ShakeStaysWithinItsStrengthFadesAndEndsWhereItBegan) {
    // Fixes the random sequence so the shake, and with it the peak comparison below, comes out the
    // same on each run.
    Random::Seed(7);
    GameObject* o = CreateGameObject("o");
    o->transform().SetLocalPosition({100.0f, 50.0f});
    tween::ShakePosition(o->transform(), 2.0f, {30.0f, 10.0f}, 10, 90.0f, true).SetEase(Ease::Linear);
    float firstQuarter = 0.0f, lastQuarter = 0.0f;
    // Stops at frame 119 of 120: the bounds apply while the shake runs, and the last step is taken
    // separately to check the exact return.
    for (int frame = 1; frame < 120; ++frame) {
        engine.StepHeadless();
        const Vector2 offset = o->transform().localPosition() - Vector2{100.0f, 50.0f};
        ASSERT_LE(std::fabs(offset.x), 30.0f + 1e-3f);
        ASSERT_LE(std::fabs(offset.y), 10.0f + 1e-3f);
        // Compares the peaks of frames 1 to 29 and 90 to 119. Peaks are used because a single
        // frame may happen to lie near the centre in either quarter.
        if (frame < 30) firstQuarter = std::max(firstQuarter, offset.Magnitude());
        if (frame >= 90) lastQuarter = std::max(lastQuarter, offset.Magnitude());
    }
    EXPECT_GT(firstQuarter, 2.0f * lastQuarter);
    engine.StepHeadless();
    EXPECT_EQ(o->transform().localPosition(), (Vector2{100.0f, 50.0f}));
}

TEST_F(MotionTweens, PunchSwingsOutAndSettlesBack) {
    GameObject* o = CreateGameObject("o");
    tween::PunchScale(o->transform(), {0.5f, 0.5f}, 1.0f, 4, 1.0f).SetEase(Ease::Linear);
    // Starting values lie outside the expected range on the far side, so the first frame replaces
    // both.
    float most = 0.0f, least = 2.0f;
    for (int i = 0; i < 59; ++i) {
        engine.StepHeadless();
        most = std::max(most, o->transform().localScale().x);
        least = std::min(least, o->transform().localScale().x);
    }
    // The rest scale is 1 and the punch 0.5, so 1.5 is the full swing; damping and frame sampling
    // keep the peak somewhat below it.
    EXPECT_GT(most, 1.3f);
    EXPECT_LT(least, 0.9f);  // springs past the rest point
    engine.StepHeadless();
    EXPECT_EQ(o->transform().localScale(), Vector2::One());
}

TEST_F(MotionTweens, JumpRisesByItsPowerAndLandsOnTheEnd) {
    GameObject* o = CreateGameObject("o");
    // Linear easing puts frame 30 of 60 at exactly half the way, where y is -400 + 500 = 100.
    tween::LocalJump(o->transform(), {0.0f, -800.0f}, 500.0f, 1, 1.0f).SetEase(Ease::Linear);
    Frames(30);  // top of the hop: halfway down the line, lifted by the power
    EXPECT_NEAR(o->transform().localPosition().y, -400.0f + 500.0f, 1e-2f);
    Frames(30);
    EXPECT_EQ(o->transform().localPosition(), (Vector2{0.0f, -800.0f}));
}

TEST_F(MotionTweens, PathPassesThroughItsPointsAtAnEvenSpeed) {
    GameObject* o = CreateGameObject("o");
    // Two straight legs of equal length: the corner is reached at half time.
    tween::Path(o->transform(), {{10.0f, 0.0f}, {20.0f, 0.0f}}, 1.0f, 20).SetEase(Ease::Linear);
    Frames(30);
    // x gets a looser tolerance than y: even speed along a curve is approximate, but all the
    // points have y = 0, so nothing should pull the object off that line.
    EXPECT_NEAR(o->transform().position().x, 10.0f, 0.2f);
    EXPECT_NEAR(o->transform().position().y, 0.0f, 1e-3f);
    Frames(30);
    EXPECT_EQ(o->transform().position(), (Vector2{20.0f, 0.0f}));
}

// World sprites take the same colour tweens as UI graphics: a tint leaves their alpha, a fade only it.
TEST_F(MotionTweens, SpritesTintAndFadeLikeGraphics) {
    SpriteRenderer* sprite = CreateGameObject("Key")->AddComponent<SpriteRenderer>();
    sprite->SetColor(Color(1, 1, 1, 0.8f));
    tween::Tint(*sprite, Color(1, 0, 0, 1), 1.0f).SetEase(Ease::Linear);
    // The delay equals the tint's duration, so the two tweens, which both write the sprite's
    // colour, take turns instead of overlapping.
    tween::Fade(*sprite, 0.0f, 0.5f).SetEase(Ease::Linear).SetDelay(1.0f);
    Frames(30);
    // Green runs from 1 to 0 over 60 frames, so it is at 0.5 after 30.
    EXPECT_NEAR(sprite->color().g, 0.5f, 0.02f);
    Frames(30);
    EXPECT_EQ(sprite->color(), Color(1, 0, 0, 1));
    Frames(30);
    EXPECT_EQ(sprite->color(), Color(1, 0, 0, 0));
}

TEST(CatmullRom, PassesThroughItsInnerPoints) {
    // The segment runs from p1 to p2; p0 and p3 only shape its tangents. At 0 the result is p1
    // exactly, while at 1 the terms are summed and may round, hence the small tolerance.
    const Vector2 p0{0, 0}, p1{1, 2}, p2{3, -1}, p3{4, 4};
    EXPECT_EQ(PathTween::CatmullRom(p0, p1, p2, p3, 0.0f), p1);
    const Vector2 end = PathTween::CatmullRom(p0, p1, p2, p3, 1.0f);
    EXPECT_NEAR(end.x, p2.x, 1e-5f);
    EXPECT_NEAR(end.y, p2.y, 1e-5f);
}

}  // namespace
}  // namespace tikkel
