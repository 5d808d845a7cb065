#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/CanvasManager.h"
#include "services/ads/API.h"
#include "services/analytics/TrackingManager.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "tests/match/MatchFixture.h"
#include "tests/services/ads/ScriptedAds.h"
#include "tests/services/analytics/RecordingAnalytic.h"

namespace tikkel::test {

// The match on the fixture level with the UI stack and the given popup templates, scripted ads, recorded
// analytics and the remote records in place.
class PopupFixture : public MatchFixture {
protected:
    AdAnswers ads;
    std::vector<RecordingAnalytic::Event> events;
    RemoteConfig* remote = nullptr;

    // Templates as "Popup/Name" with their builders, registered for the test's length.
    void SetUpPopups(std::vector<std::pair<std::string, std::function<void(GameObject&)>>> templates) {
        MatchFixture::SetUp();
        monstersHunt = false;  // the popups on their own, with no catch opening another
        CanvasManager::ResetForTests();
        for (auto& [identifier, builder] : templates) {
            paths_.push_back("Prefabs/UI/" + identifier);
            Resources::Register(paths_.back(), std::move(builder));
        }
        UiFactory::CreateCanvas("Canvas").gameObject().AddComponent<CanvasManager>();
        GameObject* services = CreateGameObject("Services");
        services->AddComponent<API>()->SetAdsManager(std::make_unique<ScriptedAds>(ads));
        TrackingManager* tracking = services->AddComponent<TrackingManager>();
        tracking->Analytics.clear();
        tracking->Analytics.push_back(std::make_unique<RecordingAnalytic>(events));
        remote = services->AddComponent<RemoteConfig>();
        for (int frame = 0; frame < 600 && !remote->IsRemoteDataApplied; ++frame) engine.StepHeadless();
        ASSERT_TRUE(remote->IsRemoteDataApplied);
    }
    void TearDown() override {
        for (const std::string& path : paths_) Resources::Unregister(path);
        CanvasManager::ResetForTests();
        MatchFixture::TearDown();
    }

    bool PopupOpen(const char* identifier) const { return CanvasManager::IsPopupShow(identifier); }
    // The names of the analytics events sent, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : events) names.push_back(event.name);
        return names;
    }

private:
    std::vector<std::string> paths_;
};

}  // namespace tikkel::test
