/*
 * Puts one character's skeleton behind calls that tolerate its absence: setters do nothing and
 * getters return a neutral value. Track 0 carries the main animation, and its name is remembered
 * so that SetAnimation can skip repeats. Requests that come too early are kept, a sorting order in
 * pendingOrder_ and callbacks in waitingForSkeleton_, and Update delivers them once the parts
 * exist. Update also moves the running fade forward, so fades need the component to be updating.
 */
#include "match/animation/CharacterAnimationController.h"

#include <cmath>
#include <utility>

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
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
    // A repeat of the current name is ignored as a whole: loop, time scale and callback of the new
    // call are not applied. Use SetAnimationWithLoopCount to start the same animation again.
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
    // Clearing a track leaves the bones where the animation last put them, so the skeleton is set
    // back to its setup pose. This affects the whole skeleton, not just the bones of that track.
    if (ske->skeleton()) ske->skeleton()->SetToSetupPose();
}

void CharacterAnimationController::ClearTrackAdd() {
    SkeletonAnimation* ske = Skeleton();
    if (!ske || !ske->state()) return;
    // Starts at 1, so the main animation on track 0 plays on.
    for (int track = 1; track < ske->state()->trackCount(); ++track) ske->state()->ClearTrack(track);
}

// Changes only the entry playing now on that track; an animation started later brings its own time
// scale. SetTimeScaleMain scales the whole skeleton instead.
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

// Takes over another skeleton and its renderer; null detaches both.
void CharacterAnimationController::ChangeCharacterSkeleton(SkeletonAnimation* skeleton) {
    characterSkeleton = skeleton;
    meshSkeleton = skeleton ? skeleton->GetComponent<SkeletonRenderer>() : nullptr;
    ResetAnimationState();
    // An order requested before there was a renderer goes to the new one. The exchange empties the
    // request, so Update does not apply it a second time.
    if (pendingOrder_ && meshSkeleton) ApplyOrder(*std::exchange(pendingOrder_, std::nullopt));
}

// Compares addresses, so the same data loaded twice counts as two different assets.
bool CharacterAnimationController::IsSameSkeletonDataAsset(const SkeletonData* asset) const {
    const SkeletonAnimation* ske = Skeleton();
    return ske && asset && ske->skeleton() && &ske->skeleton()->data() == asset;
}

bool CharacterAnimationController::SkeletonReady() const {
    const SkeletonAnimation* ske = Skeleton();
    return ske && ske->valid();
}

// Runs the callback at once, inside this call, when the skeleton is ready; otherwise a later
// Update runs it, in the order of asking.
void CharacterAnimationController::WaitSkeleton(std::function<void()> callback) {
    if (!callback) return;
    if (SkeletonReady()) {
        callback();
        return;
    }
    waitingForSkeleton_.push_back(std::move(callback));
}

void CharacterAnimationController::SetOrderLayer(int value) {
    if (!meshSkeleton) meshSkeleton = GetComponent<SkeletonRenderer>();
    if (!meshSkeleton) {
        // Only the latest value is kept, so of several early requests the last one wins.
        pendingOrder_ = value;
        return;
    }
    pendingOrder_.reset();
    ApplyOrder(value);
}

// Needs meshSkeleton to be set; each caller checks that first.
void CharacterAnimationController::ApplyOrder(int value) {
    // The depth sort owns the order; a raised character is lifted above every depth.
    if (auto* depth = meshSkeleton->GetComponent<DepthSorted>()) {
        depth->lift = value;
        return;
    }
    meshSkeleton->sortingOrder = value;
}

void CharacterAnimationController::SetSortingLayer(int value) {
    if (meshSkeleton) meshSkeleton->sortingLayer = value;
}

// Changes the alpha alone and leaves the tint as it is.
void CharacterAnimationController::SetOpacity(float value) {
    SkeletonAnimation* ske = Skeleton();
    if (ske && ske->skeleton()) ske->skeleton()->color.a = value;
}

float CharacterAnimationController::Opacity() const {
    const SkeletonAnimation* ske = Skeleton();
    return ske && ske->skeleton() ? ske->skeleton()->color.a : 1.0f;
}

// Starts a fade that Update carries out, replacing any fade still running together with its
// callback. If the opacity is already at the target, the running fade is dropped and callBack is
// not called.
void CharacterAnimationController::SetFadeOpacity(float value, float speed, std::function<void()> callBack) {
    if (Opacity() == value) {
        fade_.reset();
        return;
    }
    fade_ = Fade{value, speed, std::move(callBack)};
}

void CharacterAnimationController::Update() {
    if (pendingOrder_) {
        if (!meshSkeleton) meshSkeleton = GetComponent<SkeletonRenderer>();
        if (meshSkeleton) ApplyOrder(*std::exchange(pendingOrder_, std::nullopt));
    }
    if (!waitingForSkeleton_.empty() && SkeletonReady()) {
        // The list is moved out first, so a callback that queues another one does not change the
        // list being walked.
        auto waiting = std::exchange(waitingForSkeleton_, {});
        for (auto& callback : waiting) callback();
    }
    if (!fade_) return;
    const float alpha = Opacity();
    // Covers a share of the remaining distance each frame. From 1 towards 0 with speed 5 and a
    // frame of 0.02 s the share is 0.1, giving 0.9, then 0.81. The cap at 1 keeps a long frame
    // from overshooting the target.
    float next = alpha + (fade_->target - alpha) * std::min(1.0f, fade_->speed * Time::deltaTime());
    // The steps shrink as the target gets near and would drag on, so within 0.05 the fade jumps to
    // the exact value and ends.
    if (std::fabs(fade_->target - next) > 0.05f) {
        SetOpacity(next);
        return;
    }
    SetOpacity(fade_->target);
    // The callback is taken out and the fade cleared before it is called, so a new fade started
    // from inside it is not wiped out.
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

// Without a skeleton the scale reads 1, the unflipped normal size.
float CharacterAnimationController::GetScaleSkeletonX() const {
    const SkeletonAnimation* ske = Skeleton();
    return ske && ske->skeleton() ? ske->skeleton()->scaleX : 1.0f;
}

float CharacterAnimationController::GetScaleSkeletonY() const {
    const SkeletonAnimation* ske = Skeleton();
    return ske && ske->skeleton() ? ske->skeleton()->scaleY : 1.0f;
}

// Switches only the renderer, whereas ActiveMainSkeleton switches the whole object that holds the
// skeleton, with everything else on it.
void CharacterAnimationController::ActiveSkeleton(bool value) {
    if (meshSkeleton) meshSkeleton->SetEnabled(value);
}

void CharacterAnimationController::ActiveMainSkeleton(bool value) {
    if (SkeletonAnimation* ske = Skeleton()) ske->gameObject().SetActive(value);
}

void CharacterAnimationController::SetAnimationStateEvent(EventHandler handler) {
    SkeletonAnimation* ske = Skeleton();
    // There is a single handler per animation state, so a new one replaces the one before.
    if (ske && ske->state()) ske->state()->onEvent = std::move(handler);
}

}  // namespace tikkel
