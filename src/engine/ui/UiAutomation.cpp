#include "engine/ui/UiAutomation.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/automation/Automation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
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

class TapStep : public ScriptStep {
public:
    TapStep(std::string target, double timeout) : target_(std::move(target)), timeout_(timeout) {}

    StepStatus Tick(std::string& failure) override {
        EventSystem& events = EventSystem::Get();
        if (pressed_) {
            events.ProcessPointer(EventSystem::kScriptPointer, at_, false);
            return StepStatus::Done;
        }
        if (end_ < 0.0) end_ = Time::unscaledTime() + timeout_;
        GameObject* element = FindTapTarget(target_);
        const RectTransform* rt = element ? element->GetComponent<RectTransform>() : nullptr;
        if (!rt || !rt->CenterOnScreen(at_)) {
            if (Time::unscaledTime() + 1e-7 < end_) return StepStatus::Running;
            failure = Format("no active, interactable element '{0}' to tap", target_);
            return StepStatus::Failed;
        }
        // Something drawn over it (a scene transition fading out, a popup opening) is waited out for
        // as long as the step may take; after that the tap lands where a finger would.
        const bool waiting = Time::unscaledTime() + 1e-7 < end_;
        if (GameObject* hit = UiRaycaster::Raycast(at_);
            hit && !hit->transform().IsChildOf(element->transform()) && hit != element) {
            if (waiting) return StepStatus::Running;
            Log::Info(Format("tap on '{0}' landed on '{1}', which covers it", target_, hit->Path()));
        }
        events.ProcessPointer(EventSystem::kScriptPointer, at_, true);
        pressed_ = true;
        return StepStatus::Running;
    }

private:
    std::string target_;
    double timeout_;
    double end_ = -1.0;
    Vector2 at_;
    bool pressed_ = false;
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
            if (!target.is_string() || target.get<std::string>().empty()) {
                error = "\"tap\" needs an object name or path";
                return nullptr;
            }
            double timeout = 5.0;
            if (step.contains("timeout")) {
                if (!step["timeout"].is_number()) {
                    error = "\"timeout\" of a tap must be a number of seconds";
                    return nullptr;
                }
                timeout = step["timeout"].get<double>();
            }
            return std::make_unique<TapStep>(target.get<std::string>(), timeout);
        },
        {"timeout"});
}

}  // namespace tikkel::UiAutomation
