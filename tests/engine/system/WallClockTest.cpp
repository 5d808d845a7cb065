#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/system/WallClock.h"

namespace tikkel {
namespace {

using namespace std::chrono_literals;

class WallClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        WallClock::Release();
        Time::SetTimeScale(1.0f);
    }
    Engine engine;
};

// Fixed, the calendar starts where it was set and moves with real game time only, a paused game
// included; its fields are UTC whatever the machine's time zone.
TEST_F(WallClockTest, AFixedCalendarFollowsTheGamesRealTimeFromItsStart) {
    const auto start = std::chrono::system_clock::from_time_t(1798804800);  // 2027-01-01 12:00:00 UTC
    WallClock::Fix(start);
    EXPECT_EQ(WallClock::Now(), start);
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 120; ++i) engine.StepHeadless();
    const auto elapsed = WallClock::Now() - start;
    EXPECT_NEAR(std::chrono::duration<double>(elapsed).count(), 2.0, 1e-6);
    const std::tm fields = WallClock::Calendar();
    EXPECT_EQ(fields.tm_year, 127);
    EXPECT_EQ(fields.tm_yday, 0);
    EXPECT_EQ(fields.tm_hour, 12);
    EXPECT_EQ(fields.tm_sec, 2);

    WallClock::Release();
    EXPECT_LT(std::chrono::abs(WallClock::Now() - std::chrono::system_clock::now()), 5s);
}

}  // namespace
}  // namespace tikkel
