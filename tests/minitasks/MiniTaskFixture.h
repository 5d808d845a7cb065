#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <vector>

#include "data/types/MissionIngameName.h"
#include "engine/core/Engine.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "framework/events/EventDispatcher.h"
#include "framework/ui/CanvasManager.h"
#include "minitasks/MiniTaskPopup.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel::test {

// The UI stack with the task popups a test registers, a night that is lost when `lost` says so, and a record
// of the completions that reach the match.
class MiniTaskFixture : public ::testing::Test {
protected:
    ScopedDataDir dataDir;
    SdlRuntime sdl{true};  // before the engine, which may close what it opened of it
    Engine engine;
    std::vector<MissionIngameName> reported;
    bool lost = false;

    // Call from the test's SetUp once its engine systems are in place.
    void SetUpTasks(const std::function<void()>& registerTemplates) {
        CanvasManager::ResetForTests();
        registerTemplates();
        MiniTaskPopup::nightLost = [this] { return lost; };
        UiFactory::CreateCanvas("Canvas").gameObject().AddComponent<CanvasManager>();
        CanvasManager::Init("Prefabs/UI/", "");
        Advance(0.1);
        sink_ = &reported;
        EventDispatcher::RegisterListener(EventID::MissionCompleled, EventCallback::Function(&Record));
    }
    void TearDown() override {
        EventDispatcher::ClearAllListener();
        CanvasManager::ResetForTests();
        MiniTaskPopup::nightLost = nullptr;
    }
    void Advance(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) engine.StepHeadless();
    }
    static bool Shown(MissionIngameName kind) {
        return CanvasManager::IsPopupShow(MissionPopupIdentifier(kind));
    }

private:
    static inline std::vector<MissionIngameName>* sink_ = nullptr;
    static void Record(Component*, const std::any& param) {
        if (const auto* name = std::any_cast<MissionIngameName>(&param)) sink_->push_back(*name);
    }
};

}  // namespace tikkel::test
