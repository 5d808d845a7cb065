#include "framework/scene/TimeManager.h"

#include "engine/core/Time.h"
#include "framework/events/EventDispatcher.h"

namespace tikkel {
namespace {
constexpr float kNormalFixedStep = 0.02f;
}

void TimeManager::Start() {
    RegisterListener(this, EventID::PauseGame, {this, &TimeManager::OnPauseGame});
    RegisterListener(this, EventID::ContinueGame, {this, &TimeManager::OnContinueGame});
}

void TimeManager::OnDestroy() {
    RemoveListener(this, EventID::PauseGame, {this, &TimeManager::OnPauseGame});
    RemoveListener(this, EventID::ContinueGame, {this, &TimeManager::OnContinueGame});
    // A pause or a slow motion belongs to its scene: the next one starts at full speed.
    if (changedTime_) {
        Time::SetTimeScale(1.0f);
        Time::SetFixedDeltaTime(kNormalFixedStep);
    }
}

void TimeManager::SetPause(bool value) {
    SetTimeScale(value ? 0.0f : 1.0f);
}

void TimeManager::SetTimeScale(float value) {
    changedTime_ = true;
    Time::SetTimeScale(value);
}

void TimeManager::Slomotion(float slowdown) {
    SetTimeScale(slowdown);
    Time::SetFixedDeltaTime(Time::timeScale() * kNormalFixedStep);
}

// The physics step stays as slow motion left it.
void TimeManager::DoNormal() {
    SetTimeScale(1.0f);
}

void TimeManager::OnPauseGame(Component*, const std::any&) {
    SetPause(true);
}

void TimeManager::OnContinueGame(Component*, const std::any&) {
    SetPause(false);
}

}  // namespace tikkel
