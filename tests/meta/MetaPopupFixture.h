/*
 * Builds a small running game around a popup: a save in its own data folder, services with
 * scripted ads and recorded analytics, and a canvas onto which popups are pushed by identifier. A
 * derived fixture calls SetUpPopups with its templates, then opens a popup, presses its buttons
 * and steps the engine to let time pass. Templates, listeners, the popup stack and the skin list
 * hook are global, so TearDown undoes them for the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "framework/events/EventDispatcher.h"
#include "framework/ui/CanvasManager.h"
#include "services/ads/API.h"
#include "services/analytics/TrackingManager.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "tests/services/ads/ScriptedAds.h"
#include "tests/services/analytics/RecordingAnalytic.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel::test {

// A fresh player's save, the UI stack with the given popup templates (from the game's layouts), scripted
// ads, recorded analytics and the built-in remote records.
class MetaPopupFixture : public ::testing::Test {
protected:
    // Declared before the engine, so the folder exists when the engine is built and is removed
    // after the engine is gone.
    ScopedDataDir dataDir;
    Engine engine;
    GameData* data = nullptr;
    AdAnswers ads;
    std::vector<RecordingAnalytic::Event> events;

    // GoogleTest does not call this by itself: a derived SetUp must, before anything uses data or
    // Open.
    void SetUpPopups(std::vector<std::pair<std::string, std::function<void(GameObject&)>>> templates) {
        Preferences::Reload();  // this test's data folder
        CanvasManager::ResetForTests();
        for (auto& [identifier, builder] : templates) {
            // The same prefix as DefaultDataPath below, so that pushing "Popup/X" finds the
            // template at "Prefabs/UI/Popup/X". The path is kept for TearDown to unregister.
            paths_.push_back("Prefabs/UI/" + identifier);
            Resources::Register(paths_.back(), std::move(builder));
        }
        data = CreateGameObject("GameData")->AddComponent<GameData>();
        GameObject* services = CreateGameObject("Services");
        services->AddComponent<API>()->SetAdsManager(std::make_unique<ScriptedAds>(ads));
        TrackingManager* tracking = services->AddComponent<TrackingManager>();
        // Whatever trackers the component brought are dropped, so events reach the recorder alone.
        tracking->Analytics.clear();
        tracking->Analytics.push_back(std::make_unique<RecordingAnalytic>(events));
        RemoteConfig* remote = services->AddComponent<RemoteConfig>();
        // The skin list comes from the skin record, as the game's long-lived services wire it.
        GameData::remoteRecords.defaultListTotalSkin = []() -> std::optional<std::vector<int32_t>> {
            return RemoteConfig::Current<SkinConfig>().ListTotalSkin;
        };
        UiFactory::CreateCanvas("Canvas").gameObject().AddComponent<CanvasManager>();
        CanvasManager::DefaultDataPath = "Prefabs/UI/";
        // Steps until the remote records are applied, at most 600 times, so records that never
        // arrive fail the assertion instead of hanging the test.
        for (int frame = 0; frame < 600 && !remote->IsRemoteDataApplied; ++frame) engine.StepHeadless();
        ASSERT_TRUE(remote->IsRemoteDataApplied);
    }
    void TearDown() override {
        EventDispatcher::ClearAllListener();
        GameData::remoteRecords.defaultListTotalSkin = nullptr;
        Preferences::Reload();
        for (const std::string& path : paths_) Resources::Unregister(path);
        CanvasManager::ResetForTests();
    }

    template <class T>
    T& Open(const char* identifier) {
        auto* popup = dynamic_cast<T*>(CanvasManager::Push(identifier));
        EXPECT_NE(popup, nullptr) << identifier;
        Advance(0.5);  // the opening animation
        return *popup;
    }
    void Advance(double seconds) {
        // One step for each sixtieth of a second begun: 0.01 s still takes a step, 0 s takes none.
        for (double t = 0; t < seconds; t += 1.0 / 60.0) engine.StepHeadless();
    }
    static bool Shown(const Ref<Button>& button) {
        return button && button->gameObject().activeInHierarchy();
    }
    // Presses a button as a player would: only a shown one answers.
    void Press(const Ref<Button>& button) {
        // A failed assertion returns from here, so a hidden button is not invoked, but the calling
        // test goes on.
        ASSERT_TRUE(Shown(button)) << (button ? button->gameObject().name() : "missing button");
        button->onClick.Invoke();
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& event : events) n += event.name == name;
        return n;
    }

private:
    std::vector<std::string> paths_;
};

}  // namespace tikkel::test
