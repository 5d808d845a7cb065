#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace tikkel {

class TweenCore;

// Runs every tween once a frame, after Update and the routines, on game or real time. Tweens made
// during the pass (by callbacks) start on the next frame; killed and finished ones are dropped after it.
class TweenSystem : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;

    // The running engine's tween system, added to it on first use.
    static TweenSystem& Get();

    void OnAfterUpdate() override;
    void Add(std::shared_ptr<TweenCore> tween);
    // Kills every running tween on that target (completing it first when asked); returns how many.
    int Kill(const void* targetKey, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(const void* targetKey) const;
    // Tweens still alive, sequences counting once.
    size_t activeCount() const;

private:
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    double lastGameTime_ = 0.0;
    double lastRealTime_ = 0.0;
    bool clockKnown_ = false;
    static inline TweenSystem* current_ = nullptr;
};

}  // namespace tikkel
