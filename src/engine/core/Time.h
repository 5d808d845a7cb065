#pragma once

#include <cstdint>

namespace tikkel {

struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    double frameAdvance = 0.0;  // game seconds this frame, kept in double so long runs do not drift
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

// Game time (scaled), real time (unscaled) and the fixed physics step, as seen by the current frame.
// Inside FixedUpdate, deltaTime() is the fixed step.
class Time {
public:
    static double time() { return state_.time; }
    static float deltaTime() { return state_.inFixedStep ? state_.fixedDeltaTime : state_.deltaTime; }
    static double unscaledTime() { return state_.unscaledTime; }
    static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
    static double fixedTime() { return state_.fixedTime; }
    static float fixedDeltaTime() { return state_.fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds);
    static float timeScale() { return state_.timeScale; }
    static void SetTimeScale(float scale);
    static uint64_t frameCount() { return state_.frameCount; }
    static bool inFixedTimeStep() { return state_.inFixedStep; }
    // Longest frame the game clock will advance by, so a stall does not tunnel objects through walls.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

private:
    friend class Engine;
    static inline TimeState state_{};
};

}  // namespace tikkel
