/*
 * Compares the singleton bases by what happens when a service is asked for before it exists, when
 * a second copy appears, and when its object is destroyed. Each service below names itself as the
 * template argument, so each has its own recorded instance. Frame steps the engine once, which is
 * when requested destruction is carried out. The records are static and can outlast a test's
 * engine, so SetUp clears that of SceneService.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "framework/scene/DontDestroyObject.h"
#include "framework/singletons/ManualSingletonMono.h"
#include "framework/singletons/SingletonComponent.h"
#include "framework/singletons/SingletonMono.h"
#include "framework/singletons/SingletonResource.h"
#include "framework/singletons/SingletonUI.h"
#include "tests/support/LogCapture.h"

namespace tikkel {
namespace {

using test::LogCapture;

class SceneService : public SingletonComponent<SceneService> {};
class ManualService : public ManualSingletonMono<ManualService> {};
class MonoService : public SingletonMono<MonoService> {};
class MenuService : public SingletonUI<MenuService> {};
class TemplateService : public SingletonResource<TemplateService> {};

class SingletonTest : public ::testing::Test {
protected:
    // SceneService is used by several tests, and a record left by an earlier one would make the
    // service look present.
    void SetUp() override { SceneService::Reset(); }
    void Frame() { engine.StepHeadless(); }

    Engine engine;
    LogCapture log;
};

TEST_F(SingletonTest, SceneServiceAskedForButNotPlacedIsMadeWithAnError) {
    EXPECT_FALSE(SceneService::Exists());
    SceneService& made = SceneService::Instance();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SceneService is nothing"));
    EXPECT_EQ(made.gameObject().name(), "SceneService");
    EXPECT_TRUE(SceneService::Exists());
    EXPECT_EQ(&SceneService::Instance(), &made);
    // The second request finds the recorded service, so the error is logged once and not per call.
    EXPECT_EQ(log.messages.size(), 1u);
}

TEST_F(SingletonTest, PlacedSceneServiceIsFoundAndALaterCopyRemovesItself) {
    SceneService* placed = CreateGameObject("Placed")->AddComponent<SceneService>();
    GameObject* second = CreateGameObject("Second");
    second->AddComponent<SceneService>();
    Frame();
    // The record belongs to the first component to wake. The copy asks for its own removal, and
    // that shows only after the frame.
    EXPECT_EQ(&SceneService::Instance(), placed);
    EXPECT_EQ(second->GetComponent<SceneService>(), nullptr);
    EXPECT_FALSE(second->IsDestroying());  // only the component goes
    EXPECT_TRUE(log.messages.empty());

    Destroy(&placed->gameObject());
    Frame();
    EXPECT_FALSE(SceneService::Exists());
}

TEST_F(SingletonTest, ResetForgetsTheRecordedSceneService) {
    SceneService* first = CreateGameObject("First")->AddComponent<SceneService>();
    SceneService::Reset();
    // Exists looks at the record alone and stays false although the component is still in the
    // scene; Instance goes on to search the scene before making a new one.
    EXPECT_FALSE(SceneService::Exists());
    EXPECT_EQ(&SceneService::Instance(), first);  // found again in the scene
}

TEST_F(SingletonTest, ManualServiceIsNeverMadeOnDemandAndTheFirstOneWins) {
    EXPECT_EQ(ManualService::I(), nullptr);
    EXPECT_FALSE(ManualService::IsInstanceValid());
    ManualService* first = CreateGameObject("First")->AddComponent<ManualService>();
    ManualService* second = CreateGameObject("Second")->AddComponent<ManualService>();
    EXPECT_EQ(ManualService::I(), first);
    Frame();
    // Unlike a SceneService copy, the second component is left in place and simply never answers
    // to I().
    EXPECT_EQ(second->gameObject().GetComponent<ManualService>(), second);  // stays, not recorded

    Destroy(&first->gameObject());
    Frame();
    EXPECT_FALSE(ManualService::IsInstanceValid());
}

TEST_F(SingletonTest, MonoAndMenuServicesAreMadeUnderABracketedName) {
    EXPECT_EQ(MonoService::I().gameObject().name(), "[@MonoService]");
    EXPECT_FALSE(MenuService::IsInstanceValid());
    EXPECT_EQ(MenuService::I().gameObject().name(), "[@MenuService]");
    EXPECT_TRUE(MenuService::IsInstanceValid());
    // Being made on demand is normal for these two, so no error is logged, unlike for
    // SceneService.
    EXPECT_TRUE(log.messages.empty());
}

TEST_F(SingletonTest, MenuRecordsItselfWhenItWakes) {
    MenuService* menu = CreateGameObject("HomeMenu")->AddComponent<MenuService>();
    EXPECT_TRUE(MenuService::IsInstanceValid());
    EXPECT_EQ(&MenuService::I(), menu);
}

TEST_F(SingletonTest, TemplateServiceComesFromItsResourceAndIsKept) {
    Resources::Register("Services/TemplateService",
                        [](GameObject& root) { root.AddComponent<TemplateService>(); });
    // The resource name is this prefix followed by the type's name: "Services/" and
    // "TemplateService" give the name registered above. The prefix is static, so it is cleared at
    // the end.
    TemplateService::path = "Services/";
    TemplateService& made = TemplateService::Instance();
    EXPECT_EQ(made.gameObject().name(), "TemplateService");
    // The made object is marked as kept, so it does not belong to the scene that was active when
    // it was asked for.
    EXPECT_EQ(made.gameObject().sceneSerial(), Engine::kKeptScene);
    Resources::Unregister("Services/TemplateService");
    TemplateService::path.clear();
}

TEST(TypeNameTest, DropsNamespacesButKeepsTemplateArguments) {
    EXPECT_EQ(TypeName<SceneService>(), "SceneService");
    // Only the namespace in front of the outer name goes; std:: inside the arguments stays. The
    // spacing follows the compiler's own spelling of the type.
    EXPECT_EQ(TypeName<std::vector<int>>(), "vector<int, std::allocator<int> >");
}

TEST_F(SingletonTest, OnlyTheFirstKeptObjectSurvivesAndACopyIsRemovedWhole) {
    engine.scenes().Register("A", [] {});
    engine.scenes().Register("B", [] {});
    SceneManager::LoadSceneAsync("A");
    // Loading is asynchronous and takes effect over later frames, so the objects are created only
    // once scene A is in.
    for (int i = 0; i < 3; ++i) Frame();

    GameObject* services = CreateGameObject("Services");
    services->AddComponent<DontDestroyObject>();
    GameObject* copy = CreateGameObject("Services");
    copy->AddComponent<DontDestroyObject>();
    // Here the whole object goes, not only the component, and it is already marked before a frame
    // has run.
    EXPECT_TRUE(copy->IsDestroying());
    // A bare pointer could not tell whether the object is still alive after the scene change.
    const Ref<GameObject> kept = services;
    SceneManager::LoadSceneAsync("B");
    for (int i = 0; i < 3; ++i) Frame();
    // Without a real change of scene the two checks below would pass for nothing.
    ASSERT_EQ(SceneManager::GetActiveScene().name, "B");
    EXPECT_TRUE(kept);
    EXPECT_TRUE(DontDestroyObject::Exists());
}

}  // namespace
}  // namespace tikkel
