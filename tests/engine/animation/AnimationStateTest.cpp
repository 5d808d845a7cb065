/*
 * Drives an AnimationState with fixed time steps and checks the pose it applies to a Skeleton and
 * the callbacks it reports. Update moves time on and fires events and completions; Apply then
 * writes the pose, so a test reads bones after both. Expected numbers come from the small rig:
 * walk lasts one second, has footstep events at 0 and 0.5 and turns the arm from 10 to 100
 * degrees. The fixture's Journal collects the callbacks as text, which makes their order easy to
 * compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "tests/engine/animation/RigFixture.h"

namespace tikkel {
namespace {

// Everything the state reports, in order: "start walk", "event step 2 @0.5", "complete walk", "end walk".
struct Journal {
    std::vector<std::string> lines;
    // The handlers capture this, so the journal must stay where it is for as long as the state may
    // call them.
    void Attach(AnimationState& state) {
        state.onStart = [this](TrackEntry& e) { lines.push_back("start " + e.animation->name); };
        state.onComplete = [this](TrackEntry& e) { lines.push_back("complete " + e.animation->name); };
        state.onEnd = [this](TrackEntry& e) { lines.push_back("end " + e.animation->name); };
        state.onEvent = [this](TrackEntry&, const SkeletonEvent& ev) {
            lines.push_back("event " + ev.name() + " " + std::to_string(ev.intValue));
        };
    }
    // Hands over the lines and empties the list, so the next call returns just what was reported
    // since.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class AnimationStateTest : public ::testing::Test {
protected:
    void SetUp() override { journal.Attach(state); }
    std::shared_ptr<const SkeletonData> data = test::SmallRig();
    Skeleton skeleton{data};
    AnimationState state{data};
    Journal journal;
};

TEST_F(AnimationStateTest, EventsFireAtTheirTimesAcrossLoopWraps) {
    ASSERT_TRUE(state.SetAnimation(0, "walk", true));
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"start walk"}));
    // A step of no length still fires the event at time 0, and the next step must not fire it
    // again.
    state.Update(0.0f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"event step 1"}));  // keyed at zero
    state.Update(0.49f);
    EXPECT_TRUE(journal.Take().empty());
    // Reaches 0.51 and so passes the event at 0.5.
    state.Update(0.02f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"event step 2"}));
    state.Update(0.48f);  // 0.99
    EXPECT_TRUE(journal.Take().empty());
    state.Update(0.02f);  // wraps: the loop completes, then the next loop's first footstep
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"complete walk", "event step 1"}));
}

TEST_F(AnimationStateTest, ALargeStepFiresEveryPassedEventAndCompletionInOrder) {
    state.SetAnimation(0, "walk", true);
    journal.Take();
    // Covers two full loops and part of a third: completions at 1 and 2, events at 0, 0.5, 1, 1.5,
    // 2 and 2.5.
    state.Update(2.6f);
    EXPECT_EQ(journal.Take(),
              (std::vector<std::string>{"event step 1", "event step 2", "complete walk", "event step 1",
                                        "event step 2", "complete walk", "event step 1", "event step 2"}));
}

TEST_F(AnimationStateTest, AnEntryThatDoesNotLoopCompletesOnceAndHoldsItsLastPose) {
    auto entry = state.SetAnimation(0, "walk", false);
    int completions = 0;
    entry->onComplete = [&](TrackEntry&) { ++completions; };
    for (int i = 0; i < 30; ++i) state.Update(0.1f);
    EXPECT_EQ(completions, 1);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 100.0f);
    EXPECT_EQ(state.GetCurrent(0), entry);
}

TEST_F(AnimationStateTest, QueuedEntriesStartAfterThePreviousOnePlusTheirDelay) {
    state.SetAnimation(0, "walk", false);
    auto jump = state.AddAnimation(0, "jump", false, 0.25f);
    ASSERT_TRUE(jump);
    journal.Take();
    // Walk ends at 1 and the delay adds 0.25, so at 1.2 the jump is still waiting.
    state.Update(1.2f);
    EXPECT_EQ(state.GetCurrent(0)->animation->name, "walk");
    state.Update(0.1f);  // 1.3: the jump took over at 1.25 and has played 0.05 s
    EXPECT_EQ(state.GetCurrent(0), jump);
    EXPECT_NEAR(jump->trackTime, 0.05f, 1e-4f);
    const auto lines = journal.Take();
    EXPECT_EQ(lines.back(), "start jump");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "end walk"), lines.end());

    // On an empty track, a queued entry waits out its delay before it starts.
    auto late = state.AddAnimation(1, "blink", false, 0.3f);
    // 0.2 is short of the 0.3 delay; the next step reaches 0.4, and the 0.1 left over is played at
    // once.
    state.Update(0.2f);
    EXPECT_FALSE(late->started);
    state.Update(0.2f);
    EXPECT_TRUE(late->started);
    EXPECT_NEAR(late->trackTime, 0.1f, 1e-4f);
}

TEST_F(AnimationStateTest, HandlersMayReplaceTheAnimationThatCalledThem) {
    auto entry = state.SetAnimation(0, "jump", false);
    // Replaces the entry from inside its own callback, so the state has to cope with its track
    // changing in the middle of an update.
    entry->onComplete = [this](TrackEntry&) { state.SetAnimation(0, "walk", true); };
    state.Update(0.5f);
    EXPECT_EQ(state.GetCurrent(0)->animation->name, "walk");
    EXPECT_FALSE(state.SetAnimation(0, "fly", true));  // missing: nothing changes
    EXPECT_EQ(state.GetCurrent(0)->animation->name, "walk");
}

TEST_F(AnimationStateTest, ClearingATrackReturnsItsBonesAndSlotsToTheSetupPose) {
    state.SetAnimation(0, "walk", true);
    state.SetAnimation(1, "blink", false);
    state.Update(0.5f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 55.0f);
    EXPECT_EQ(skeleton.FindSlot("hat")->attachment->image, "art/bow.svg");
    EXPECT_FLOAT_EQ(skeleton.FindSlot("hat")->color.g, 0.0f);
    state.ClearTrack(1);
    // There is no Update in between: the arm stays at 55 because track 0 still holds walk at 0.5,
    // while the hat goes back to its setup image and colour.
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.FindSlot("hat")->attachment->image, "art/hat.svg");
    EXPECT_EQ(skeleton.FindSlot("hat")->color, Color::White());
    EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 55.0f);
    state.ClearTracks();
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 10.0f);
    EXPECT_EQ(journal.Take().back(), "end walk");
}

TEST_F(AnimationStateTest, TimeScalesMultiplyAndCurvesShapeTheMotion) {
    state.timeScale = 2.0f;
    auto walk = state.SetAnimation(0, "walk", true);
    walk->timeScale = 0.5f;
    // The scales cancel out, 2 times 0.5, so walk stands at 0.25 and has turned the arm by 90 *
    // 0.25 = 22.5 degrees.
    state.Update(0.25f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 10.0f + 22.5f, 1e-3f);
    state.timeScale = 1.0f;
    state.SetAnimation(0, "jump", false);
    state.Update(0.39f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.FindBone("root")->y, 0.0f);  // stepped: held until the next key
    state.Update(0.02f);                                  // past the end: held at the last key
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.FindBone("root")->y, 2.0f);
    state.SetAnimation(0, "ease", false);
    // Half of the way from 1 to 2 would be 1.5 if the motion were linear.
    state.Update(0.5f);
    state.Apply(skeleton);
    EXPECT_LT(skeleton.FindBone("arm")->scaleX, 1.5f);  // eased in: slower than linear at first
    state.Update(0.5f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("arm")->scaleX, 2.0f, 1e-3f);
}

TEST_F(AnimationStateTest, AMixBlendsFromThePreviousPose) {
    state.SetAnimation(0, "walk", true);
    state.Update(0.5f);  // arm at +45
    state.SetMix("walk", "jump", 0.2f);
    state.SetAnimation(0, "jump", false);
    state.Update(0.1f);  // halfway through the mix; walk has moved on to +54
    state.Apply(skeleton);
    // Halfway through the mix walk counts for half, and jump adds no rotation: 10 + 54 * 0.5 = 37.
    EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 10.0f + 54.0f * 0.5f, 1e-3f);
    // Brings the mix to 0.3, past its length of 0.2, so nothing of walk remains.
    state.Update(0.2f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 10.0f);
}

}  // namespace
}  // namespace tikkel
