#pragma once

#include <any>

#include "engine/core/Component.h"

namespace tikkel {

// Game time scale, placed in the scenes that pause: PauseGame stops game time (and with it the routines
// waiting on it) until ContinueGame, and slow motion. When its scene ends it leaves full speed behind.
class TimeManager : public Component {
public:
    float slowdownFactor = 0.5f;
    float slowdownLength = 1.0f;

    void Start() override;
    void OnDestroy() override;

    void SetPause(bool value);
    void SetTimeScale(float value);
    void Slomotion() { Slomotion(slowdownFactor); }
    void Slomotion(float slowdown);
    void DoNormal();

private:
    void OnPauseGame(Component* sender, const std::any& param);
    void OnContinueGame(Component* sender, const std::any& param);

    bool changedTime_ = false;
};

}  // namespace tikkel
