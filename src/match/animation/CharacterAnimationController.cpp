#include "match/animation/CharacterAnimationController.h"

#include <cmath>
#include <utility>

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "match/animation/SkeletonAnimHelper.h"
#include "match/build/DepthSorted.h"

namespace tikkel {

void CharacterAnimationController::Awake() {
    if (!characterSkeleton) characterSkeleton = GetComponent<SkeletonAnimation>();
    if (!meshSkeleton) meshSkeleton = GetComponent<SkeletonRenderer>();
}

void CharacterAnimationController::SetAnimation(std::string_view name, bool loop, float timeScale,
                                                Callback callBack) {
    if (name == currentAnimationState) return;
    SetAnimationWithLoopCount(name, loop, timeScale, std::move(callBack));
}

void CharacterAnimationController::SetAnimationWithLoopCount(std::string_view name, bool loop,
                                                             float timeScale, Callback callBack) {
    if (SkeletonAnimation* ske = Skeleton())
        SkeletonAnimHelper::PlayAnim(*ske, 0, name, loop, timeScale, std::move(callBack));
    currentAnimationState = std::string(name);
}

void CharacterAnimationController::AddAnimation(std::string_view animation, bool loop, int trackIndex,
                                                float timeScale, Callback callBack) {
    if (SkeletonAnimation* ske = Skeleton())
        SkeletonAnimHelper::AddAnimation(*ske, animation, loop, trackIndex, timeScale, std::move(callBack));
}

void CharacterAnimationController::ClearTrack() {
    ResetAnimationState();
    if (SkeletonAnimation* ske = Skeleton()) SkeletonAnimHelper::ClearAllTrack(*ske);
}

void CharacterAnimationController::ClearTrack(int trackIndex) {
    SkeletonAnimation* ske = Skeleton();
    if (!ske) return;
    SkeletonAnimHelper::ClearTrack(*ske, trackIndex);
    if (ske->skeleton()) ske->skeleton()->SetToSetupPose();
}

void CharacterAnimationController::ClearTrackAdd() {
    SkeletonAnimation* ske = Skeleton();
    if (!ske || !ske->state()) return;
    for (int track = 1; track < ske->state()->trackCount(); ++track) ske->state()->ClearTrack(track);
}

void CharacterAnimationController::SetScaleCurrentAnim(int trackIndex, float timeScale) {
    SkeletonAnimation* ske = Skeleton();
    if (!ske || !ske->state()) return;
    if (TrackEntryPtr entry = ske->state()->GetCurrent(trackIndex)) entry->timeScale = timeScale;
}

void CharacterAnimationController::SetTimeScaleMain(float value) {
    if (SkeletonAnimation* ske = Skeleton()) ske->timeScale = value;
}

float CharacterAnimationController::GetTimeDurationAnimation(std::string_view name) const {
    const SkeletonAnimation* ske = Skeleton();
    return ske ? ske->GetDuration(name) : 0.0f;
}

bool CharacterAnimationController::HasAnimation(std::string_view name) const {
    const SkeletonAnimation* ske = Skeleton();
    return ske && ske->HasAnimation(name);
}

void CharacterAnimationController::SetSkin(const std::vector<std::string>& skinNames) {
    if (SkeletonAnimation* ske = Skeleton()) SkeletonAnimHelper::MixSkin(*ske, skinNames);
}

void CharacterAnimationController::ChangeSkeletonDataAsset(std::shared_ptr<const SkeletonData> dataAsset,
                                                           std::string_view skinName) {
    ResetAnimationState();
    if (SkeletonAnimation* ske = Skeleton())
        SkeletonAnimHelper::SetSkeletonDataAsset(*ske, std::move(dataAsset), skinName);
}

void CharacterAnimationController::SetOrderLayer(int value) {
    // The depth sort owns the order; a raised character is lifted above every depth.
    if (auto* depth = GetComponent<DepthSorted>()) {
        depth->lift = value;
        return;
    }
    if (meshSkeleton) meshSkeleton->sortingOrder = value;
}

void CharacterAnimationController::SetSortingLayer(int value) {
    if (meshSkeleton) meshSkeleton->sortingLayer = value;
}

void CharacterAnimationController::SetOpacity(float value) {
    SkeletonAnimation* ske = Skeleton();
    if (ske && ske->skeleton()) ske->skeleton()->color.a = value;
}

float CharacterAnimationController::Opacity() const {
    const SkeletonAnimation* ske = Skeleton();
    return ske && ske->skeleton() ? ske->skeleton()->color.a : 1.0f;
}

void CharacterAnimationController::SetFadeOpacity(float value, float speed, std::function<void()> callBack) {
    if (Opacity() == value) {
        fade_.reset();
        return;
    }
    fade_ = Fade{value, speed, std::move(callBack)};
}

void CharacterAnimationController::Update() {
    if (!fade_) return;
    const float alpha = Opacity();
    float next = alpha + (fade_->target - alpha) * std::min(1.0f, fade_->speed * Time::deltaTime());
    if (std::fabs(fade_->target - next) > 0.05f) {
        SetOpacity(next);
        return;
    }
    SetOpacity(fade_->target);
    auto done = std::move(fade_->done);
    fade_.reset();
    if (done) done();
}

void CharacterAnimationController::SetScaleSkeleton(float scaleX, float scaleY) {
    SetScaleSkeletonX(scaleX);
    SetScaleSkeletonY(scaleY);
}

void CharacterAnimationController::SetScaleSkeletonX(float scaleX) {
    SkeletonAnimation* ske = Skeleton();
    if (ske && ske->skeleton()) ske->skeleton()->scaleX = scaleX;
}

void CharacterAnimationController::SetScaleSkeletonY(float scaleY) {
    SkeletonAnimation* ske = Skeleton();
    if (ske && ske->skeleton()) ske->skeleton()->scaleY = scaleY;
}

float CharacterAnimationController::GetScaleSkeletonX() const {
    const SkeletonAnimation* ske = Skeleton();
    return ske && ske->skeleton() ? ske->skeleton()->scaleX : 1.0f;
}

void CharacterAnimationController::ActiveSkeleton(bool value) {
    if (meshSkeleton) meshSkeleton->SetEnabled(value);
}

void CharacterAnimationController::SetAnimationStateEvent(EventHandler handler) {
    SkeletonAnimation* ske = Skeleton();
    if (ske && ske->state()) ske->state()->onEvent = std::move(handler);
}

}  // namespace tikkel
