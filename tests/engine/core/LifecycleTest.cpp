/*
 * Steps a headless engine frame by frame and compares the hooks its components log with exact
 * lists, which fixes both the order of calls and the absence of others. Taking the log empties it,
 * so each check covers only what came since the last one. A headless frame lasts 1/60 s against a
 * fixed step of 0.02 s, so whether FixedUpdate belongs in a list depends on how many frames the
 * test has already run. Handles held in Ref show whether an object is really gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineTestSupport.h"

namespace tikkel {
namespace {

using test::CallLog;
using test::Recorder;
using Calls = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    CallLog log;  // outlives the engine, whose shutdown still records OnDestroy
    Engine engine;
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
    GameObject* object = CreateGameObject("Hero");
    object->AddComponent<Recorder>(log, "a");
    EXPECT_EQ(log.Take(), (Calls{"a:Awake", "a:OnEnable"}));

    engine.StepHeadless();  // 1/60 s: no fixed step is due yet
    EXPECT_EQ(log.Take(), (Calls{"a:Start", "a:Update", "a:LateUpdate"}));
    engine.StepHeadless();  // 2/60 s: past the first 0.02 s step
    EXPECT_EQ(log.Take(), (Calls{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));

    object->SetActive(false);
    EXPECT_EQ(log.Take(), (Calls{"a:OnDisable"}));
    // Game time reaches 3/60 = 0.05 s here, past the fixed step at 0.04 s, and still no hook may
    // run on the inactive object.
    engine.StepHeadless();
    EXPECT_TRUE(log.Take().empty());
    object->SetActive(true);
    EXPECT_EQ(log.Take(), (Calls{"a:OnEnable"}));  // Start and Awake never run twice

    Destroy(object);
    EXPECT_TRUE(log.Take().empty()) << "destruction waits for the end of the frame";
    engine.StepHeadless();
    // The object's last frame brings neither FixedUpdate nor Update, although the step at 0.06 s
    // falls due at 4/60 s.
    EXPECT_EQ(log.Take(), (Calls{"a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeNotFrames) {
    GameObject* object = CreateGameObject("Clock");
    object->AddComponent<Recorder>(log, "c");
    auto fixedSteps = [&] {
        // Take empties the log, so each call counts only the steps since the one before.
        const Calls calls = log.Take();
        return std::count(calls.begin(), calls.end(), "c:FixedUpdate");
    };
    for (int i = 0; i < 60; ++i) engine.StepHeadless();
    EXPECT_EQ(fixedSteps(), 50) << "one second holds fifty 0.02 s steps";
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 60; ++i) engine.StepHeadless();
    EXPECT_EQ(fixedSteps(), 0) << "a paused game takes no physics steps";
}

TEST_F(LifecycleTest, ComponentCreatedInsideUpdateStartsNextFrame) {
    GameObject* spawner = CreateGameObject("Spawner");
    auto* recorder = spawner->AddComponent<Recorder>(log, "spawner");
    recorder->onUpdate = [&](Recorder& self) {
        CreateGameObject("Child")->AddComponent<Recorder>(log, "child");
        self.onUpdate = nullptr;
    };
    log.Take();
    engine.StepHeadless();
    // The child wakes inside the spawner's Update, which puts its two entries before the spawner's
    // LateUpdate. It gets no LateUpdate of its own this frame because it has not started.
    EXPECT_EQ(log.Take(), (Calls{"spawner:Start", "spawner:Update", "child:Awake", "child:OnEnable",
                                 "spawner:LateUpdate"}))
        << "a new component wakes at once and starts with the next frame";
    engine.StepHeadless();
    // Start comes before the fixed step that falls due at 2/60 s. FixedUpdate, Update and
    // LateUpdate each run on both components, spawner first, before the next hook begins.
    EXPECT_EQ(log.Take(), (Calls{"child:Start", "spawner:FixedUpdate", "child:FixedUpdate", "spawner:Update",
                                 "child:Update", "spawner:LateUpdate", "child:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingItselfInUpdateSkipsTheRestOfTheFrame) {
    GameObject* object = CreateGameObject("Doomed");
    auto* recorder = object->AddComponent<Recorder>(log, "d");
    Ref<GameObject> handle(object);
    Ref<Recorder> componentHandle(recorder);
    recorder->onUpdate = [](Recorder& self) { Destroy(&self.gameObject()); };
    log.Take();
    engine.StepHeadless();
    // No LateUpdate follows the Update that asked for destruction, and the teardown hooks run
    // within the same step.
    EXPECT_EQ(log.Take(), (Calls{"d:Start", "d:Update", "d:OnDisable", "d:OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(componentHandle);
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAndInvalidatesTheirHandles) {
    GameObject* parent = CreateGameObject("Parent");
    GameObject* child = CreateGameObject("Child", parent);
    child->AddComponent<Recorder>(log, "child");
    Ref<GameObject> childHandle(child);
    log.Take();
    Destroy(parent);
    engine.StepHeadless();
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(log.Take(), (Calls{"child:OnDisable", "child:OnDestroy"}));
}

TEST_F(LifecycleTest, HandleToAReusedSlotStaysFalse) {
    Ref<GameObject> old(CreateGameObject("First"));
    Destroy(old.Get());
    engine.StepHeadless();
    GameObject* fresh = CreateGameObject("Second");
    EXPECT_FALSE(old) << "a new object in the freed slot must not revive the old handle";
    EXPECT_TRUE(Ref<GameObject>(fresh));
}

TEST_F(LifecycleTest, DestroyInsideOnDestroyAndDuringDisableIsSafe) {
    GameObject* a = CreateGameObject("A");
    GameObject* b = CreateGameObject("B");
    struct DestroyOther : Component {
        GameObject* other = nullptr;
        void OnDestroy() override { tikkel::Destroy(other); }
    };
    a->AddComponent<DestroyOther>()->other = b;
    Ref<GameObject> bHandle(b);
    Destroy(a);
    // b is queued for destruction only while a is being torn down, so this single step has to take
    // up requests that arrive during its own teardown.
    engine.StepHeadless();
    EXPECT_FALSE(bHandle) << "objects destroyed by a destroy callback go in the same frame";
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenFirstActivated) {
    GameObject* object = CreateGameObject("Sleeper");
    object->SetActive(false);
    object->AddComponent<Recorder>(log, "s");
    EXPECT_TRUE(log.Take().empty());
    object->SetActive(true);
    EXPECT_EQ(log.Take(), (Calls{"s:Awake", "s:OnEnable"}));
}

// A menu cached asleep does its opening work once, when it is first switched on.
TEST_F(LifecycleTest, AnInactiveCopyOfATemplateWakesOnlyWhenSwitchedOn) {
    const Prefab& prefab = Resources::Register("Prefabs/Test/Sleeper", [this](GameObject& root) {
        root.AddComponent<Recorder>(log, "s");
        CreateGameObject("Child", &root)->AddComponent<Recorder>(log, "c");
    });
    GameObject* copy = InstantiateInactive(prefab);
    engine.StepHeadless();
    // Neither building the template nor copying it nor a frame may wake a recorder.
    EXPECT_TRUE(log.Take().empty());
    copy->SetActive(true);
    EXPECT_EQ(log.Take(), (Calls{"s:Awake", "s:OnEnable", "c:Awake", "c:OnEnable"}));
    // The registered builder captures this fixture, so it must not stay registered after the test.
    Resources::Unregister("Prefabs/Test/Sleeper");
}

TEST_F(LifecycleTest, TemplateComponentsSeeEachOtherInAwake) {
    struct Partner : Component {};
    struct Seeker : Component {
        bool foundPartner = false;
        void Awake() override { foundPartner = GetComponent<Partner>() != nullptr; }
    };
    const Prefab& prefab = Resources::Register("Prefabs/Test/Pair", [](GameObject& root) {
        // The seeker is added first: if Awake ran as soon as each component was added, the partner
        // would not exist yet and the lookup would give null.
        root.AddComponent<Seeker>();
        root.AddComponent<Partner>();
    });
    GameObject* copy = Instantiate(prefab, Vector2{3, 4});
    // The copy takes its name from the last part of the prefab path.
    EXPECT_EQ(copy->name(), "Pair");
    EXPECT_TRUE(copy->GetComponent<Seeker>()->foundPartner);
    EXPECT_EQ(copy->transform().position(), (Vector2{3, 4}));
    Resources::Unregister("Prefabs/Test/Pair");
}

TEST_F(LifecycleTest, DisablingAComponentKeepsOthersRunning) {
    GameObject* object = CreateGameObject("Pair");
    auto* first = object->AddComponent<Recorder>(log, "1");
    object->AddComponent<Recorder>(log, "2");
    // This frame gets both Start calls out of the way; the next one reaches 2/60 s and so holds
    // one fixed step.
    engine.StepHeadless();
    log.Take();
    first->SetEnabled(false);
    engine.StepHeadless();
    EXPECT_EQ(log.Take(), (Calls{"1:OnDisable", "2:FixedUpdate", "2:Update", "2:LateUpdate"}));
    EXPECT_FALSE(first->isActiveAndEnabled());
}

TEST_F(LifecycleTest, FindByNamePathAndTag) {
    GameObject* menu = CreateGameObject("HomeMenu");
    GameObject* button = CreateGameObject("PlayButton", menu);
    button->SetTag("Player");
    // A second PlayButton at the root, switched off, which a search by bare name has to pass over.
    CreateGameObject("PlayButton")->SetActive(false);
    EXPECT_EQ(GameObject::Find("HomeMenu/PlayButton"), button);
    EXPECT_EQ(GameObject::Find("PlayButton"), button) << "inactive objects are not found";
    // "Menu" is the tail of "HomeMenu", so comparing the path as a plain text ending would match
    // here.
    EXPECT_EQ(GameObject::Find("Menu/PlayButton"), nullptr) << "a path matches whole names only";
    EXPECT_EQ(GameObject::FindWithTag("Player"), button);
    EXPECT_EQ(menu->transform().Find("PlayButton"), &button->transform());
}

}  // namespace
}  // namespace tikkel
