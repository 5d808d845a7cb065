/*
 * Pins down what the event dispatcher promises while listeners come, go, fail or die, and how
 * event values map to names. Most tests register a Listener component for an event, post to it
 * with a number, and compare the numbers heard with the listener count and the captured log. The
 * dispatcher is used through static calls and its listeners are shared by the whole process, so
 * the fixture clears them before and after each test. A destroyed target needs an engine step
 * before its absence is checked.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/automation/StateDump.h"
#include "engine/core/Engine.h"
#include "framework/events/EventDispatcher.h"
#include "tests/support/LogCapture.h"

namespace tikkel {
namespace {

using test::LogCapture;

// A listener that records what it heard and can be told to fail or to act during the post.
class Listener : public Component {
public:
    // The posted numbers in call order. -1 stands for a post without a parameter and 100 for a
    // call to OnOther, values that the posts here do not use.
    std::vector<int> heard;
    bool fail = false;
    std::function<void()> during;
    Component* lastSender = nullptr;

    // Records first, then acts, then throws, so a failing call still shows up in heard. A
    // parameter that holds something other than an int makes any_cast throw, which the dispatcher
    // would see as a failing listener as well.
    void OnEvent(Component* sender, const std::any& param) {
        lastSender = sender;
        heard.push_back(param.has_value() ? std::any_cast<int>(param) : -1);
        if (during) during();
        if (fail) throw std::runtime_error("boom");
    }
    void OnOther(Component*, const std::any&) { heard.push_back(100); }
};

class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { EventDispatcher::ClearAllListener(); }
    // Runs before the engine member is destroyed, so no callback to one of its components stays
    // registered after the component is gone.
    void TearDown() override { EventDispatcher::ClearAllListener(); }

    Listener* Make(const char* name) { return CreateGameObject(name)->AddComponent<Listener>(); }

    Engine engine;
    LogCapture log;
};

TEST_F(EventDispatcherTest, FailingListenerIsLoggedAndUnregisteredWhileTheOthersStillRun) {
    Listener* first = Make("first");
    Listener* failing = Make("failing");
    Listener* last = Make("last");
    failing->fail = true;
    // The failing listener sits in the middle, which shows that its exception does not keep the
    // one after it from being called.
    for (Listener* l : {first, failing, last})
        EventDispatcher::RegisterListener(EventID::Victory, {l, &Listener::OnEvent});

    EventDispatcher::PostEvent(EventID::Victory, nullptr, 7);
    EXPECT_EQ(first->heard, std::vector<int>{7});
    EXPECT_EQ(failing->heard, std::vector<int>{7});
    EXPECT_EQ(last->heard, std::vector<int>{7});
    // The warning carries both the event's name and the exception's text.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Error when PostEvent : Victory, message : boom"));
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::Victory), 2u);

    // The second post reaches the two that are left; the failed one still has just its 7.
    EventDispatcher::PostEvent(EventID::Victory, nullptr, 8);
    EXPECT_EQ(failing->heard, std::vector<int>{7});
    EXPECT_EQ(last->heard, (std::vector<int>{7, 8}));
}

TEST_F(EventDispatcherTest, TheOnlyListenerFailingRemovesTheEvent) {
    Listener* failing = Make("failing");
    failing->fail = true;
    EventDispatcher::RegisterListener(EventID::Lose, {failing, &Listener::OnEvent});
    EventDispatcher::PostEvent(EventID::Lose, nullptr);
    // Losing its last listener leaves the event as if nobody had registered, so the next post logs
    // a warning instead of staying silent.
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::Lose), 0u);
    EventDispatcher::PostEvent(EventID::Lose, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "PostEvent, event : Lose, no listener for this event"));
}

TEST_F(EventDispatcherTest, SameCallbackTwiceRunsTwiceAndOneRemoveTakesOnlyOne) {
    Listener* l = Make("l");
    const EventCallback callback{l, &Listener::OnEvent};
    EventDispatcher::RegisterListener(EventID::UpdateData, callback);
    // Registering does not merge duplicates: each registration is a call of its own, and the first
    // post is heard twice.
    EventDispatcher::RegisterListener(EventID::UpdateData, callback);
    EventDispatcher::PostEvent(EventID::UpdateData, nullptr, 1);
    EXPECT_EQ(l->heard, (std::vector<int>{1, 1}));

    // Takes out one of the two equal entries, so the post of 2 is heard once more, not twice and
    // not never.
    EventDispatcher::RemoveListener(EventID::UpdateData, callback);
    EventDispatcher::PostEvent(EventID::UpdateData, nullptr, 2);
    EXPECT_EQ(l->heard, (std::vector<int>{1, 1, 2}));
}

TEST_F(EventDispatcherTest, CallbacksAreEqualOnlyWithTheSameTargetAndMethod) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    // Two callbacks built separately are equal, which is what lets a caller remove a listener with
    // a fresh callback instead of keeping the one it registered.
    EXPECT_EQ(EventCallback(a, &Listener::OnEvent), EventCallback(a, &Listener::OnEvent));
    EXPECT_FALSE(EventCallback(a, &Listener::OnEvent) == EventCallback(b, &Listener::OnEvent));
    EXPECT_FALSE(EventCallback(a, &Listener::OnEvent) == EventCallback(a, &Listener::OnOther));

    EventDispatcher::RegisterListener(EventID::SkinClick, {a, &Listener::OnEvent});
    EventDispatcher::RegisterListener(EventID::SkinClick, {b, &Listener::OnEvent});
    // Has to find b's entry by its target; matching on the method alone would hit a, which was
    // registered first.
    EventDispatcher::RemoveListener(EventID::SkinClick, {b, &Listener::OnEvent});
    EventDispatcher::RemoveListener(EventID::SkinClick, {a, &Listener::OnOther});  // not there: silent
    EventDispatcher::PostEvent(EventID::SkinClick, nullptr, 3);
    EXPECT_EQ(a->heard, std::vector<int>{3});
    EXPECT_TRUE(b->heard.empty());
    // The event still has a's entry, so a callback that is not found passes without a message. The
    // warning is for an event with no listeners at all.
    EXPECT_TRUE(log.messages.empty());
}

TEST_F(EventDispatcherTest, ListenersAddedDuringAPostWaitForTheNextOne) {
    Listener* a = Make("a");
    Listener* late = Make("late");
    // Runs inside a's callback, so the registration happens while the dispatcher is in the middle
    // of the post.
    a->during = [&] {
        EventDispatcher::RegisterListener(EventID::MissionCompleled, {late, &Listener::OnEvent});
    };
    EventDispatcher::RegisterListener(EventID::MissionCompleled, {a, &Listener::OnEvent});
    EventDispatcher::PostEvent(EventID::MissionCompleled, nullptr, 5);
    EXPECT_TRUE(late->heard.empty());
    // Otherwise the second post would register late once more.
    a->during = nullptr;
    EventDispatcher::PostEvent(EventID::MissionCompleled, nullptr, 6);
    EXPECT_EQ(late->heard, std::vector<int>{6});
}

TEST_F(EventDispatcherTest, ClearingEverythingDuringAPostFinishesThatPostSafely) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    // a comes first and empties the dispatcher before b has had its turn. b must still hear the
    // running post, so the post cannot depend on the live list staying intact.
    a->during = [] { EventDispatcher::ClearAllListener(); };
    EventDispatcher::RegisterListener(EventID::PauseGame, {a, &Listener::OnEvent});
    EventDispatcher::RegisterListener(EventID::PauseGame, {b, &Listener::OnEvent});
    EventDispatcher::PostEvent(EventID::PauseGame, nullptr, 1);
    EXPECT_EQ(b->heard, std::vector<int>{1});
    // The clearing did take effect: finishing the post does not bring the old listeners back.
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::PauseGame), 0u);
}

TEST_F(EventDispatcherTest, RemovingAnUnknownEventWarns) {
    // The form without a callback drops an event as a whole, the one below a single listener. Both
    // warn when the event has nothing registered.
    EventDispatcher::RemoveListener(EventID::BuyRemoveAds);
    Listener* l = Make("l");
    EventDispatcher::RemoveListener(EventID::SkillDummy, {l, &Listener::OnEvent});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "RemoveListener, event : BuyRemoveAds, no listener found"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "RemoveListener, event : SkillDummy, no listener found"));
}

TEST_F(EventDispatcherTest, DestroyedTargetsAreNeverCalled) {
    Listener* gone = Make("gone");
    Listener* stays = Make("stays");
    EventDispatcher::RegisterListener(EventID::Victory, {gone, &Listener::OnEvent});
    EventDispatcher::RegisterListener(EventID::Victory, {stays, &Listener::OnEvent});
    // The same target also listens to an event that is not posted below, so that dead entry
    // remains for the sweep.
    EventDispatcher::RegisterListener(EventID::Lose, {gone, &Listener::OnEvent});
    Destroy(&gone->gameObject());
    engine.StepHeadless();

    // A post drops the dead listener like a failing one; RemoveRedundancies sweeps the rest.
    EventDispatcher::PostEvent(EventID::Victory, nullptr, 1);
    // The dead listener comes first and still does not block the living one.
    EXPECT_EQ(stays->heard, std::vector<int>{1});
    EXPECT_TRUE(log.ContainsText("Error when PostEvent : Victory"));
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::Victory), 1u);
    EventDispatcher::RemoveRedundancies();
    // The sweep takes out the dead entry under Lose and leaves the living one under Victory alone.
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::Lose), 0u);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::Victory), 1u);
}

TEST_F(EventDispatcherTest, ComponentSideFormsPostWithTheComponentAsSender) {
    Listener* poster = Make("poster");
    Listener* hearer = Make("hearer");
    // The component passed first is the caller; the callback may belong to another object, as it
    // does here.
    RegisterListener(poster, EventID::ColliderWin, {hearer, &Listener::OnEvent});
    // Posted without a value, which the hearer records as -1.
    PostEvent(poster, EventID::ColliderWin);
    PostEvent(poster, EventID::ColliderWin, 4);
    EXPECT_EQ(hearer->lastSender, poster);
    EXPECT_EQ(hearer->heard, (std::vector<int>{-1, 4}));
    // Removes the event's listeners altogether, even though the callback's target is the hearer
    // and not the poster.
    RemoveListener(poster, EventID::ColliderWin);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::ColliderWin), 0u);
}

TEST_F(EventDispatcherTest, TheDumpListsTheLastHundredEventNames) {
    // Adds the "events" section that the dump is read for below.
    EventDispatcher::RegisterDumpSection();
    EventDispatcher::PostEvent(EventID::StartGame, nullptr);
    // With the posts before and after, that makes 1 + 99 + 1 = 101 events, one more than is kept,
    // so just the oldest drops out. None of them has a listener; they are listed all the same.
    for (int i = 0; i < 99; ++i) EventDispatcher::PostEvent(EventID::UpdateData, nullptr);
    EventDispatcher::PostEvent(EventID::SkillDummy, nullptr);

    const auto events = nlohmann::json::parse(StateDump::ToJson())["events"];
    ASSERT_EQ(events.size(), EventDispatcher::kRecentEventCount);
    EXPECT_EQ(events.front(), "UpdateData");  // StartGame fell off the front
    EXPECT_EQ(events.back(), "SkillDummy");
}

// Every member, by value and by name, both ways: the names are what dumps and scripts read.
TEST(EventIDTest, EveryValueAndNameLeadToEachOther) {
    // In order of value, because the loop uses an event's value as the index. A new event needs
    // its row at the matching place.
    const std::pair<EventID, const char*> members[] = {
        {EventID::StartGame, "StartGame"},
        {EventID::PauseGame, "PauseGame"},
        {EventID::ContinueGame, "ContinueGame"},
        {EventID::ChangeSkin, "ChangeSkin"},
        {EventID::Victory, "Victory"},
        {EventID::Lose, "Lose"},
        {EventID::PlayerDead, "PlayerDead"},
        {EventID::PlayerRevive, "PlayerRevive"},
        {EventID::StartTimeCountdown, "StartTimeCountdown"},
        {EventID::EndTimeCountdown, "EndTimeCountdown"},
        {EventID::UpdateData, "UpdateData"},
        {EventID::UpdateSkin, "UpdateSkin"},
        {EventID::WatchAd, "WatchAd"},
        {EventID::BannerShowing, "BannerShowing"},
        {EventID::BuyRemoveAds, "BuyRemoveAds"},
        {EventID::BuySpecial, "BuySpecial"},
        {EventID::SetMusic, "SetMusic"},
        {EventID::SetSound, "SetSound"},
        {EventID::SetVibrate, "SetVibrate"},
        {EventID::ActiveMagnet, "ActiveMagnet"},
        {EventID::DeactiveMagnet, "DeactiveMagnet"},
        {EventID::CheckMagnet, "CheckMagnet"},
        {EventID::StopCheckMagnet, "StopCheckMagnet"},
        {EventID::PauseCharacter, "PauseCharacter"},
        {EventID::ContinuesCharacter, "ContinuesCharacter"},
        {EventID::ReviveBoat, "ReviveBoat"},
        {EventID::UpdateShopSkin, "UpdateShopSkin"},
        {EventID::CheckSidePully, "CheckSidePully"},
        {EventID::CheckStateAtkButton, "CheckStateAtkButton"},
        {EventID::BuySpecialOffer, "BuySpecialOffer"},
        {EventID::SetupMenu, "SetupMenu"},
        {EventID::BuySub, "BuySub"},
        {EventID::UpdateSkill, "UpdateSkill"},
        {EventID::PrivateCollectObject, "PrivateCollectObject"},
        {EventID::SkinClick, "SkinClick"},
        {EventID::UpdatePlayerInfo, "UpdatePlayerInfo"},
        {EventID::LoseNoRevive, "LoseNoRevive"},
        {EventID::MoreTime, "MoreTime"},
        {EventID::BoughtBlackFriday, "BoughtBlackFriday"},
        {EventID::UpdateDiamondInProgress, "UpdateDiamondInProgress"},
        {EventID::MissionCompleled, "MissionCompleled"},
        {EventID::SetupItemIngame, "SetupItemIngame"},
        {EventID::DoneTutMiniTask, "DoneTutMiniTask"},
        {EventID::ColliderWin, "ColliderWin"},
        {EventID::SkillDummy, "SkillDummy"},
    };
    // A fatal check, since a table shorter than the count would make the loop read past its end.
    ASSERT_EQ(std::size(members), static_cast<size_t>(kEventIDCount));
    for (int32_t value = 0; value < kEventIDCount; ++value) {
        const auto [member, name] = members[value];
        EXPECT_EQ(static_cast<int32_t>(member), value) << name;
        EXPECT_EQ(EventIDName(member), name);
        EXPECT_EQ(EventIDFromName(name), member) << name;
        EXPECT_EQ(EventIDName(*EventIDFromName(EventIDName(member))), name);
    }
    // A value outside the enum is named by its number: the table has 45 rows, so the first free
    // value gives "45".
    EXPECT_EQ(EventIDName(static_cast<EventID>(kEventIDCount)), std::to_string(kEventIDCount));
    EXPECT_EQ(EventIDName(static_cast<EventID>(-1)), "-1");
    // The way back is stricter: a number as text is not accepted, and names must match in case and
    // in the enum's exact spelling.
    for (const char* unknown : {"", "45", "startGame", "MissionCompleted"})
        EXPECT_EQ(EventIDFromName(unknown), std::nullopt) << unknown;
}

}  // namespace
}  // namespace tikkel
