/*
 * Registers a script step that steers the player by overriding the input stick. Each tick looks up
 * the player and the nearest unfinished target afresh, tests arrival, then the deadline, and
 * otherwise steers along a planned path that is kept between ticks. The stick override outlives a
 * tick, so both ways of ending the step release it. The target search and the arrival test are
 * static and hold no state, while the path, the deadline and the arrival count belong to one step
 * instance.
 */
#include "match/build/WalkToStep.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/automation/Automation.h"
#include "engine/automation/StepMembers.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/pathfinding/PathfindingSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "match/GameController.h"
#include "match/actors/BossManager.h"
#include "match/actors/CharacterControl.h"
#include "match/world/MachineController.h"
#include "match/world/MissionInGameController.h"

namespace tikkel {
namespace {

using Json = nlohmann::ordered_json;

// A plan is reused for this long unless the goal jumps or there is no path, in which case the next
// tick plans at once.
constexpr double kReplanSeconds = 0.25;
constexpr float kWaypointReach = 0.45f;
constexpr int kSettleFrames = 3;

class WalkTo : public ScriptStep {
public:
    WalkTo(std::string target, double timeout, double within)
        : target_(std::move(target)), timeout_(timeout), within_(static_cast<float>(within)) {}

    StepStatus Tick(std::string& failure) override {
        const double now = Time::unscaledTime();
        // A negative end means the step has not ticked yet: the timeout runs from the first tick,
        // not from when the script was parsed.
        if (end_ < 0) end_ = now + timeout_;
        Input* input = Input::TryGet();
        if (!input) {
            failure = "there is no input in this run";
            return StepStatus::Failed;
        }
        // Looked up again on every tick and never stored, since the player or the target can be
        // destroyed or deactivated while the walk is under way.
        const Component* player = Player();
        GameObject* target =
            player ? WalkToStep::NearestTarget(target_, Here(*player), &player->gameObject()) : nullptr;
        // Once arrival has been seen the count alone decides, so the step still completes if the
        // target is finished, vanishes or drifts out of reach while settling. Arrival is tested
        // before the deadline, so reaching the target on the last tick counts as success.
        if (arrivedFrames_ > 0 || (player && target && Reached(*target, Here(*player)))) {
            // Stopped on arrival, then a few frames for the physics to report the touch (a mission
            // point's button, a cabinet's) before the next step acts on it.
            input->SetStickOverride(std::nullopt);
            // The count is raised before the comparison: with 3 settle frames the first three
            // ticks return Running and the fourth returns Done.
            return ++arrivedFrames_ > kSettleFrames ? StepStatus::Done : StepStatus::Running;
        }
        // The small tolerance lets a clock that lands a rounding error short of the deadline count
        // as having reached it.
        if (now + 1e-7 >= end_) {
            input->SetStickOverride(std::nullopt);
            failure = "walkTo \"" + target_ + "\": " +
                      (!player   ? std::string("there is no player's character or monster")
                       : !target ? std::string("no active object of that name or tag")
                                 : "did not arrive within " + std::to_string(static_cast<int>(timeout_)) +
                                       " s (stopped at " + Where(Here(*player)) + ", the target at " +
                                       Where(target->transform().position()) + ")");
            return StepStatus::Failed;
        }
        // A missing player or target is not a failure until the deadline, because either may still
        // appear; the message above then tells which one was absent.
        if (!player || !target) return StepStatus::Running;
        Steer(*input, Here(*player), target->transform().position());
        return StepStatus::Running;
    }
    int failureExitCode() const override { return 3; }

private:
    // The player's tikkel, or the monster the player drives.
    static const Component* Player() {
        // The tikkel takes precedence and the monster is used only when there is none. An inactive
        // object counts as no player, so the step waits instead of steering something that is
        // switched off.
        if (!GameController::Exists()) return nullptr;
        const GameController& rules = GameController::Instance();
        const Component* player = rules.charControl.Get();
        if (!player) player = rules.bossControl.Get();
        return player && player->gameObject().activeInHierarchy() ? player : nullptr;
    }
    static Vector2 Here(const Component& player) { return player.transform().position(); }
    bool Reached(const GameObject& target, Vector2 at) const {
        // The radius widens the arrival test and does not replace it: with a "within" of 0.1,
        // touching the target still ends the walk.
        return (within_ > 0.0f && Vector2::Distance(target.transform().position(), at) <= within_) ||
               WalkToStep::Arrived(target, at);
    }
    static std::string Where(Vector2 at) {
        std::string text(1, '(');
        text += std::to_string(std::lround(at.x));
        text += ", ";
        text += std::to_string(std::lround(at.y));
        text += ')';
        return text;
    }

    void Steer(Input& input, Vector2 here, Vector2 goal) {
        const double now = Time::unscaledTime();
        // A goal that moved more than half a unit since the last plan forces a new one at once, as
        // when a nearer target takes over. Smaller moves wait for the timer.
        const bool newGoal = Vector2::Distance(goal, plannedGoal_) > 0.5f;
        if (path_.empty() || now >= nextPlan_ || newGoal) {
            nextPlan_ = now + kReplanSeconds;
            PathfindingSystem* paths = PathfindingSystem::Instance();
            // Without a grid graph the path is the goal alone, which makes the walk a straight
            // line.
            std::vector<Vector2> path = paths && paths->hasGraph() ? paths->graph().FindPath(here, goal, true)
                                                                   : std::vector<Vector2>{goal};
            // A shut door cuts the way: keep to the way planned before, up to the door, as a player
            // would wait there; with none planned yet, stand rather than walk into a wall.
            if (!path.empty() || newGoal) {
                // Waypoint progress belongs to one path, so it restarts with each replacement. A
                // new goal replaces the path even with an empty one, since the old way led
                // somewhere else.
                path_ = std::move(path);
                next_ = 0;
            }
            plannedGoal_ = goal;
        }
        if (path_.empty()) {
            input.SetStickOverride(std::nullopt);
            return;
        }
        while (next_ + 1 < path_.size() && Vector2::Distance(here, path_[next_]) < kWaypointReach) ++next_;
        // The loop above skips waypoints already within reach but never the last, so the final
        // approach aims at the end of the path until arrival is reported.
        const Vector2 toward = path_[std::min(next_, path_.size() - 1)] - here;
        // A vector this short (under 0.001 units) has no usable direction, so the stick is
        // released instead of normalizing it.
        input.SetStickOverride(toward.SqrMagnitude() > 1e-6f ? std::optional<Vector2>(toward.Normalized())
                                                             : std::nullopt);
    }

    std::string target_;
    double timeout_;
    float within_;  // stops this far from the target's centre; 0: walks up to it
    double end_ = -1;
    double nextPlan_ = 0;
    Vector2 plannedGoal_;
    std::vector<Vector2> path_;
    size_t next_ = 0;
    int arrivedFrames_ = 0;
};

}  // namespace

// The first of these components found decides alone; an object with none of them is never finished
// and stays a valid goal.
bool WalkToStep::Finished(const GameObject& object) {
    // A caught tikkel is no longer one to go after.
    if (const auto* character = object.GetComponent<CharacterManager>()) return character->IsDead();
    if (const auto* point = object.GetComponent<MissionInGameController>()) return point->completed;
    if (const auto* machine = object.GetComponent<MachineController>()) return machine->Finished();
    return false;
}

GameObject* WalkToStep::NearestTarget(const std::string& nameOrTag, Vector2 from, const GameObject* self) {
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    Engine::Get().ForEachObject([&](GameObject& object) {
        if (&object == self || object.IsDestroying() || !object.activeInHierarchy()) return;
        if (object.name() != nameOrTag && object.tag() != nameOrTag) return;
        if (Finished(object)) return;
        const float distance = Vector2::Distance(from, object.transform().position());
        // The strict comparison keeps the first object visited when two are equally far.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &object;
        }
    });
    return best;
}

bool WalkToStep::Arrived(const GameObject& target, Vector2 at) {
    // The distance test comes first and also serves targets that have no collider.
    if (Vector2::Distance(target.transform().position(), at) <= kArrival) return true;
    // Touching the object or a part of it (a cabinet's hiding area, a machine's box).
    for (Collider2D* collider : Physics2D::OverlapCircleAll(at, kTouch)) {
        const GameObject& touched = collider->gameObject();
        const Transform* parent = touched.transform().parent();
        // Only the target itself or its direct children count; a collider nested two levels down
        // does not.
        if (&touched == &target || (parent && &parent->gameObject() == &target)) return true;
    }
    return false;
}

void WalkToStep::Register() {
    // The factory checks the members while the script is read and returns null with a message on
    // bad input. The closing list names the optional members it accepts besides the target.
    Automation::RegisterStep(
        "walkTo",
        [](const Json& step, std::string& error) -> std::unique_ptr<ScriptStep> {
            if (!step["walkTo"].is_string() || step["walkTo"].get<std::string>().empty()) {
                error = "\"walkTo\" needs the name or tag of an object, such as \"Mission\"";
                return nullptr;
            }
            double timeout = 0;
            if (!StepMembers::Seconds(step, "timeout", WalkToStep::kDefaultTimeout, timeout, error))
                return nullptr;
            double within = 0;
            // The default of 0 switches the radius test off, leaving only touch and the fixed
            // arrival distance.
            if (!StepMembers::Distance(step, "within", 0.0, within, error)) return nullptr;
            return std::make_unique<WalkTo>(step["walkTo"].get<std::string>(), timeout, within);
        },
        {"timeout", "within"});
}

}  // namespace tikkel
