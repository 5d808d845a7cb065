/*
 * Ties a skeleton to the animation state that poses it. Both are made from the same rig data and
 * replaced together, and both are null while there is no rig. Enabling registers the component
 * with the AnimationSystem, and Step then advances the state before applying it to the skeleton.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/SkeletonDataCache.h"

namespace tikkel {

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data, std::string_view skinName) {
    if (state_) state_->ClearTracks();
    if (stepping_)
        retiredState_ = std::move(state_);
    else
        state_.reset();
    skeleton_.reset();
    if (!data) return;
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(data);
    // An unknown name changes nothing, so the default skin picked by the Skeleton's constructor
    // stays.
    if (!skinName.empty()) skeleton_->SetSkin(skinName);
    skeleton_->SetSlotsToSetupPose();
}

bool SkeletonAnimation::LoadSkeletonData(std::string_view assetPath, std::string_view skinName) {
    auto data = SkeletonDataCache::Get(assetPath);
    // Runs even when loading failed: null data drops the previous rig, so valid() is false
    // afterwards.
    SetSkeletonData(data, skinName);
    return data != nullptr;
}

bool SkeletonAnimation::MixSkins(const std::vector<std::string>& skinNames) {
    if (!skeleton_) return false;
    Skin mix("mix");
    bool any = false;
    for (const std::string& name : skinNames)
        if (const Skin* skin = skeleton_->data().FindSkin(name)) {
            mix.AddSkin(*skin);
            any = true;
        }
    // Leaves before the skeleton is touched, so the current skin stays when no name matched.
    if (!any) return false;
    skeleton_->SetSkin(std::move(mix));
    skeleton_->SetSlotsToSetupPose();
    return true;
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
    return skeleton_ && skeleton_->data().FindAnimation(name) != nullptr;
}

float SkeletonAnimation::GetDuration(std::string_view name) const {
    const Animation* a = skeleton_ ? skeleton_->data().FindAnimation(name) : nullptr;
    return a ? a->duration : 0.0f;
}

void SkeletonAnimation::Step(float deltaSeconds) {
    if (!state_) return;
    stepping_ = true;
    // The scale applies to time, so 0.5 turns a step of 0.02 seconds into 0.01.
    state_->Update(deltaSeconds * timeScale);
    stepping_ = false;
    retiredState_.reset();
    // A handler may have swapped or dropped the rig.
    if (state_ && skeleton_) state_->Apply(*skeleton_);
}

void SkeletonAnimation::OnEnable() {
    AnimationSystem::Get().Add(*this);
}
void SkeletonAnimation::OnDisable() {
    // TryGet may yield null, and then there is no list to leave.
    if (AnimationSystem* system = AnimationSystem::TryGet()) system->Remove(*this);
}

}  // namespace tikkel
