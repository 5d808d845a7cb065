/*
 * Checks how a character's wishes become animations: through the animator's states, through direct
 * state events, and through the animation controller's own helpers. SetAnimation only asks for a
 * state from the current fields, and the change shows after frames are stepped, whereas
 * StartAnimEvent puts its entry on track 0 at once. An EntryLog on the same object records the
 * states entered, which shows detours that the final state would hide. The last test builds a bare
 * controller with its own engine, to cover calls made before a skeleton exists.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/animation/AnimatorStateListener.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "match/actors/CharacterControl.h"
#include "match/animation/CharacterAnimationController.h"
#include "tests/match/actors/CharacterFixture.h"

namespace tikkel {
namespace {

using testing::CharacterFixture;

// Hears every state the character's animator enters, beside the character itself.
class EntryLog : public Component, public AnimatorStateListener {
public:
    std::vector<int> entered;
    void OnAnimatorStateEnter(const AnimatorState& state) override { entered.push_back(state.eventValue); }
};

class CharacterAnimation : public CharacterFixture {
protected:
    void SetUp() override {
        character = Make<CharacterControl>("Tikkel", {0.0f, 0.0f});
        // The log has to sit on the character's own object to hear its animator. The entry into
        // idle is awaited and then cleared, so a test sees only the states it caused.
        log = character->gameObject().AddComponent<EntryLog>();
        Frames(2);
        ASSERT_EQ(character->stateAnim, STATE_ANIM_CHARACTER::IDLE);
        log->entered.clear();
    }
    CharacterControl* character = nullptr;
    EntryLog* log = nullptr;
};

TEST_F(CharacterAnimation, AnIdleWishInIdleLeavesNothingToPullTheNextRunBack) {
    character->SetAnimation();  // idle wanted, idle entered: a trigger left waiting would end the run
    character->isMove = true;
    character->SetAnimation();
    // Several frames, not one: a leftover idle trigger would first let the run start and then end
    // it, which shows only later.
    Frames(3);
    EXPECT_EQ(character->stateAnim, STATE_ANIM_CHARACTER::RUN);
    // The 1 is the event value the animator reports for the run state.
    EXPECT_EQ(log->entered, (std::vector<int>{1})) << "the run is entered and told once";
}

TEST_F(CharacterAnimation, TheLastWishOfAFrameWins) {
    character->isMove = true;
    // Both wishes are made before any frame is stepped, so the second has to cancel the first
    // while it is still waiting.
    character->SetAnimation();
    character->isMove = false;
    character->SetAnimation();
    Frames(3);
    EXPECT_EQ(character->stateAnim, STATE_ANIM_CHARACTER::IDLE);
    EXPECT_TRUE(log->entered.empty()) << "no detour through the run";
}

TEST_F(CharacterAnimation, EachStatePlaysItsAnimationLoopingAtItsSpeed) {
    const struct {
        STATE_ANIM_CHARACTER state;
        // A state may pick among several animations, so any name in the set is accepted.
        std::set<std::string> names;
        float speed;
        float boost;
    } cases[] = {
        {STATE_ANIM_CHARACTER::IDLE, {"idle_item"}, 1.0f, 0.0f},
        {STATE_ANIM_CHARACTER::IDLECARRY, {"idle_item"}, 1.0f, 0.0f},
        {STATE_ANIM_CHARACTER::RUN, {"run_tethrig", "run_tethrig2"}, 1.7f, 0.0f},
        {STATE_ANIM_CHARACTER::RUN, {"run_tethrig", "run_tethrig2"}, 2.2f, 0.5f},
        {STATE_ANIM_CHARACTER::RUNCARRY, {"run_item", "run_item2"}, 1.7f, 0.0f},
        {STATE_ANIM_CHARACTER::DEAD, {"fx"}, 1.0f, 0.0f},
        {STATE_ANIM_CHARACTER::WIN,
         {"dance_1", "dance_2", "dance_3", "dance_4", "dance_5", "dance_6"},
         1.0f,
         0.0f},
        {STATE_ANIM_CHARACTER::LOSE, {"lose"}, 1.0f, 0.0f},
        {STATE_ANIM_CHARACTER::CAUGHTIDLE, {"caught_idle"}, 1.0f, 0.0f},
        {STATE_ANIM_CHARACTER::CAUGHTRUN, {"caught_run"}, 1.0f, 0.0f},
        {STATE_ANIM_CHARACTER::STUNNED, {"stun"}, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        // Set for each case, so the boost of one does not leak into the next. It is added to the
        // run's base speed: 1.7 + 0.5 = 2.2.
        character->percentAnimSpeed = c.boost;
        character->StartAnimEvent(static_cast<int>(c.state));
        // Read without stepping a frame, because the event itself sets the track.
        const TrackEntryPtr entry = character->ske_animation->state()->GetCurrent(0);
        ASSERT_TRUE(entry) << static_cast<int>(c.state);
        EXPECT_TRUE(c.names.contains(entry->animation->name)) << entry->animation->name;
        EXPECT_TRUE(entry->loop);
        EXPECT_FLOAT_EQ(entry->timeScale, c.speed) << static_cast<int>(c.state);
        EXPECT_EQ(character->stateAnim, c.state);
    }
}

TEST_F(CharacterAnimation, TheHelperRestartsOnlyAfterAReset) {
    CharacterAnimationController& anim = *character->animationControl;
    anim.SetAnimation("walk", true);
    const TrackEntryPtr first = character->ske_animation->state()->GetCurrent(0);
    anim.SetAnimation("walk", true);
    // Comparing entries rather than names shows whether the animation was restarted: the same name
    // would also be found after a restart.
    EXPECT_EQ(character->ske_animation->state()->GetCurrent(0), first);
    anim.ResetAnimationState();
    anim.SetAnimation("walk", true);
    EXPECT_NE(character->ske_animation->state()->GetCurrent(0), first);

    const TrackEntryPtr before = character->ske_animation->state()->GetCurrent(0);
    anim.SetAnimation("no_such_move", true);
    EXPECT_EQ(character->ske_animation->state()->GetCurrent(0), before) << "a missing name changes nothing";
    // The recorded name and the track can therefore differ, so currentAnimationState alone does
    // not prove what is playing.
    EXPECT_EQ(anim.currentAnimationState, "no_such_move") << "but is recorded";
}

TEST_F(CharacterAnimation, AFadeEndsWithItsCallbackOnlyWhenItHadToMove) {
    CharacterAnimationController& anim = *character->animationControl;
    int done = 0;
    // Opacity starts at 1, so this target is already met and the callback is dropped, not called
    // at once. Code that must run either way cannot rely on it.
    anim.SetFadeOpacity(1.0f, 4.0f, [&] { ++done; });
    Frames(2);
    EXPECT_EQ(done, 0) << "already there: no fade, no callback";
    anim.SetFadeOpacity(0.0f, 4.0f, [&] { ++done; });
    Frames(2);
    EXPECT_GT(anim.Opacity(), 0.0f);
    // The fade is over within 122 frames, about two seconds, so 4.0f cannot be its length in
    // seconds. It must also end before the test does, as the callback refers to the local counter.
    Seconds(2.0);
    EXPECT_EQ(anim.Opacity(), 0.0f);
    EXPECT_EQ(done, 1);
}

// A controller on an object whose skeleton and renderer come later (a rig loaded after the object).
TEST(CharacterAnimationControllerParts, OrderAndWaitingCallsApplyOnceTheSkeletonIsThere) {
    Engine engine;
    GameObject* object = engine.CreateGameObject("Portrait");
    auto* control = object->AddComponent<CharacterAnimationController>();
    int ready = 0;
    // Without a skeleton the callback is kept, and the frame stepped below must not run it. The
    // sorting order waits in the same way, but only its last value is kept.
    control->WaitSkeleton([&] { ++ready; });
    control->SetOrderLayer(3);
    control->SetOrderLayer(5);  // replaces the one still waiting
    engine.StepHeadless();
    EXPECT_EQ(ready, 0);
    auto* skeleton = object->AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(skeleton->LoadSkeletonData("rigs/tikkel.json"));
    auto* drawn = object->AddComponent<SkeletonRenderer>();
    // The skeleton data is loaded and the renderer added before the controller is told, so the
    // next frame can run the callback and give the waiting order, 5, to the renderer.
    control->ChangeCharacterSkeleton(skeleton);
    engine.StepHeadless();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(drawn->sortingOrder, 5);
    control->WaitSkeleton([&] { ++ready; });
    EXPECT_EQ(ready, 2) << "with the skeleton there it runs at once";
    engine.StepHeadless();
    // One more frame shows that a callback run at once is not also queued for a second call.
    EXPECT_EQ(ready, 2);

    EXPECT_TRUE(control->IsSameSkeletonDataAsset(&skeleton->skeleton()->data()));
    EXPECT_FALSE(control->IsSameSkeletonDataAsset(nullptr));
    control->SetScaleSkeleton(-1.0f, 0.5f);
    EXPECT_EQ(control->GetScaleSkeleton(), (std::pair<float, float>{-1.0f, 0.5f}));
    control->SetMask(CharacterAnimationController::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(control->maskInteraction,
              CharacterAnimationController::SpriteMaskInteraction::VisibleInsideMask);
    // Comes last because it switches off the whole object, which the controller shares with the
    // skeleton.
    control->ActiveMainSkeleton(false);
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace tikkel
