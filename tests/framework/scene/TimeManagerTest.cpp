/*
 * Checks how TimeManager turns pause and continue events, and direct calls for slow motion, into
 * changes of the game clock. The time scale, the physics step and the listener list are static and
 * outlive a test, so the fixture clears the listeners on both sides and a test that leaves the
 * step changed puts it back. Destroying the manager must undo its effect on the clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/events/EventDispatcher.h"
#include "framework/scene/TimeManager.h"

namespace tikkel {
namespace {

class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventDispatcher::ClearAllListener();
        manager = CreateGameObject("TimeManager")->AddComponent<TimeManager>();
        engine.StepHeadless();
    }
    void TearDown() override { EventDispatcher::ClearAllListener(); }

    Engine engine;
    TimeManager* manager = nullptr;
};

TEST_F(TimeManagerTest, PauseAndContinueEventsStopAndRestartTheGameClock) {
    EventDispatcher::PostEvent(EventID::PauseGame, nullptr);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EventDispatcher::PostEvent(EventID::ContinueGame, nullptr);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TimeManagerTest, StopsListeningWhenDestroyed) {
    Destroy(&manager->gameObject());
    // Destroy is only a request; the step carries it out, and the manager leaves the listener
    // lists then.
    engine.StepHeadless();
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::PauseGame), 0u);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::ContinueGame), 0u);
}

TEST_F(TimeManagerTest, SlowMotionSlowsThePhysicsStepAndNormalLeavesItSlow) {
    manager->Slomotion();
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
    manager->Slomotion(0.25f);
    // The step is worked out from the normal 0.02, not from the last slowed value: 0.02 * 0.25 is
    // 0.005, where 0.01 * 0.25 would give 0.0025.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.005f);
    manager->DoNormal();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.005f);
    // DoNormal restores the scale only, and the step would otherwise stay at 0.005 for the tests
    // that follow.
    Time::SetFixedDeltaTime(0.02f);
}

// A scene left paused or in slow motion does not hand its pause to the next scene.
TEST_F(TimeManagerTest, APauseOrASlowMotionEndsWithItsScene) {
    for (const bool pause : {true, false}) {
        pause ? EventDispatcher::PostEvent(EventID::PauseGame, nullptr) : manager->Slomotion();
        Destroy(&manager->gameObject());
        engine.StepHeadless();
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
        // The second round needs a live manager to call Slomotion on.
        manager = CreateGameObject("TimeManager")->AddComponent<TimeManager>();
        engine.StepHeadless();
    }
}

}  // namespace
}  // namespace tikkel
