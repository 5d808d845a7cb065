/*
 * Takes rewarded videos from request to answer through the ads API, with a backend whose steps the
 * test triggers by hand. A request waits behind the loading overlay while Advance moves time on,
 * then reaches PresentRewardAd; the test next reports opened, reward and closed, or a failure, and
 * the answer comes back through the Answers callback. The balances, the toast and the recorded
 * reports show what each path did. These and the presented count outlive a single request, so
 * tests that loop over cases reset them or compare with an earlier value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "services/ads/AdsManager.h"
#include "tests/services/ads/AdsFixture.h"

namespace tikkel {
namespace {

using test::AdsFixture;
using test::Answers;

// A backend driven by the test: it has a video when told, counts what it is asked and reports the
// ad's steps when the test says they happened.
class ScriptedAdsManager : public AdsManager {
public:
    bool ready = true;
    // RequestAndPresent expects exactly 1 here, so a loop that calls it again has to set this back
    // to 0 first.
    int presented = 0;
    int loads = 0;

    bool IsRewardAdReady() const override { return ready; }
    void LoadRewardAd() override { ++loads; }
    void PresentRewardAd() override { ++presented; }

    using AdsManager::OnRewardedAdClosed;
    using AdsManager::OnRewardedAdOpened;
    using AdsManager::OnRewardedAdReceivedReward;
    using AdsManager::OnRewardedAdShowFailed;
};

class RewardedVideoTest : public AdsFixture {
protected:
    // Puts the scripted backend in place of the fixture's own. The raw pointer is taken before the
    // move because api owns the backend from then on; ads only borrows it. The bonus is 5 from the
    // live record with 1 built in, so a reward adds 5 unless a test sets another bonus.
    void SetUp() override {
        AdsFixture::SetUp();
        auto scripted = std::make_unique<ScriptedAdsManager>();
        ads = scripted.get();
        api->SetAdsManager(std::move(scripted));
        SetBonus(5, 1);
    }
    // Asks for a video and lets the loading overlay run its course.
    void RequestAndPresent(Answers& answers, RewardPlaceID at = RewardPlaceID::TrySkill) {
        // The assertion below ends only this helper, not the test that called it, so a missing
        // video is reported here and the test still runs on.
        api->ShowReward(answers.Callback(), at);
        Advance(1.0);
        ASSERT_EQ(ads->presented, 1) << "the video shows once the loading overlay is done";
    }

    // Asks for a video and watches it to its reward and close, then lets the answer arrive.
    void WatchToTheEnd(Answers& answers, RewardPlaceID at) {
        api->ShowReward(answers.Callback(), at);
        Advance(1.0);
        // The steps come in the order of a fully watched video: the reward is reported before the
        // close. The last second of waiting is longer than the half second the answer takes after
        // a close.
        ads->OnRewardedAdOpened();
        ads->OnRewardedAdReceivedReward();
        ads->OnRewardedAdClosed();
        Advance(1.0);
    }

    ScriptedAdsManager* ads = nullptr;
};

// How each ending of a video reaches the caller, the balance, the toast and the reports.
TEST_F(RewardedVideoTest, EachEndingAnswersOnceWithItsOwnRewardAndReports) {
    struct Case {
        const char* name;
        std::function<void(ScriptedAdsManager&)> ending;
        bool watched;
        // Zero stands for an ending that answers without the delay, which here is the failure to
        // show; the checks below also use it to tell that the video never opened.
        double answerAfter;  // real seconds after the ending
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"watched to the end",
         [](ScriptedAdsManager& m) {
             m.OnRewardedAdOpened();
             m.OnRewardedAdReceivedReward();
             m.OnRewardedAdClosed();
         },
         true,
         AdsManager::kRewardAnswerDelay,
         {"AdRequest=TrySkill", "AdDisplayed=TrySkill", "AdCompleted=TrySkill", "AdHidden=TrySkill"}},
        {"closed before the reward",
         [](ScriptedAdsManager& m) {
             m.OnRewardedAdOpened();
             m.OnRewardedAdClosed();
         },
         false,
         AdsManager::kRewardAnswerDelay,
         {"AdRequest=TrySkill", "AdDisplayed=TrySkill", "AdHidden=TrySkill"}},
        {"failed to show",
         [](ScriptedAdsManager& m) { m.OnRewardedAdShowFailed(); },
         false,
         0.0,
         {"AdRequest=TrySkill", "AdFailedToDisplay=TrySkill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same state: no reports, no redraws, nothing presented and 10
        // diamonds in both balances. Without this the counts of one case would leak into the next.
        events.clear();
        limited.clear();
        updates = 0;
        ads->presented = 0;
        data->SetDiamond(10);
        data->SetDiamondFake(10);
        Answers answers;
        RequestAndPresent(answers);
        c.ending(*ads);
        if (c.answerAfter > 0.0) {
            // Stops two frames short of the delay, so an answer that comes too early is caught
            // without depending on the exact frame it falls in.
            Advance(c.answerAfter - 2 * kFrame);
            EXPECT_TRUE(answers.got.empty())
                << "a closed video answers only after half a second of real time";
        }
        // The extra 0.2 s carries the clock well past the due frame. For the failed video it is
        // the whole wait.
        Advance(0.2 + c.answerAfter);
        ASSERT_EQ(answers.got, std::vector<bool>{c.watched}) << "exactly one answer";
        if (c.watched)
            EXPECT_EQ(Toast(), "奖励成功");
        else if (c.answerAfter > 0.0)
            EXPECT_EQ(Toast(), "Closed early: no reward") << "the player is told why nothing came";
        else
            EXPECT_NE(Toast(), "奖励成功");
        Advance(3.0);
        EXPECT_EQ(answers.got.size(), 1u) << "and never a second";

        // 10 diamonds plus the live bonus of 5 make 15; an unwatched video leaves 10.
        EXPECT_EQ(data->Diamond(), c.watched ? 15 : 10);
        EXPECT_EQ(data->DiamondFake(), c.watched ? 15 : 10);
        EXPECT_EQ(updates > 0, c.watched) << "the balances are redrawn only for a reward";
        EXPECT_EQ(RewardSteps(), c.steps);
        // Only the failed video has neither a reward nor a delay, so this is false for it alone. A
        // video closed early was still seen and counts as an impression.
        const bool opened = c.watched || c.answerAfter > 0.0;
        for (const char* impression : {"Reward_Impression", "Ads_Impression"}) {
            EXPECT_EQ(Reported(impression, events), opened) << impression;
            EXPECT_EQ(Reported(impression, limited), opened) << impression << " (attribution)";
        }
        EXPECT_EQ(Reported("diamond_earn", events), c.watched);
    }
}

TEST_F(RewardedVideoTest, TheBonusIsTheLiveRecordsElseTheBuiltInOneAndNoneBelowOne) {
    struct Case {
        std::optional<int32_t> live;
        int32_t builtIn;
        int32_t added;
    };
    // A live 5 wins over the built-in 1; with no live value the built-in 2 applies; a live 0 means
    // no bonus and does not fall back to the built-in 3.
    for (const Case& c : {Case{5, 1, 5}, Case{std::nullopt, 2, 2}, Case{0, 3, 0}}) {
        SCOPED_TRACE(c.builtIn);
        SetBonus(c.live, c.builtIn);
        events.clear();
        // The balance carries over from case to case, so each case checks the difference it made.
        const int32_t before = data->Diamond();
        Answers answers;
        WatchToTheEnd(answers, RewardPlaceID::GetDiamondAds);
        ASSERT_EQ(answers.got, std::vector<bool>{true});
        EXPECT_EQ(data->Diamond() - before, c.added);
        const auto earn =
            std::find_if(events.begin(), events.end(), [](auto& e) { return e.name == "diamond_earn"; });
        if (c.added == 0) {
            EXPECT_EQ(earn, events.end()) << "no earn report without a bonus";
        } else {
            ASSERT_NE(earn, events.end());
            EXPECT_EQ(earn->parameters, (AnalyticParameters{{"value", std::to_string(c.added)},
                                                            {"placement", std::string("reward_ads")}}));
        }
        EXPECT_EQ(Toast(), "奖励成功") << "watched is watched, bonus or not";
        ads->presented = 0;
    }
}

// 2147483647 diamonds plus a bonus once saved -2147483648.
TEST_F(RewardedVideoTest, TheBonusNeverWrapsTheBalance) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // The first pair starts at the maximum and adds 1, the second starts at 10 and adds the
    // maximum. Both sums lie beyond int32_t, and both balances have to stop at 2147483647.
    for (const auto& [balance, bonus] : {std::pair{kMax, 1}, std::pair{10, kMax}}) {
        SetBonus(bonus, 1);
        data->SetDiamond(balance);
        data->UpdateDataFake();
        Answers answers;
        WatchToTheEnd(answers, RewardPlaceID::GetDiamondAds);
        ASSERT_EQ(answers.got, std::vector<bool>{true});
        EXPECT_EQ(data->Diamond(), kMax);
        EXPECT_EQ(data->DiamondFake(), kMax);
        ads->presented = 0;
    }
}

TEST_F(RewardedVideoTest, WithoutAVideoThePlayerIsToldAtOnceAndNothingShows) {
    ads->ready = false;
    Answers answers;
    api->ShowReward(answers.Callback(), RewardPlaceID::Revive);
    // Checked before any Advance, so the refusal has to come from within ShowReward itself.
    EXPECT_EQ(answers.got, std::vector<bool>{false}) << "at once, no loading overlay";
    EXPECT_EQ(Toast(), "Video Ads are unavailable at the moment");
    EXPECT_FALSE(api->loadingObj->activeSelf());
    Advance(2.0);
    EXPECT_EQ(ads->presented, 0);
    EXPECT_EQ(answers.got.size(), 1u);
    // The request is reported even though no video could follow it.
    EXPECT_EQ(RewardSteps(), std::vector<std::string>{"AdRequest=Revive"});
}

TEST_F(RewardedVideoTest, TheLoadingOverlayCoversTheWaitForTimeLoadingSecondsOfRealTime) {
    Answers answers;
    // With game time stopped, the overlay can only end if its wait is counted in real time.
    Time::SetTimeScale(0.0f);  // a paused game still gets its video
    api->ShowReward(answers.Callback(), RewardPlaceID::TrySkill);
    EXPECT_TRUE(api->loadingObj->activeSelf());
    // Two frames before the full second the overlay still stands; three frames later, one past the
    // second, the video has been presented and the overlay is gone.
    Advance(1.0 - 2 * kFrame);
    EXPECT_EQ(ads->presented, 0);
    Advance(3 * kFrame);
    EXPECT_EQ(ads->presented, 1);
    EXPECT_FALSE(api->loadingObj->activeSelf());
    // The time scale is global, so it is put back for the tests that follow.
    Time::SetTimeScale(1.0f);
}

// A video on its way or on screen keeps its request: a second request is answered "no" at once, and
// the reward the video earns reaches the request that asked for it, even when a new request was made
// while the answer was on its way.
TEST_F(RewardedVideoTest, AnEarnedRewardAlwaysReachesTheRequestThatShowedIt) {
    Answers first, second;
    api->ShowReward(first.Callback(), RewardPlaceID::TrySkill);
    // 0.3 s is inside the one-second overlay, so the first video is still on its way when the
    // second request comes.
    Advance(0.3);
    api->ShowReward(second.Callback(), RewardPlaceID::SpinAds);
    EXPECT_EQ(second.got, std::vector<bool>{false}) << "refused while the first is behind the overlay";
    Advance(1.0);
    EXPECT_EQ(ads->presented, 1);
    ads->OnRewardedAdOpened();
    ads->OnRewardedAdReceivedReward();
    Answers third;
    api->ShowReward(third.Callback(), RewardPlaceID::GetCoinAds);
    EXPECT_EQ(third.got, std::vector<bool>{false}) << "refused while the video is on screen";
    ads->OnRewardedAdClosed();
    Answers fourth;
    // 0.2 s after the close the first answer is still due, yet the video is gone, so a new request
    // is accepted. The next full second covers both the remaining 0.3 s of the first answer and
    // the overlay of the fourth request.
    Advance(0.2);
    api->ShowReward(fourth.Callback(), RewardPlaceID::GetCoinAds);  // while the answer is on its way
    Advance(1.0);
    EXPECT_EQ(first.got, std::vector<bool>{true}) << "the earned reward is delivered";
    EXPECT_EQ(data->Diamond(), 5) << "one bonus";
    EXPECT_TRUE(fourth.got.empty()) << "the new request waits for its own video";
    EXPECT_EQ(ads->presented, 2);
    ads->OnRewardedAdOpened();
    // This video closes without a reward, so the fourth request gets its own "no" and nothing left
    // over from the first one's reward.
    ads->OnRewardedAdClosed();
    Advance(1.0);
    EXPECT_EQ(fourth.got, std::vector<bool>{false});
    EXPECT_EQ(second.got.size() + third.got.size(), 2u) << "each request answered exactly once";
}

TEST_F(RewardedVideoTest, RemoveAdsStillPlaysRewardedVideosWithTheirBonus) {
    data->SetRemoveAds(true);
    Answers answers;
    RequestAndPresent(answers);
    ads->OnRewardedAdOpened();
    ads->OnRewardedAdReceivedReward();
    ads->OnRewardedAdClosed();
    Advance(1.0);
    EXPECT_EQ(answers.got, std::vector<bool>{true});
    EXPECT_EQ(data->Diamond(), 5);
}

TEST_F(RewardedVideoTest, ShowFailuresBackOffBeforeTheNextLoad) {
    // The delay doubles from 2 s with each failed attempt and stays at 16 s from the fourth on.
    const double expected[] = {2, 4, 8, 16, 16};
    for (int attempt = 1; attempt <= 5; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_DOUBLE_EQ(AdsManager::RetryDelay(attempt), expected[attempt - 1]);
    }
    Answers answers;
    RequestAndPresent(answers);
    ads->OnRewardedAdShowFailed();
    // Two frames before the 2 s are up nothing may have been loaded; the next three frames cross
    // the mark and bring exactly one load.
    Advance(2.0 - 2 * kFrame);
    EXPECT_EQ(ads->loads, 0);
    Advance(3 * kFrame);
    EXPECT_EQ(ads->loads, 1) << "the first failure reloads after 2 s";
}

TEST_F(RewardedVideoTest, WithoutNetworkNoVideoCountsAsLoaded) {
    EXPECT_TRUE(api->IsRewardLoaded());
    ::setenv("TIKKEL_OFFLINE", "1", 1);
    // The variable is set after the first check, so the network state has to be looked up at each
    // call. It is removed again because the environment is shared by the whole process.
    EXPECT_FALSE(api->IsRewardLoaded());
    ::unsetenv("TIKKEL_OFFLINE");
}

}  // namespace
}  // namespace tikkel
