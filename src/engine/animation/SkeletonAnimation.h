#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Component.h"

namespace tikkel {

// A skeleton on an object, posed every frame by its animation state (stepped by the AnimationSystem
// after every Update). Drawn by a SkeletonRenderer on the same object.
class SkeletonAnimation : public Component {
public:
    // Replaces the rig: clears the tracks and makes a new skeleton in the set-up pose showing `skinName`
    // (the default skin when empty or missing).
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data, std::string_view skinName = {});
    // The same from a rig file in the assets folder; false when it cannot be loaded.
    bool LoadSkeletonData(std::string_view assetPath, std::string_view skinName = {});
    bool valid() const { return skeleton_ != nullptr; }

    Skeleton* skeleton() { return skeleton_.get(); }
    const Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* state() { return state_.get(); }

    // Builds a skin named "mix" from the named skins of the rig, added in order (later ones override),
    // shows it and resets the slots to the set-up pose. Names the rig lacks are skipped; false if
    // none was found.
    bool MixSkins(const std::vector<std::string>& skinNames);
    bool HasAnimation(std::string_view name) const;
    float GetDuration(std::string_view name) const;

    // Advances the state by `deltaSeconds` and poses the skeleton.
    void Step(float deltaSeconds);

    float timeScale = 1.0f;
    bool useUnscaledTime = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    // A rig swapped from inside a callback keeps the old state alive until its step is over.
    std::unique_ptr<AnimationState> retiredState_;
    bool stepping_ = false;
};

}  // namespace tikkel
