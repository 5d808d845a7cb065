/*
 * Drives the cover's opacity with frame routines, down to 0 on enable and up to 1 before a scene
 * load. Unscaled time keeps fades moving while game time is stopped.
 */
#include "framework/scene/SceneFader.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/events/EventDispatcher.h"

namespace tikkel {

void SceneFader::OnEnable() {
    StartRoutine(FadeIn());
}

void SceneFader::LoadScene(std::string sceneName) {
    StartRoutine(FadeOutAndLoad(std::move(sceneName)));
}

Routine SceneFader::FadeIn() {
    alpha_ = 1.0f;
    while (alpha_ > 0.0f) {
        co_await NextFrame{};
        // With fadeSeconds at 1, a 0.25 second frame takes alpha from 1 to 0.75.
        alpha_ = std::max(0.0f, alpha_ - Time::unscaledDeltaTime() / fadeSeconds);
    }
}

Routine SceneFader::FadeOutAndLoad(std::string sceneName) {
    while (alpha_ < 1.0f) {
        co_await NextFrame{};
        alpha_ = std::min(1.0f, alpha_ + Time::unscaledDeltaTime() / fadeSeconds);
    }
    // Listeners of the old scene would otherwise outlive their objects.
    EventDispatcher::ClearAllListener();
    SceneManager::LoadSceneAsync(sceneName);
}

}  // namespace tikkel
