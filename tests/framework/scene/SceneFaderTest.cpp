/*
 * Follows one fade from scene Start to scene Next by stepping the engine without a window.
 * LoadScene first darkens the screen over fadeSeconds; only after that are the event listeners
 * dropped and the scene switched.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/events/EventDispatcher.h"
#include "framework/scene/SceneFader.h"

namespace tikkel {
namespace {

struct Hearer : Component {
    void OnEvent(Component*, const std::any&) {}
};

TEST(SceneFaderTest, CoversTheScreenThenDropsEveryListenerAndLoadsTheScene) {
    Engine engine;
    engine.scenes().Register("Start", [] {});
    engine.scenes().Register("Next", [] {});
    SceneManager::LoadSceneAsync("Start");
    engine.StepHeadless();
    SceneFader& fader = SceneFader::Instance();
    fader.fadeSeconds = 0.5f;
    // Lets the fader settle to fully clear. The frame counts rest on the 0.5 s fade: ten frames
    // must end inside it, and forty more must carry it past full cover.
    for (int i = 0; i < 40; ++i) engine.StepHeadless();
    EXPECT_EQ(fader.alpha(), 0.0f);

    Hearer* hearer = CreateGameObject("Hearer")->AddComponent<Hearer>();
    EventDispatcher::RegisterListener(EventID::Victory, {hearer, &Hearer::OnEvent});
    fader.LoadScene("Next");
    for (int i = 0; i < 10; ++i) engine.StepHeadless();
    EXPECT_GT(fader.alpha(), 0.0f);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::Victory), 1u);  // not before the screen is covered
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Start");
    for (int i = 0; i < 40; ++i) engine.StepHeadless();
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::Victory), 0u);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Next");
}

}  // namespace
}  // namespace tikkel
