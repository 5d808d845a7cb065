#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/events/EventDispatcher.h"
#include "framework/ui/ToastMgr.h"
#include "services/ads/API.h"
#include "services/analytics/TrackingManager.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "tests/services/analytics/RecordingAnalytic.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel::test {

// The long-lived services a rewarded video touches, on a fresh engine whose frames are 50 ms of
// real time: the save, the remote records, analytics that keep what they are sent, the toast and
// the ads facade. Ads are not started; tests install and start the backend they need.
class AdsFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.05;

    void SetUp() override {
        data = CreateGameObject("GameData")->AddComponent<GameData>();
        remote = CreateGameObject("RemoteConfig")->AddComponent<RemoteConfig>();
        // Without an address the fetch fails at once; the records it then applies are the ones to change.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!remote->IsRemoteDataApplied && std::chrono::steady_clock::now() < giveUp) {
            engine.StepHeadless();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(remote->IsRemoteDataApplied);
        tracking = CreateGameObject("TrackingManager")->AddComponent<TrackingManager>();
        tracking->Analytics.clear();
        tracking->Analytics.push_back(std::make_unique<RecordingAnalytic>(events));
        tracking->LimitedAnalytics.clear();
        tracking->LimitedAnalytics.push_back(std::make_unique<RecordingAnalytic>(limited));
        toast = CreateGameObject("ToastMgr")->AddComponent<ToastMgr>();
        api = CreateGameObject("API")->AddComponent<API>();
        api->apiInfor.TimeLoading = 1.0f;
        api->finishSetData = true;  // the start-up attempts find the ads already started
        updates = 0;
        EventDispatcher::RegisterListener(EventID::UpdateData, EventCallback(&CountUpdate));
    }
    void TearDown() override {
        EventDispatcher::RemoveListener(EventID::UpdateData);
        GameData::remoteRecords = {};
        RemoteConfig::OnSetDefault.clear();
        RemoteConfig::OnSetDataCompleted.clear();
    }

    // Runs frames until that much real time has passed.
    void Advance(double seconds) {
        for (long i = std::lround(seconds / kFrame); i > 0; --i) engine.StepHeadless();
    }
    void SetBonus(std::optional<int32_t> live, int32_t builtIn) {
        remote->gameRemoteDF.BonusDiamondRewardAds = builtIn;
        remote->gameRemote.reset();
        if (live) {
            remote->gameRemote = remote->gameRemoteDF;
            remote->gameRemote->BonusDiamondRewardAds = *live;
        }
    }
    // The message on screen, or none.
    std::optional<std::string> Toast() const {
        if (!toast->panel || !toast->panel->activeSelf()) return std::nullopt;
        return toast->toastText->text;
    }
    // The "RewardVideoAd" steps reported, as "<step>=<placement>".
    std::vector<std::string> RewardSteps() const {
        std::vector<std::string> steps;
        for (const auto& e : events)
            if (e.name == "RewardVideoAd")
                for (const auto& [key, value] : e.parameters)
                    steps.push_back(key + "=" + std::get<std::string>(value));
        return steps;
    }
    bool Reported(const std::string& name, const std::vector<RecordingAnalytic::Event>& sink) const {
        for (const auto& e : sink)
            if (e.name == name) return true;
        return false;
    }
    // How often the game was told to redraw its balances.
    static inline int updates = 0;
    static void CountUpdate(Component*, const std::any&) { ++updates; }

    ScopedDataDir dir;
    Engine engine{EngineConfig{.headless = true, .headlessFrameSeconds = kFrame}};
    GameData* data = nullptr;
    RemoteConfig* remote = nullptr;
    TrackingManager* tracking = nullptr;
    ToastMgr* toast = nullptr;
    API* api = nullptr;
    std::vector<RecordingAnalytic::Event> events;
    std::vector<RecordingAnalytic::Event> limited;
};

// Every answer a request got, in order.
struct Answers {
    std::vector<bool> got;
    std::function<void(bool)> Callback() {
        return [this](bool watched) { got.push_back(watched); };
    }
};

}  // namespace tikkel::test
