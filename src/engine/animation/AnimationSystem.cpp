/*
 * Keeps one list of animators and one of skeletal animations and runs both once a frame. Animators
 * go first, so a skeletal animation started by a state change is stepped in the same frame.
 * Removal only empties a list entry, and the next run erases it, so members may come and go during
 * a run.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <cassert>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace tikkel {
namespace {

// Steps every live member by index, so members added or removed meanwhile are safe, then drops the
// removed and destroyed ones.
template <class T, class Fn>
void Run(std::vector<Ref<T>>& members, Fn&& fn) {
    for (size_t i = 0; i < members.size(); ++i)
        if (T* member = members[i].Get(); member && member->isActiveAndEnabled()) fn(*member);
    std::erase_if(members, [](const Ref<T>& r) { return !r; });
}

template <class T>
void Forget(std::vector<Ref<T>>& members, const T& member) {
    // Resetting instead of erasing keeps the positions of a Run in progress, so no other member is
    // skipped.
    for (Ref<T>& r : members)
        if (r.Get() == &member) r.Reset();
}

}  // namespace

AnimationSystem::AnimationSystem() {
    assert(!current_ && "one animation system at a time");
    current_ = this;
}

AnimationSystem::~AnimationSystem() {
    current_ = nullptr;
}

AnimationSystem& AnimationSystem::Get() {
    // The constructor sets current_, which is what makes the return below valid.
    if (!current_) Engine::Get().AddSystem(std::make_unique<AnimationSystem>());
    return *current_;
}

void AnimationSystem::Add(Animator& animator) {
    animators_.push_back(&animator);
}
void AnimationSystem::Add(SkeletonAnimation& skeleton) {
    skeletons_.push_back(&skeleton);
}
void AnimationSystem::Remove(const Animator& animator) {
    Forget(animators_, animator);
}
void AnimationSystem::Remove(const SkeletonAnimation& skeleton) {
    Forget(skeletons_, skeleton);
}

void AnimationSystem::OnAfterUpdate() {
    const float dt = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    Run(animators_, [dt](Animator& a) { a.Evaluate(dt); });
    Run(skeletons_, [dt, unscaled](SkeletonAnimation& s) { s.Step(s.useUnscaledTime ? unscaled : dt); });
}

}  // namespace tikkel
