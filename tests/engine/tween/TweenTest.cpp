/*
 * Checks tween timing, control and lifetime by stepping a headless engine a known number of
 * frames, so that at 60 frames a second the expected values can be worked out by hand. Most tests
 * start a tween on a local float or a transform, advance with Frames, then compare the value, the
 * callback counters and the handle's state. Most end values are compared exactly, while
 * interpolated points get a small tolerance. The last test builds its own engine, so that tweening
 * is first used from inside another system's hook.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace tikkel {
namespace {

using TweenTiming = TweenFixture;

TEST_F(TweenTiming, OneSecondTweenEndsExactlyOnTheSixtiethFrame) {
    float value = 0.0f;
    int completed = 0;
    tween::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    // Frame 59 is about 0.983 s, so the value is near 9.83 and must not have snapped to the end
    // yet.
    Frames(29);
    EXPECT_LT(value, 10.0f);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    // Extra frames show that completion does not fire again and that the finished tween has left
    // the active list.
    Frames(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenSystem::Get().activeCount(), 0u);
}

TEST_F(TweenTiming, DelayHoldsTheStartAndOnStartFiresOncePastIt) {
    GameObject* o = CreateGameObject("o");
    int starts = 0;
    Tween t = tween::LocalMoveX(o->transform(), 4.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] {
        ++starts;
    });
    o->transform().SetLocalPosition({1.0f, 0.0f});  // the start value is read when the delay ends
    Frames(29);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(o->transform().localPosition().x, 1.0f);
    // 45 frames are 0.75 s, so 0.25 s of the 0.5 s move has run: halfway from 1 to 4 is 2.5. A
    // start value of 0 would give 2 instead.
    Frames(16);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(o->transform().localPosition().x, 2.5f, 1e-3f);
    Frames(15);
    EXPECT_EQ(o->transform().localPosition().x, 4.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, LoopsEndWhereTheirTypeSays) {
    struct Case {
        int loops;
        LoopType type;
        float endValue;
        int steps;
    };
    // An even number of Yoyo passes ends back at the start and an odd number at the far end.
    // Incremental carries on from where the last pass ended, so three passes of 1 reach 3.
    const Case cases[] = {
        {3, LoopType::Restart, 1.0f, 3},
        {2, LoopType::Yoyo, 0.0f, 2},
        {3, LoopType::Yoyo, 1.0f, 3},
        {3, LoopType::Incremental, 3.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        float value = 0.0f;
        int steps = 0, completes = 0;
        Tween t = tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completes; });
        EXPECT_DOUBLE_EQ(t.Duration(), 0.5 * c.loops);
        // Stops one frame short of the end: frame 89 of 90 for three loops. The frame after it
        // must finish the last pass, which counts as a step as well as the completion.
        Frames(30 * c.loops - 1);
        EXPECT_EQ(completes, 0);
        Frames(1);
        EXPECT_EQ(value, c.endValue);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTiming, YoyoComesBackAlongTheSameCurve) {
    float value = 0.0f;
    tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        .SetEase(Ease::InQuad)
        .SetLoops(2, LoopType::Yoyo);
    Frames(15);
    // InQuad at a quarter gives 0.0625. Easing the way back afresh from the far end would give 1 -
    // 0.75² = 0.4375 at 1.75 s, so the comparison tells the two apart.
    const float goingOut = value;
    Frames(90);  // 1.75 s: a quarter of a second from home on the way back
    EXPECT_NEAR(value, goingOut, 1e-4f);
}

TEST_F(TweenTiming, EndlessLoopsNeverComplete) {
    float value = 0.0f;
    int completes = 0;
    Tween t = tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1f)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnComplete([&] { ++completes; });
    // 600 frames are 10 s, about a hundred passes of 0.1 s.
    Frames(600);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completes, 0);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, RealTimeTweensRunWhileTheGameIsPaused) {
    float game = 0.0f, real = 0.0f;
    tween::To([&] { return game; }, [&](float v) { game = v; }, 1.0f, 0.5f);
    tween::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 0.5f).SetUnscaled();
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_EQ(game, 0.0f);
    EXPECT_EQ(real, 1.0f);
    // At half speed 30 frames are only 0.25 s of game time, half the tween's length, so it takes
    // 60 to finish. No ease is set, hence bounds rather than an exact midpoint.
    Time::SetTimeScale(0.5f);
    Frames(30);
    EXPECT_GT(game, 0.0f);
    EXPECT_LT(game, 1.0f);
    Frames(30);
    EXPECT_EQ(game, 1.0f);
}

TEST_F(TweenTiming, SpeedBasedLengthFollowsFromTheDistance) {
    GameObject* o = CreateGameObject("o");
    o->transform().SetPosition({2.0f, 0.0f});
    int completes = 0;
    // With SetSpeedBased the last argument is units per second: 10 units at 5 a second take 2 s,
    // or 120 frames.
    tween::Move(o->transform(), {2.0f, 10.0f}, 5.0f).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] {
        ++completes;
    });
    Frames(60);
    EXPECT_NEAR(o->transform().position().y, 5.0f, 1e-3f);
    Frames(60);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(o->transform().position(), (Vector2{2.0f, 10.0f}));
}

TEST_F(TweenTiming, RelativeEndIsAnOffsetFromTheStart) {
    GameObject* o = CreateGameObject("o");
    o->transform().SetLocalRotation(30.0f);
    // Each pass lasts 6 frames and adds 240 degrees: 30 + 240 + 240 = 510, which also shows that
    // the angle is not wrapped at 360.
    tween::LocalRotate(o->transform(), 240.0f, 0.1f).SetRelative().SetLoops(2, LoopType::Incremental);
    Frames(12);
    EXPECT_NEAR(o->transform().localRotation(), 510.0f, 1e-3f);
}

using TweenControl = TweenFixture;

TEST_F(TweenControl, PauseRestartAndComplete) {
    float value = 0.0f;
    int completes = 0;
    Tween t = tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .OnComplete([&] { ++completes; });
    Frames(30);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Frames(30);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    t.Play();
    // Restart, Goto and Complete write the value at once, so each is checked without stepping a
    // frame.
    t.Restart();
    EXPECT_EQ(value, 0.0f);
    Frames(15);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    t.Goto(0.75f);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
    t.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    t.Restart();  // a finished tween is gone: harmless
    t.SetEase(Ease::InBack).Kill();
}

TEST_F(TweenControl, KillByTargetStopsOnlyThatTargetsTweens) {
    GameObject* a = CreateGameObject("a");
    GameObject* b = CreateGameObject("b");
    int aCompletes = 0;
    tween::LocalMoveX(a->transform(), 10.0f, 1.0f).OnComplete([&] { ++aCompletes; });
    tween::Scale(a->transform(), 2.0f, 1.0f);
    tween::LocalMoveX(b->transform(), 10.0f, 1.0f);
    Frames(10);
    EXPECT_TRUE(tween::IsTweening(a->transform()));
    // The count covers the move and the scale on this transform. Without the second argument,
    // killing leaves the value where it is and does not fire OnComplete.
    EXPECT_EQ(tween::Kill(a->transform()), 2);
    EXPECT_FALSE(tween::IsTweening(a->transform()));
    const Vector2 frozen = a->transform().localPosition();
    Frames(60);
    EXPECT_EQ(a->transform().localPosition(), frozen);
    EXPECT_EQ(aCompletes, 0);
    EXPECT_EQ(b->transform().localPosition().x, 10.0f);

    tween::LocalMoveX(a->transform(), -3.0f, 1.0f).OnComplete([&] { ++aCompletes; });
    Frames(1);
    // Passing true jumps to the end value and fires OnComplete, though only one of the 60 frames
    // has run.
    EXPECT_EQ(tween::Kill(a->transform(), true), 1);
    EXPECT_EQ(a->transform().localPosition().x, -3.0f);
    EXPECT_EQ(aCompletes, 1);
}

TEST_F(TweenControl, TweenOnADestroyedObjectStopsWithoutTouchingIt) {
    GameObject* o = CreateGameObject("o");
    int updates = 0, completes = 0;
    Tween t = tween::Move(o->transform(), {5.0f, 5.0f}, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++completes;
    });
    Frames(10);
    Destroy(o);
    Frames(1);  // the object goes at the end of this frame
    // Counted after the destroying frame, so the test does not depend on whether the tween still
    // updates during it.
    const int updatesWhenGone = updates;
    // Any touch of the freed transform after this would be caught by the address sanitizer.
    Frames(60);
    EXPECT_EQ(updates, updatesWhenGone);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, CallbacksMayStartAndKillOtherTweens) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    // Two seconds long, so it is still under way when the callback kills it at 0.5 s.
    Tween second = tween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 2.0f);
    Tween third;
    tween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5f).OnComplete([&] {
        second.Kill();
        third = tween::To([&] { return c; }, [&](float v) { c = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    });
    Frames(30);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(c, 0.0f);  // a tween made during the pass starts on the next frame
    const float bWhenKilled = b;
    Frames(15);
    EXPECT_EQ(b, bWhenKilled);
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    Frames(15);
    EXPECT_EQ(c, 1.0f);
}

TEST_F(TweenControl, ATweenMayKillItselfFromItsOwnUpdate) {
    float value = 0.0f;
    int updates = 0;
    // Declared first so that the callback can capture the handle by reference; the assignment
    // fills it before any frame runs.
    Tween t;
    t = tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).OnUpdate([&] {
        // The kill comes from inside the tween's own update, and the seven frames left must not
        // bring a fourth call.
        if (++updates == 3) t.Kill();
    });
    Frames(10);
    EXPECT_EQ(updates, 3);
}

// A tween made inside another system's hook brings the tween system into being mid-pass.
class TweenMaker : public EngineSystem {
public:
    explicit TweenMaker(float& value) : value_(value) {}
    void OnFrameStart() override {
        // The hook runs every frame, so made_ limits it to a single tween.
        if (!made_) tween::To([this] { return value_; }, [this](float v) { value_ = v; }, 1.0f, 0.5f);
        made_ = true;
    }

private:
    float& value_;
    bool made_ = false;
};

TEST(TweenSystemStart, MadeOnFirstUseInsideAnotherSystemsHook) {
    Engine engine;
    float value = 0.0f;
    engine.AddSystem(std::make_unique<TweenMaker>(value));
    // 30 frames are exactly the tween's 0.5 s, so it must already advance in the frame whose
    // OnFrameStart made it; starting a frame late would leave the value short of 1.
    for (int i = 0; i < 30; ++i) engine.StepHeadless();
    EXPECT_EQ(value, 1.0f);
}

}  // namespace
}  // namespace tikkel
