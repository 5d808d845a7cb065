#pragma once

#include <any>

#include "engine/core/Component.h"

namespace tikkel {

// Game time scale: stops the game while the settings popup is open, and slow motion.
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
};

}  // namespace tikkel
