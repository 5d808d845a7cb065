#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace tikkel {

class Animator;
class SkeletonAnimation;

// Runs every enabled Animator, then steps every enabled SkeletonAnimation, once a frame after the
// objects' Update: triggers set in Update change state (and start skeletal animations) in the same
// frame, and LateUpdate sees the frame's pose and may adjust bones before drawing.
class AnimationSystem : public EngineSystem {
public:
    AnimationSystem();
    ~AnimationSystem() override;

    // The running engine's animation system, added to it on first use.
    static AnimationSystem& Get();
    static AnimationSystem* TryGet() { return current_; }

    void Add(Animator& animator);
    void Add(SkeletonAnimation& skeleton);
    void Remove(const Animator& animator);
    void Remove(const SkeletonAnimation& skeleton);

    void OnAfterUpdate() override;

private:
    static inline AnimationSystem* current_ = nullptr;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<SkeletonAnimation>> skeletons_;
};

}  // namespace tikkel
