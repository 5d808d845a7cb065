/*
 * Checks how a sequence places tweens, pauses and callbacks on one timeline and plays them as a
 * unit. Each test builds a sequence, steps whole frames at 60 to the second and looks at the
 * objects' transforms and at callback counts or a log. Looping, reversed play, killing and the
 * loss of a target are each covered, because in these the sequence must steer its children rather
 * than let them run alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace tikkel {
namespace {

using SequenceTiming = TweenFixture;

TEST_F(SequenceTiming, AppendJoinInsertIntervalAndCallbacksKeepTheirPlaces) {
    GameObject* o = CreateGameObject("o");
    Transform& t = o->transform();
    std::string log;
    Sequence s = tween::MakeSequence();
    s.Append(tween::LocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear))             // 0.0 – 0.5
        .Join(tween::ScaleX(t, 2.0f, 0.25f).SetEase(Ease::Linear))               // 0.0 – 0.25
        .AppendInterval(0.25f)                                                   // 0.5 – 0.75
        .AppendCallback([&] { log += "c"; })                                     // 0.75
        .Append(tween::LocalMoveY(t, 1.0f, 0.25f).SetEase(Ease::Linear))         // 0.75 – 1.0
        .Insert(0.1f, tween::LocalRotate(t, 90.0f, 0.1f).SetEase(Ease::Linear))  // 0.1 – 0.2
        .OnComplete([&] { log += "done"; });
    // Only the appended parts add up: 0.5 + 0.25 + 0.25. The joined and inserted tweens end inside
    // that span and don't lengthen it.
    EXPECT_DOUBLE_EQ(s.Duration(), 1.0);
    Frames(15);  // 0.25 s
    // At 0.25 s the move is halfway, while the joined scale has just ended and the inserted
    // rotation ended at 0.2 s; both must hold their final values.
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(t.localScale().x, 2.0f);
    EXPECT_EQ(t.localRotation(), 90.0f);
    Frames(15);  // 0.5 s
    EXPECT_EQ(t.localPosition().x, 1.0f);
    // The y move waits for the interval, so it must not have started yet.
    EXPECT_EQ(t.localPosition().y, 0.0f);
    // Frame 44 is just short of 0.75 s and frame 45 reaches it, which pins the callback to its
    // exact frame.
    Frames(14);
    EXPECT_EQ(log, "");
    Frames(1);  // 0.75 s
    EXPECT_EQ(log, "c");
    Frames(15);
    EXPECT_EQ(t.localPosition(), (Vector2{1.0f, 1.0f}));
    EXPECT_EQ(log, "cdone");
    // Stepping past the end must not fire either callback again.
    Frames(10);
    EXPECT_EQ(log, "cdone");
}

TEST_F(SequenceTiming, LoopingSequenceReplaysChildrenAndCallbacksEveryLoop) {
    GameObject* o = CreateGameObject("o");
    int calls = 0, completes = 0;
    Sequence s = tween::MakeSequence();
    s.Append(tween::LocalMoveX(o->transform(), 2.0f, 0.25f).SetEase(Ease::Linear));
    s.AppendCallback([&] { ++calls; });
    s.SetLoops(3, LoopType::Restart).OnComplete([&] { ++completes; });
    // One loop is 0.25 s, or 15 frames, so frame 20 is 5 frames into the second: x has restarted
    // from 0 and stands at 2 * 5 / 15.
    Frames(20);  // a third of the way into loop 2
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(o->transform().localPosition().x, 2.0f / 3.0f, 1e-3f);
    // Frame 45 ends the third loop. The inner callback has run once per loop, but OnComplete only
    // once for the whole sequence.
    Frames(25);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(o->transform().localPosition().x, 2.0f);
}

TEST_F(SequenceTiming, YoyoSequenceRunsItsChildrenBackwards) {
    GameObject* o = CreateGameObject("o");
    Sequence s = tween::MakeSequence();
    s.Append(tween::LocalMoveX(o->transform(), 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(tween::LocalMoveY(o->transform(), 1.0f, 0.5f).SetEase(Ease::Linear));
    s.SetLoops(2, LoopType::Yoyo);
    // One pass takes 60 frames. At frame 75 the timeline has run back from 1.0 s to 0.75 s, the
    // middle of the y move, while the x move before it is still complete.
    Frames(75);  // a quarter into the way back: y is on its way down, x still out
    EXPECT_NEAR(o->transform().localPosition().y, 0.5f, 1e-3f);
    EXPECT_EQ(o->transform().localPosition().x, 1.0f);
    // Frame 120 ends the way back, with both moves undone to their starting values.
    Frames(45);
    EXPECT_EQ(o->transform().localPosition(), Vector2::Zero());
}

TEST_F(SequenceTiming, KillingTheSequenceStopsItsChildrenAndKillByTargetFindsTheSequence) {
    GameObject* o = CreateGameObject("o");
    Sequence s = tween::MakeSequence();
    Tween child = tween::LocalMoveX(o->transform(), 1.0f, 1.0f);
    // Appending hands the child to the sequence. The target is set on the sequence itself so that
    // Kill, given the transform, finds it.
    s.Append(child).SetTarget(&o->transform());
    EXPECT_EQ(tween::Kill(o->transform()), 1);  // the sequence; its child no longer runs by itself
    const float x = o->transform().localPosition().x;
    // Half a second would visibly move x if the child had outlived its sequence.
    Frames(30);
    EXPECT_EQ(o->transform().localPosition().x, x);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTiming, ChildOnADestroyedObjectIsSkippedWhileTheRestPlays) {
    GameObject* doomed = CreateGameObject("doomed");
    GameObject* kept = CreateGameObject("kept");
    int completes = 0;
    Sequence s = tween::MakeSequence();
    s.Append(tween::LocalMoveX(doomed->transform(), 1.0f, 0.5f))
        .Join(tween::LocalMoveX(kept->transform(), 1.0f, 0.5f))
        .OnComplete([&] { ++completes; });
    // Both moves last 30 frames, so the object is destroyed in the middle of its own tween.
    Frames(5);
    Destroy(doomed);
    // Well past the end. The surviving move must arrive and OnComplete fire once; only end values
    // are checked, so the default ease doesn't matter.
    Frames(40);
    EXPECT_EQ(kept->transform().localPosition().x, 1.0f);
    EXPECT_EQ(completes, 1);
}

}  // namespace
}  // namespace tikkel
