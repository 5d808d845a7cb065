/*
 * Steps the engine headlessly and checks when each kind of routine wait resumes, and what ends a
 * routine early. A routine is started through a Host component, runs at once up to its first wait,
 * and from then on moves only while StepHeadless is called. The routines report back through
 * references to locals of the test, so those locals must stay alive for as long as the routine can
 * still run.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace tikkel {
namespace {

class Host : public Component {};

class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    // Members are built in declaration order, so engine already exists when this object is
    // created. Keep it below engine.
    Host* host = CreateGameObject("Host")->AddComponent<Host>();

    // Steps until `done` or the frame limit; returns the game time at which it happened, or -1.
    double StepUntil(const bool& done, int maxFrames = 600) {
        // `done` is a reference, so the loop sees the flag a routine sets during a step. If it is
        // already true, no step is taken.
        for (int i = 0; i < maxFrames && !done; ++i) engine.StepHeadless();
        return done ? Time::time() : -1.0;
    }
};

// The coroutine frame keeps its own copy of `seconds` but only a reference to `flag`, so the
// caller's bool must outlive the routine.
Routine SetAfter(double seconds, bool& flag) {
    co_await WaitForSeconds{seconds};
    flag = true;
}

TEST(RoutineWaitTest, GameSecondsResumeOnTheFirstFrameAtOrAfterTheWait) {
    struct Case {
        double wait;
        int expectedFrame;  // at 60 fps
    };
    // A frame lasts 1/60 s, about 0.0167 s. 1.5 s is therefore 90 frames, and 0.01 s ends within
    // the first. A wait of zero still costs one frame.
    for (const Case c : {Case{1.5, 90}, Case{0.01, 1}, Case{1.0 / 60.0, 1}, Case{0.0, 1}}) {
        Engine local;  // fresh clock per case
        auto* owner = CreateGameObject("Owner")->AddComponent<Host>();
        bool done = false;
        owner->StartRoutine(SetAfter(c.wait, done));
        EXPECT_FALSE(done) << "a routine runs only up to its first wait when started";
        int frames = 0;
        // The cap turns a wait that never ends into a failed frame count instead of a hanging
        // test.
        while (!done && frames < 1000) {
            local.StepHeadless();
            ++frames;
        }
        EXPECT_EQ(frames, c.expectedFrame) << "wait " << c.wait;
        // The small allowance absorbs rounding in the summed frame times.
        EXPECT_GE(Time::time() + 1e-9, c.wait);
    }
}

TEST_F(RoutineTest, GameTimeWaitsStopAtTimeScaleZeroRealTimeWaitsDoNot) {
    bool gameDone = false;
    bool realDone = false;
    host->StartRoutine(SetAfter(0.5, gameDone));
    // The flag is passed as a parameter and not captured. Captures live in the lambda object,
    // which is gone after this statement, while parameters are kept in the coroutine frame.
    host->StartRoutine([](bool& flag) -> Routine {
        co_await WaitForSecondsRealtime{0.5};
        flag = true;
    }(realDone));
    Time::SetTimeScale(0.0f);
    // 120 frames are 2 s of real time, well past the 0.5 s wait.
    for (int i = 0; i < 120; ++i) engine.StepHeadless();
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(gameDone) << "paused game time must not pass";
    Time::SetTimeScale(1.0f);
    // The paused frames added nothing to game time, so the wait still ends near 0.5. A timeout
    // returns -1 and fails here too.
    EXPECT_NEAR(StepUntil(gameDone), 0.5, 1.0 / 60.0);
}

TEST_F(RoutineTest, FrameEndOfFrameAndConditionWaits) {
    std::vector<std::string> trace;
    bool gate = false;
    host->StartRoutine([](std::vector<std::string>& t, bool& g) -> Routine {
        t.push_back("start");
        co_await NextFrame{};
        t.push_back("next frame");
        co_await EndOfFrame{};
        t.push_back("end of frame");
        co_await WaitUntil{[&g] { return g; }};
        t.push_back("gate open");
    }(trace, gate));
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
    engine.StepHeadless();
    EXPECT_EQ(trace.size(), 3u) << "next frame and end of frame both fall in the first frame";
    // The gate is still closed, so another frame adds nothing to the trace.
    engine.StepHeadless();
    EXPECT_EQ(trace.size(), 3u);
    gate = true;
    engine.StepHeadless();
    EXPECT_EQ(trace.back(), "gate open");
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, AwaitingAChildRunsItToTheEndFirst) {
    std::vector<int> order;
    struct Child {
        static Routine Run(std::vector<int>& o) {
            o.push_back(1);
            co_await WaitForSeconds{0.1};
            o.push_back(2);
        }
    };
    bool done = false;
    host->StartRoutine([](std::vector<int>& o, bool& d) -> Routine {
        co_await Child::Run(o);
        o.push_back(3);
        d = true;
    }(order, done));
    StepUntil(done);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
    for (const bool destroy : {false, true}) {
        Host* owner = CreateGameObject("Owner")->AddComponent<Host>();
        int ticks = 0;
        owner->StartRoutine([](int& t) -> Routine {
            while (true) {
                ++t;
                co_await NextFrame{};
            }
        }(ticks));
        engine.StepHeadless();
        if (destroy)
            Destroy(&owner->gameObject());
        else
            owner->gameObject().SetActive(false);
        engine.StepHeadless();
        // Read one step after the change, so the test does not depend on whether the stop takes
        // effect at once or during the next frame.
        const int stoppedAt = ticks;
        // Activating the object again must not revive the routine that was stopped.
        if (!destroy) owner->gameObject().SetActive(true);
        for (int i = 0; i < 5; ++i) engine.StepHeadless();
        EXPECT_EQ(ticks, stoppedAt) << (destroy ? "destroyed" : "deactivated");
    }
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
    bool resumedAfter = false;
    host->StartRoutine([](Host& h, bool& after) -> Routine {
        co_await NextFrame{};
        h.gameObject().SetActive(false);  // stops this very routine while it runs
        co_await NextFrame{};
        after = true;
    }(*host, resumedAfter));
    for (int i = 0; i < 5; ++i) engine.StepHeadless();
    EXPECT_FALSE(resumedAfter);
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppedByHandleAndNotStartedOnAnInactiveObject) {
    bool done = false;
    const RoutineHandle handle = host->StartRoutine(SetAfter(0.1, done));
    EXPECT_TRUE(engine.routines().IsRunning(handle));
    host->StopRoutine(handle);
    EXPECT_FALSE(engine.routines().IsRunning(handle));
    // 20 frames are about 0.33 s, so the 0.1 s wait would have ended had the routine not been
    // stopped.
    for (int i = 0; i < 20; ++i) engine.StepHeadless();
    EXPECT_FALSE(done);

    host->gameObject().SetActive(false);
    // On an inactive object the returned handle tests as false.
    EXPECT_FALSE(host->StartRoutine(SetAfter(0.1, done)));
}

}  // namespace
}  // namespace tikkel
