#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "services/ads/API.h"
#include "tests/services/ads/HouseAdsFixture.h"

namespace tikkel {
namespace {

using test::Answers;

class InterstitialTest : public test::HouseAdsFixture {
protected:
    void SetUp() override {
        HouseAdsFixture::SetUp();
        api->apiInfor.IsUseInterstitial = true;
        api->apiInfor.InterstitialInterval = 30;
    }
    void TearDown() override {
        ::unsetenv("TIKKEL_OFFLINE");
        HouseAdsFixture::TearDown();
    }
    // The "InterstitialAd" steps of the request reported, as "<step>=<placement>" (the background
    // loads' failures aside).
    std::vector<std::string> InterSteps() const {
        std::vector<std::string> steps;
        for (const auto& e : events)
            if (e.name == "InterstitialAd")
                for (const auto& [key, value] : e.parameters)
                    if (key != "AdLoadFailed") steps.push_back(key + "=" + std::get<std::string>(value));
        return steps;
    }
    // Asks for an interstitial, closes its card if one comes up, and runs on a while.
    Answers ShowAndClose(HouseAdsManager& house, InterPlaceID at = InterPlaceID::Win) {
        Answers answers;
        api->ShowFull(answers.Callback(), at);
        Advance(api->apiInfor.TimeLoading + kFrame);
        if (HouseAdCard* card = house.card()) TapClose(*card);
        Advance(2.0);
        return answers;
    }

    HouseAdsManager* house = nullptr;
};

// Every path of a request answers exactly once: false at once when no interstitial is tried, true once
// one was shown and closed or failed to show. The game always goes on.
TEST_F(InterstitialTest, ShowFullAnswersExactlyOnceOnEveryPath) {
    struct Case {
        const char* name;
        std::function<void()> before;  // after the backend is installed
        bool failShow;
        bool answer;
        bool atOnce;
        bool cardShown;
        std::vector<std::string> steps;
    };
    const std::vector<std::string> noSteps;
    const Case cases[] = {
        {"no network", [] { ::setenv("TIKKEL_OFFLINE", "1", 1); }, false, false, true, false, noSteps},
        {"remove-ads owned", [this] { data->SetRemoveAds(true); }, false, false, true, false, noSteps},
        {"switch off", [this] { api->apiInfor.IsUseInterstitial = false; }, false, false, true, false,
         noSteps},
        {"not loaded yet", [this] { Advance(0.5); }, false, false, true, false, {"AdRequest=Win"}},
        {"in the cool-down",
         [this] {
             Advance(1.1);
             ShowAndClose(*house);  // the first one ignores the cool-down
             ShowAndClose(*house);  // finds none ready and starts a load
             Advance(1.5);          // loaded again, far less than 30 s of game time later
             events.clear();
         },
         false,
         false,
         true,
         false,
         {"AdRequest=Win"}},
        {"shown and closed",
         [this] { Advance(1.1); },
         false,
         true,
         false,
         true,
         {"AdRequest=Win", "AdDisplayed=Win", "AdHidden=Win"}},
        {"failed to show", [this] { Advance(1.1); }, true, true, false, false, {"AdRequest=Win"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->SetRemoveAds(false);
        api->apiInfor.IsUseInterstitial = true;
        HouseAdsSettings settings = Quick();
        settings.failShow = c.failShow;
        house = &Install(settings);
        events.clear();
        c.before();
        Answers answers;
        bool cardSeen = false;
        api->ShowFull(answers.Callback(), InterPlaceID::Win);
        if (c.atOnce) {
            EXPECT_EQ(answers.got, std::vector<bool>{false}) << "answered at once";
        }
        Advance(api->apiInfor.TimeLoading + kFrame);
        if (HouseAdCard* card = house->card()) {
            cardSeen = true;
            EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
            EXPECT_TRUE(answers.got.empty()) << "no answer while the card is up";
            TapClose(*card);
        }
        Advance(20.0);
        ::unsetenv("TIKKEL_OFFLINE");
        EXPECT_EQ(answers.got, std::vector<bool>{c.answer}) << "exactly one answer";
        EXPECT_EQ(cardSeen, c.cardShown);
        EXPECT_EQ(InterSteps(), c.steps);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "the game clock runs again";
    }
}

// The first interstitial after start ignores the cool-down; the next shows only once the remote
// InterstitialInterval has passed on the game clock since the last one was shown, which a paused game
// does not advance. A record that does not parse leaves the switches as they were.
TEST_F(InterstitialTest, TheCoolDownHoldsOnTheGameClockAndTheRemoteIntervalTunesIt) {
    remote->Service().SetDefaults(
        {{API::apiKey, R"({"IsUseInterstitial": true, "InterstitialInterval": 8})"}});
    api->InitRemoteConfig();
    ASSERT_EQ(api->apiInfor.InterstitialInterval, 8);
    remote->Service().SetDefaults({{API::apiKey, "{not json"}});
    api->InitRemoteConfig();
    EXPECT_EQ(api->apiInfor.InterstitialInterval, 8) << "a bad record keeps the previous one";

    house = &Install(Quick());
    Advance(1.1);
    EXPECT_EQ(ShowAndClose(*house).got, std::vector<bool>{true}) << "the first one ignores the cool-down";
    Time::SetTimeScale(0.0f);
    Advance(10.0);  // real time passes, game time does not
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(ShowAndClose(*house).got, std::vector<bool>{false}) << "paused time does not count";
    Advance(4.0);  // 8 s of game time since the last one was shown, with the 2 s after each request
    EXPECT_EQ(ShowAndClose(*house).got, std::vector<bool>{true});
    EXPECT_EQ(ShowAndClose(*house).got, std::vector<bool>{false});
}

// A request while one is on its way is answered "no" at once and the first one still gets its answer.
TEST_F(InterstitialTest, ASecondRequestWhileOneIsOnItsWayIsAnsweredAtOnce) {
    house = &Install(Quick());
    Advance(1.1);
    Answers first, second;
    api->ShowFull(first.Callback(), InterPlaceID::Win);
    api->ShowFull(second.Callback(), InterPlaceID::Lose);
    EXPECT_EQ(second.got, std::vector<bool>{false});
    Advance(api->apiInfor.TimeLoading + kFrame);
    ASSERT_NE(house->card(), nullptr);
    TapClose(*house->card());
    Advance(kFrame);
    EXPECT_EQ(first.got, std::vector<bool>{true});
}

}  // namespace
}  // namespace tikkel
