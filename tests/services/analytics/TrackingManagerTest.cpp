/*
 * Checks the tracking manager from the calls the game makes to the events its back-ends receive.
 * The fixture swaps both back-end lists for recorders, so general and limited events land in
 * separate vectors and a report that takes the wrong path shows up. Window events are fed in
 * through AppLifecycle to drive the focus and pause reports. The tests outside the fixture look at
 * the manager's own back-ends and at the names and numbers of events and identifiers.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/input/AppLifecycle.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/AnalyticID.h"
#include "services/analytics/TrackingManager.h"
#include "tests/services/analytics/RecordingAnalytic.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

using test::RecordingAnalytic;

class TrackingManagerTest : public ::testing::Test {
protected:
    // Adding the component already fills both lists, so they are cleared afterwards; otherwise the
    // manager's own back-ends would receive the events too.
    void SetUp() override {
        tracking = CreateGameObject("TrackingManager")->AddComponent<TrackingManager>();
        tracking->Analytics.clear();
        tracking->Analytics.push_back(std::make_unique<RecordingAnalytic>(events));
        tracking->LimitedAnalytics.clear();
        tracking->LimitedAnalytics.push_back(std::make_unique<RecordingAnalytic>(limited));
    }

    // Declared before the engine, so the data directory exists before anything starts and is
    // removed only after the engine is gone.
    test::ScopedDataDir dir;
    Engine engine;
    TrackingManager* tracking = nullptr;
    std::vector<RecordingAnalytic::Event> events;
    std::vector<RecordingAnalytic::Event> limited;
};

// Uses no fixture, because the fixture would replace the very back-ends that are checked here.
TEST(TrackingManager, StartsWithOneAnalyticsAndOneAttributionBackEnd) {
    test::ScopedDataDir dir;
    Engine engine;
    TrackingManager* made = CreateGameObject("TrackingManager")->AddComponent<TrackingManager>();
    EXPECT_TRUE(made->IsInited);
    EXPECT_EQ(made->Analytics.size(), 1u);
    EXPECT_EQ(made->LimitedAnalytics.size(), 1u);
    EXPECT_TRUE(made->Analytics[0]->InitSuccess()) << "the desktop SDK starts at once";
    // The token is a static value that is read only after the manager has been made.
    EXPECT_FALSE(AnalyticID::AttributionEventToken::first_open.empty())
        << "tokens come from the settings file";
    made->TrackAttributionEvent(AnalyticEvent::FirstOpen);
    // Reads the file straight after the call, so the event must have been written out by then.
    const auto attribution = dir.Read("attribution_events.jsonl");
    ASSERT_TRUE(attribution);
    EXPECT_NE(attribution->find(R"("name":"first_open")"), std::string::npos) << *attribution;
}

// The convenience reports, as the game's callers make them: names and text values exactly.
TEST_F(TrackingManagerTest, ReportsCarryTheirEventNameAndTextParameters) {
    using P = AnalyticParameters;
    struct Case {
        std::function<void(TrackingManager&)> call;
        std::string name;
        P parameters;
    };
    // Numbers travel as text, so 25 coins arrive as "25". Placements with a number build it into
    // their name: SelectModePopup(3) gives select_mode_popup_3 and DailyRewardDay(5) gives
    // daily_reward_day5. The three skin reports share one event name and differ in their first
    // key: get_skin, use_skin or preview_skin.
    const Case cases[] = {
        {[](TrackingManager& t) { t.TrackCoinEarn(25, AnalyticPlacement::Spin); }, "coin_earn",
         P{{"value", std::string("25")}, {"placement", std::string("spin")}}},
        {[](TrackingManager& t) { t.TrackCoinSpend(300, AnalyticPlacement::SkinShop); }, "coin_spend",
         P{{"value", std::string("300")}, {"placement", std::string("skin_shop")}}},
        {[](TrackingManager& t) { t.TrackDiamondEarn(5, AnalyticPlacement::RewardAds); }, "diamond_earn",
         P{{"value", std::string("5")}, {"placement", std::string("reward_ads")}}},
        {[](TrackingManager& t) { t.TrackDiamondSpend(40, AnalyticPlacement::SelectModePopup(3)); },
         "diamond_spend", P{{"value", std::string("40")}, {"placement", std::string("select_mode_popup_3")}}},
        {[](TrackingManager& t) {
             t.TrackSkinGet(12, AnalyticValue::SkinSpin, AnalyticPlacement::SkinPopup);
         },
         "skin_tracking",
         P{{"get_skin", std::string("12")},
           {"type", std::string("spin")},
           {"placement", std::string("skin_popup")}}},
        {[](TrackingManager& t) { t.TrackSkinUse(4, AnalyticPlacement::DailyRewardDay(5)); }, "skin_tracking",
         P{{"use_skin", std::string("4")}, {"placement", std::string("daily_reward_day5")}}},
        {[](TrackingManager& t) { t.TrackSkinPreview(0, AnalyticPlacement::SkinShop); }, "skin_tracking",
         P{{"preview_skin", std::string("0")}, {"placement", std::string("skin_shop")}}},
    };
    for (const Case& c : cases) {
        events.clear();
        c.call(*tracking);
        // Exactly one event per call, so a report that is sent twice fails as well.
        ASSERT_EQ(events.size(), 1u) << c.name;
        EXPECT_EQ(events[0].name, c.name);
        EXPECT_EQ(events[0].parameters, c.parameters) << c.name;
    }
    // This list is not cleared between the cases, so it covers all of them at once.
    EXPECT_TRUE(limited.empty());
}

// The window's own events drive the reports: leaving the window, minimising it and coming back, twice;
// a restore from maximised is no return from a pause.
TEST_F(TrackingManagerTest, FocusAndPauseReportsFollowTheWindowsEvents) {
    std::vector<bool> pauses;
    // The cast holds because SetUp put a recorder at the front of this list.
    static_cast<RecordingAnalytic&>(*tracking->Analytics[0]).pauses = &pauses;
    // Builds the event by hand and passes it straight to the handler, so the test needs neither a
    // real window nor the event queue.
    const auto windowEvent = [](SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        AppLifecycle::HandleEvent(event);
    };
    // No minimise came before this restore, so it may add neither a report nor a pause entry to
    // the lists checked below.
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    // The second round shows that coming back clears the paused state, so the next minimise is
    // reported again.
    for (int round = 0; round < 2; ++round) {
        windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        windowEvent(SDL_WINDOWEVENT_MINIMIZED);
        windowEvent(SDL_WINDOWEVENT_RESTORED);
        windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    }
    std::vector<std::string> names;
    for (const auto& e : events) names.push_back(e.name);
    // Four window events make three reports a round: app_back comes once, although the window is
    // both restored and focused again.
    EXPECT_EQ(names, (std::vector<std::string>{"app_ignore", "app_left", "app_back", "app_ignore", "app_left",
                                               "app_back"}));
    // Only minimising and coming back reach the back-ends as pauses, one true and one false per
    // round; losing the focus alone adds none.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true, false}));
}

TEST_F(TrackingManagerTest, LimitedEventsReachOnlyTheLimitedBackEnds) {
    // The same event is sent once down each path. One entry on each side shows that neither path
    // passes its events on to the other.
    tracking->TrackLimitedEvent(AnalyticEvent::RewardImpression);
    tracking->TrackEvent(AnalyticEvent::RewardImpression);
    ASSERT_EQ(limited.size(), 1u);
    EXPECT_EQ(limited[0].name, "Reward_Impression");
    ASSERT_EQ(events.size(), 1u);
}

TEST(AnalyticNames, NightEventsAndIdentifiersReadAsTheGameSendsThem) {
    // Mode numbers go into the names unchanged, starting from 0, and an F_ in front marks the
    // first-time variant. The last row casts 57, one above Button_selectMode6, to show that a
    // value without a name gives "?" instead of failing.
    const std::pair<std::string, std::string> cases[] = {
        {AnalyticEvent::FirstPlayMode(0), "F_Play_Mode_0"},
        {AnalyticEvent::WinMode(3), "Win_Mode_3"},
        {AnalyticEvent::FirstWinMode(9), "F_Win_Mode_9"},
        {AnalyticEvent::LoseMode(2), "Lose_Mode_2"},
        {AnalyticEvent::ReviveMode(1), "Revive_Mode_1"},
        {AnalyticEvent::FirstReviveMode(1), "F_Revive_Mode_1"},
        {AnalyticEvent::QuitMode(4), "Quit_Mode_4"},
        {AnalyticEvent::FirstQuitMode(4), "F_Quit_Mode_4"},
        {AnalyticEvent::AppOpenLoaded(AnalyticValue::AppOpenResume), "app_open_resume_loaded"},
        {AnalyticEvent::AppOpenLoadFailed(AnalyticValue::AppOpenAds), "app_open_ads_loadfailed"},
        {AnalyticEvent::AppOpenPlayDay(AnalyticValue::AppOpenAfterAds, 7), "app_open_after_ads_d7"},
        {std::string(AnalyticID::ToString(AnalyticID::ScreenID::UI_home)), "UI_home"},
        {std::string(AnalyticID::ToString(AnalyticID::ScreenID::Popup_win_mode_run)), "Popup_win_mode_run"},
        {std::string(AnalyticID::ToString(AnalyticID::ButtonID::Button_play)), "Button_play"},
        {std::string(AnalyticID::ToString(AnalyticID::ButtonID::Button_close)), "Button_close"},
        {std::string(AnalyticID::ToString(AnalyticID::ButtonID::Button_selectMode6)), "Button_selectMode6"},
        {std::string(AnalyticID::ToString(static_cast<AnalyticID::ButtonID>(57))), "?"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
    // Pins the numbers as well as the names, so a change to the list that shifts these two values
    // is noticed.
    EXPECT_EQ(static_cast<int>(AnalyticID::ButtonID::Button_close), 19);
    EXPECT_EQ(static_cast<int>(AnalyticID::ButtonID::Button_selectMode6), 56);
}

}  // namespace
}  // namespace tikkel
