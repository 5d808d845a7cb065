/*
 * Registers scenes as builder functions and steps a headless engine until their loads finish.
 * Loads are asked for through static SceneManager calls and run over several frames, and one asked
 * for during another waits its turn. The returned operation tells when a load is done or has
 * failed.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace tikkel {
namespace {

TEST(SceneTest, AsyncLoadTakesSeveralFramesAndKeepsKeptObjects) {
    Engine engine;
    engine.scenes().Register("First", [] { CreateGameObject("FirstRoot"); });
    engine.scenes().Register("Second", [] { CreateGameObject("SecondRoot"); });
    SceneManager::LoadSceneAsync("First");
    engine.StepHeadless();
    engine.StepHeadless();
    engine.StepHeadless();
    ASSERT_EQ(SceneManager::GetActiveScene().name, "First");

    Ref<GameObject> firstRoot(GameObject::Find("FirstRoot"));
    GameObject* service = CreateGameObject("Service");
    GameObject* serviceChild = CreateGameObject("Part", service);
    DontDestroyOnLoad(serviceChild);  // keeping a child keeps its whole root
    Ref<GameObject> serviceHandle(service);

    auto operation = SceneManager::LoadSceneAsync("Second");
    int frames = 0;
    // Ten frames is a bound, so a load that never finishes fails the checks below instead of
    // hanging.
    while (!operation->isDone && frames < 10) {
        // The old scene stays active up to the step that sets isDone.
        EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
        engine.StepHeadless();
        ++frames;
    }
    EXPECT_GE(frames, 2) << "the load must span frames";
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    // Build indices count from zero in order of registration, so Second gets 1.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_FALSE(firstRoot);
    EXPECT_TRUE(serviceHandle);
    EXPECT_NE(GameObject::Find("SecondRoot"), nullptr);
}

TEST(SceneTest, UnknownSceneFailsAtOnceAndChangesNothing) {
    Engine engine;
    engine.scenes().Register("Only", [] { CreateGameObject("Root"); });
    SceneManager::LoadSceneAsync("Only");
    for (int i = 0; i < 3; ++i) engine.StepHeadless();
    auto operation = SceneManager::LoadSceneAsync("Missing");
    EXPECT_TRUE(operation->isDone);
    EXPECT_TRUE(operation->failed);
    for (int i = 0; i < 3; ++i) engine.StepHeadless();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Only");
    EXPECT_NE(GameObject::Find("Root"), nullptr);
}

TEST(SceneTest, BuildOrderAndLoadedListener) {
    Engine engine;
    // A scene may have no builder; it still counts, loads and reports to the listener.
    engine.scenes().Register("A", nullptr);
    engine.scenes().Register("B", nullptr);
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(1), "B");
    // Past the last index the name is empty, not an error.
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(2), "");
    std::vector<std::string> loaded;
    SceneManager::AddSceneLoadedListener([&](const Scene& s) { loaded.push_back(s.name); });
    SceneManager::LoadSceneAsync("B");
    SceneManager::LoadSceneAsync("A");  // queued behind B
    for (int i = 0; i < 8; ++i) engine.StepHeadless();
    EXPECT_EQ(loaded, (std::vector<std::string>{"B", "A"}));
}

}  // namespace
}  // namespace tikkel
