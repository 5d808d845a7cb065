#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/events/EventDispatcher.h"
#include "match/ui/GamePlayMenu.h"
#include "tests/match/MatchFixture.h"

namespace tikkel {
namespace {

class NightPauseTest : public test::MatchFixture {};

// A paused night stands still, its clock and every routine waiting on game time with it, and goes on
// from where it stood.
TEST_F(NightPauseTest, PauseStopsTheClockUntilTheNightContinues) {
    StartCountdown(ModeGameType::Night1);
    GamePlayMenu& hud = GamePlayMenu::Instance();
    hud.StartCountdown();  // the booster shop closed
    Advance(1.0);
    ASSERT_TRUE(hud.countdownRunning);

    const float before = hud.currentTimeCountdown;
    EventDispatcher::PostEvent(EventID::PauseGame, nullptr);
    Advance(3.0);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(hud.currentTimeCountdown, before) << "no second ticks while paused";

    EventDispatcher::PostEvent(EventID::ContinueGame, nullptr);
    Advance(2.05);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_LT(hud.currentTimeCountdown, before) << "the clock runs on";
    EXPECT_GE(hud.currentTimeCountdown, before - 3.0f) << "paused seconds were not spent";
}

}  // namespace
}  // namespace tikkel
