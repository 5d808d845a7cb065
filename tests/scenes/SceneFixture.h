#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlRuntime.h"
#include "framework/ui/CanvasManager.h"
#include "scenes/GameScenes.h"
#include "scenes/LoadingTransitionFX.h"
#include "scenes/SceneLoadManager.h"
#include "scenes/SplashSceneManager.h"
#include "services/settings/OrvaneSettings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel::test {

// The game's scenes on a headless engine with a fresh player, as the game starts them.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CanvasManager::ResetForTests();
        OrvaneSettings::Set({});
        SplashSceneManager::canShowProfile = false;
        engine.AddSystem(std::make_unique<Input>());
        RegisterGameScenes(engine.scenes());
        engine.scenes().Register("Level_1", [] { CreateGameObject("Level_1"); });
    }
    void TearDown() override {
        CanvasManager::ResetForTests();
        ::unsetenv("TIKKEL_OFFLINE");
    }

    // Loads a scene the way the start of the game does and waits for it.
    void StartIn(const std::string& scene) {
        SceneManager::LoadSceneAsync(scene);
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == scene; }, 1.0));
    }
    // Steps frames until the condition holds or `seconds` of real time have passed.
    bool StepUntil(const std::function<bool()>& done, double seconds,
                   const std::function<void()>& everyFrame = {}) {
        const double end = Time::unscaledTime() + seconds;
        while (!done()) {
            if (Time::unscaledTime() >= end) return false;
            engine.StepHeadless();
            if (everyFrame) everyFrame();
        }
        return true;
    }
    void StepFor(double seconds, const std::function<void()>& everyFrame = {}) {
        StepUntil([] { return false; }, seconds, everyFrame);
    }
    static std::string ActiveScene() { return SceneManager::GetActiveScene().name; }
    static SceneLoadManager& Loader() { return SceneLoadManager::Instance(); }
    static LoadingTransitionFX& Cover() { return LoadingTransitionFX::Instance(); }

    SdlRuntime sdl{true};
    ScopedDataDir dir;
    LogCapture log;
    Engine engine;
};

}  // namespace tikkel::test
