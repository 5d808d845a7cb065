/*
 * Checks Animator, a state machine run by an AnimatorController, and the reading of controllers
 * from JSON. A test sets triggers or parameters, then lets time pass through Engine::StepHeadless
 * or a direct Evaluate, after which the new state and its announcement are expected. Announcements
 * arrive at an AnimatorStateListener on the same object or at the onStateEnter callback, and the
 * recorded sequence is what the state tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateListener.h"
#include "engine/core/Engine.h"

namespace tikkel {
namespace {

// Stands in for a character: records the state values its animator announces.
class StateRecorder : public Component, public AnimatorStateListener {
public:
    std::vector<int> entered;
    void OnAnimatorStateEnter(const AnimatorState& state) override { entered.push_back(state.eventValue); }
};

enum { kIdle = 0, kRun = 1, kDead = 4 };

// Idle is added first and becomes the default state. Run and Idle lead to each other, while Dead
// is reached from any state and has no way out, so a test that goes there stays there until a
// rebind.
std::shared_ptr<AnimatorController> CharacterController() {
    auto c = std::make_shared<AnimatorController>();
    const int idle = c->AddState("Idle", kIdle);
    const int run = c->AddState("Run", kRun);
    const int dead = c->AddState("Dead", kDead);
    c->AddTriggerTransition(idle, run, "Run");
    c->AddTriggerTransition(run, idle, "Idle");
    c->AddTriggerTransition(AnimatorTransition::kAnyState, dead, "Dead");
    c->AddParameter("Speed", AnimatorParameterType::Float);
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* o = engine.CreateGameObject("Character");
        // Nothing connects the recorder to the animator by hand; being on the same object is
        // enough.
        recorder = o->AddComponent<StateRecorder>();
        animator = o->AddComponent<Animator>();
        animator->SetController(CharacterController());
    }
    Engine engine;
    StateRecorder* recorder = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EachEntryIsAnnouncedOnceAndTriggersAreUsedOnce) {
    engine.StepHeadless();
    EXPECT_EQ(recorder->entered, (std::vector<int>{kIdle}));
    animator->SetTrigger("Run");
    // Set twice before a step, the trigger still leads to a single entry.
    animator->SetTrigger("Run");
    engine.StepHeadless();
    // A second step with no new trigger shows that staying in Run is not announced again.
    engine.StepHeadless();
    EXPECT_EQ(recorder->entered, (std::vector<int>{kIdle, kRun}));
    EXPECT_TRUE(animator->IsInState("Run"));
    animator->SetTrigger("Idle");
    engine.StepHeadless();
    EXPECT_EQ(recorder->entered, (std::vector<int>{kIdle, kRun, kIdle}));
}

TEST_F(AnimatorTest, TriggerWithoutTransitionChangesNothing) {
    engine.StepHeadless();
    animator->SetTrigger("Idle");  // no transition leaves Idle on "Idle"
    engine.StepHeadless();
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(recorder->entered.size(), 1u);
    // An any-state transition does not re-enter the state it leads to.
    animator->SetTrigger("Dead");
    engine.StepHeadless();
    animator->SetTrigger("Dead");
    engine.StepHeadless();
    EXPECT_EQ(recorder->entered, (std::vector<int>{kIdle, kDead}));
    // Unknown parameters and wrong types are reported, not applied.
    animator->SetTrigger("Fly");
    animator->SetBool("Speed", true);
    engine.StepHeadless();
    EXPECT_TRUE(animator->IsInState("Dead"));
}

TEST_F(AnimatorTest, RebindReturnsToTheDefaultStateAndAnnouncesIt) {
    engine.StepHeadless();
    animator->SetTrigger("Dead");
    engine.StepHeadless();
    animator->SetFloat("Speed", 3.0f);
    animator->SetTrigger("Run");  // pending, and forgotten by the rebind
    animator->Rebind();
    // Idle has a transition on Run, so a trigger that survived the rebind could carry the animator
    // on from there.
    animator->Evaluate(0.0f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    EXPECT_EQ(recorder->entered, (std::vector<int>{kIdle, kDead, kIdle}));
}

TEST(AnimatorExitTime, LeavesAfterTheStateHasPlayedAndOnConditions) {
    Engine engine;
    auto c = std::make_shared<AnimatorController>();
    // Attack lasts 0.5 seconds, the length that decides when the exit time below is reached.
    const int attack = c->AddState("Attack", 3, 0.5f);
    const int idle = c->AddState("Idle", 0);
    const int hurry = c->AddState("Hurry", 9);
    AnimatorTransition done;
    done.from = attack;
    done.to = idle;
    done.hasExitTime = true;
    c->transitions.push_back(done);
    AnimatorTransition fast;
    fast.from = idle;
    fast.to = hurry;
    fast.conditions.push_back(
        {c->AddParameter("Speed", AnimatorParameterType::Float), AnimatorCondition::Mode::Greater, 5.0f});
    c->transitions.push_back(fast);
    GameObject* o = engine.CreateGameObject("Monster");
    auto* animator = o->AddComponent<Animator>();
    std::vector<std::string> names;
    // In place before the controller is set, so the first entry, into Attack, is caught whichever
    // call announces it.
    animator->onStateEnter = [&](const AnimatorState& s) { names.push_back(s.name); };
    animator->SetController(c);
    animator->Evaluate(0.0f);
    animator->Evaluate(0.3f);
    EXPECT_TRUE(animator->IsInState("Attack"));
    // Brings Attack from 0.3 to 0.55, past its 0.5, so it is left without a condition.
    animator->Evaluate(0.25f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // Greater is strict: 5.0 does not pass the threshold of 5.0, but 5.5 does.
    animator->SetFloat("Speed", 5.0f);
    animator->Evaluate(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetFloat("Speed", 5.5f);
    animator->Evaluate(0.1f);
    EXPECT_EQ(names, (std::vector<std::string>{"Attack", "Idle", "Hurry"}));
}

TEST(AnimatorControllerJson, ReadsAControllerAndNamesEveryProblem) {
    std::vector<std::string> errors;
    // The second transition names no from state, which makes it start from any state.
    const char* good = R"({"name": "Boss", "default": "Idle",
        "parameters": [{"name": "Run", "type": "trigger"}, {"name": "Angry", "type": "bool"}],
        "states": [{"name": "Idle", "event": 0}, {"name": "Run", "event": 1, "length": 0.6}],
        "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run"}]},
                        {"to": "Idle", "conditions": [{"parameter": "Angry", "mode": "ifNot"}], "exitTime": 0.9}]})";
    auto c = AnimatorController::FromJson(good, "boss.json", errors);
    ASSERT_TRUE(c) << (errors.empty() ? "" : errors[0]);
    // The any-state transition stands second in the text but first in the list, so the reader does
    // not keep the order of the file.
    EXPECT_EQ(c->transitions.front().from, AnimatorTransition::kAnyState);
    EXPECT_FLOAT_EQ(c->states[1].length, 0.6f);

    // The expected texts are beginnings of the first error. The transition to Z has an exit time,
    // so that the unknown state is its sole fault.
    const struct {
        const char* json;
        const char* expected;
    } cases[] = {
        {"[1, 2]", "boss.json: file: not a JSON object"},
        {R"({"states": []})", "boss.json: states: no states"},
        {R"({"states": [{"name": "A"}], "default": "B"})", "boss.json: default: unknown state \"B\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "Z", "exitTime": 1}]})",
         "boss.json: transition 0: unknown state \"Z\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "Go"}]}]})",
         "boss.json: transition 0: unknown parameter \"Go\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A"}]})",
         "boss.json: transition 0: needs a condition or an exit time"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "boss.json: state A: defined twice"},
        {R"({"states": 5})", "boss.json: file: malformed"},
    };
    for (const auto& bad : cases) {
        // The list is shared by the cases, and an old error at the front would be taken for the
        // new one.
        errors.clear();
        EXPECT_FALSE(AnimatorController::FromJson(bad.json, "boss.json", errors)) << bad.json;
        ASSERT_FALSE(errors.empty()) << bad.json;
        // With position 0, rfind can match just at the start, which makes this a prefix test.
        EXPECT_EQ(errors[0].rfind(bad.expected, 0), 0u) << errors[0];
    }
}

}  // namespace
}  // namespace tikkel
