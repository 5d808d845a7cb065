#include "engine/ui/UiAutomation.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/automation/Automation.h"
#include "engine/automation/StepMembers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/system/Format.h"
#include "engine/system/Log.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycaster.h"

namespace tikkel::UiAutomation {
namespace {

bool NameMatches(const GameObject& o, std::string_view nameOrPath) {
    if (o.name() == nameOrPath) return true;
    const std::string path = o.Path();
    return path == nameOrPath || (path.size() > nameOrPath.size() && path.ends_with(nameOrPath) &&
                                  path[path.size() - nameOrPath.size() - 1] == '/');
}

// A selectable must be interactable; anything else that answers presses counts as well.
bool Interactable(GameObject& o) {
    if (const Selectable* s = EventSystem::HandlerOn<Selectable>(&o)) return s->IsInteractable();
    return EventSystem::HandlerOn<IPointerClickHandler>(&o) ||
           EventSystem::HandlerOn<IPointerDownHandler>(&o) || EventSystem::HandlerOn<IDragHandler>(&o);
}

// Taps an element by name once it can take the tap: it is there, interactable, and a finger at its
// centre would reach it rather than whatever is drawn over it (a scene transition fading out, a popup
// still opening). Until the timeout it waits; then the run fails, naming what would take the tap,
// unless the tap is optional and the element never appeared at all.
class TapStep : public ScriptStep {
public:
    TapStep(std::string target, double timeout, bool optional)
        : target_(std::move(target)), timeout_(timeout), optional_(optional) {}

    StepStatus Tick(std::string& failure) override {
        if (end_ < 0.0) end_ = Time::unscaledTime() + timeout_;
        const bool waiting = Time::unscaledTime() + 1e-7 < end_;
        GameObject* element = FindTapTarget(target_);
        const RectTransform* rt = element ? element->GetComponent<RectTransform>() : nullptr;
        Vector2 at;
        if (!rt || !rt->CenterOnScreen(at)) {
            if (waiting) return StepStatus::Running;
            if (optional_) {
                Log::Info(Format("optional tap on '{0}' passed over: it did not appear within {1} s", target_,
                                 timeout_));
                return StepStatus::Done;
            }
            failure = Format("no active, interactable element '{0}' to tap within {1} s", target_, timeout_);
            return StepStatus::Failed;
        }
        GameObject* hit = UiRaycaster::Raycast(at);
        if (!hit || (hit != element && !hit->transform().IsChildOf(element->transform()))) {
            if (waiting) return StepStatus::Running;
            failure = hit ? Format("'{0}' could not take the tap within {1} s: '{2}' would take it",
                                   element->Path(), timeout_, hit->Path())
                          : Format("'{0}' could not take the tap within {1} s: it does not take pointer hits",
                                   element->Path(), timeout_);
            return StepStatus::Failed;
        }
        // Down and up in this same frame, so nothing that opens in between can take the release.
        EventSystem& events = EventSystem::Get();
        events.ProcessPointer(EventSystem::kScriptPointer, at, true);
        events.ProcessPointer(EventSystem::kScriptPointer, at, false);
        return StepStatus::Done;
    }
    int failureExitCode() const override { return 3; }

private:
    std::string target_;
    double timeout_;
    bool optional_;
    double end_ = -1.0;
};

}  // namespace

GameObject* FindTapTarget(std::string_view nameOrPath) {
    GameObject* top = nullptr;
    UiRaycaster::ForEachInDrawOrder([&](GameObject& o, Canvas&) {
        if (NameMatches(o, nameOrPath) && o.GetComponent<RectTransform>() && Interactable(o)) top = &o;
        return true;
    });
    return top;
}

void RegisterScriptSteps() {
    Automation::RegisterStep(
        "tap",
        [](const nlohmann::ordered_json& step, std::string& error) -> std::unique_ptr<ScriptStep> {
            const auto& target = step["tap"];
            double timeout = 5.0;
            bool optional = false;
            if (!StepMembers::Seconds(step, "timeout", 5.0, timeout, error) ||
                !StepMembers::Flag(step, "optional", false, optional, error))
                return nullptr;
            if (Vector2 at; StepMembers::WindowPoint(target, at)) {
                if (step.contains("timeout") || step.contains("optional")) {
                    error =
                        "a tap at a place happens at once: \"timeout\" and \"optional\" are for a tap on a "
                        "name";
                    return nullptr;
                }
                return Input::MakeGestureStep(at, at, 0.0);
            }
            if (!target.is_string() || target.get<std::string>().empty()) {
                error = "\"tap\" needs an object name or path, or [x, y] in fractions of the window";
                return nullptr;
            }
            return std::make_unique<TapStep>(target.get<std::string>(), timeout, optional);
        },
        {"timeout", "optional"});
}

}  // namespace tikkel::UiAutomation
