/*
 * Checks when a ScreenAnalytics component reports and what it sends, using a recorder as the
 * tracking manager's only general back-end. The component is set up first, and an engine step then
 * starts it: a screen reports its appearance at that point, while a button hooks the events of its
 * own object and reports when they fire.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/analytics/ScreenAnalytics.h"
#include "services/analytics/TrackingManager.h"
#include "tests/services/analytics/RecordingAnalytic.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

using test::RecordingAnalytic;

class ScreenAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* tracking = CreateGameObject("TrackingManager")->AddComponent<TrackingManager>();
        // The manager brings its own back-ends when it is added, so they are removed before the
        // recorder goes in.
        tracking->Analytics.clear();
        tracking->Analytics.push_back(std::make_unique<RecordingAnalytic>(events));
    }

    test::ScopedDataDir dir;
    Engine engine;
    std::vector<RecordingAnalytic::Event> events;
};

TEST_F(ScreenAnalyticsTest, AScreenReportsItsAppearanceOnceItStarts) {
    auto* screen = CreateGameObject("WinPopup")->AddComponent<ScreenAnalytics>();
    // Set before the first step, because the report is made when the component starts and uses the
    // identifier it finds then.
    screen->screenID = AnalyticID::ScreenID::Popup_win;
    EXPECT_TRUE(events.empty());
    engine.StepHeadless();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "screen_follow");
    // The screen's name is the parameter's key, not its value.
    EXPECT_EQ(events[0].parameters, (AnalyticParameters{{"Popup_win", std::string("screen_appear")}}));
}

TEST_F(ScreenAnalyticsTest, AButtonModeReportsBothTheClickAndTheToggleOnItsObject) {
    GameObject* object = CreateGameObject("SoundSwitch");
    auto* button = object->AddComponent<Button>();
    auto* toggle = object->AddComponent<Toggle>();
    auto* tracker = object->AddComponent<ScreenAnalytics>();
    tracker->trackingType = ScreenAnalytics::TrackingType::Button;
    tracker->screenID = AnalyticID::ScreenID::Popup_settings;
    tracker->buttonID = AnalyticID::ButtonID::Button_sound;
    engine.StepHeadless();
    EXPECT_TRUE(events.empty()) << "a button reports no appearance";

    button->onClick.Invoke();
    // Switching off reports as well, and in the same form as a click, so the two reports cannot be
    // told apart.
    toggle->onValueChanged.Invoke(false);
    ASSERT_EQ(events.size(), 2u);
    for (const auto& event : events) {
        EXPECT_EQ(event.name, "screen_follow");
        EXPECT_EQ(event.parameters, (AnalyticParameters{{"Popup_settings", std::string("Button_sound")}}));
    }
}

}  // namespace
}  // namespace tikkel
