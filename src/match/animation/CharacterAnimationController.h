#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/TrackEntry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class SkeletonAnimation;
class SkeletonData;
class SkeletonRenderer;

// The per-object animation helper: plays named animations on the object's skeleton without
// restarting the one already playing, mixes skins, fades and scales the skeleton, and hands the
// skeleton's events to the character that owns it.
class CharacterAnimationController : public Component {
public:
    // How a skeleton is drawn against masks. The world has no masks yet, so the mode is only kept.
    enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

    using Callback = std::function<void(TrackEntry&)>;
    using EventHandler = std::function<void(TrackEntry&, const SkeletonEvent&)>;

    Ref<SkeletonAnimation> characterSkeleton;
    Ref<SkeletonRenderer> meshSkeleton;
    std::string currentAnimationState;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    // Ignored when `name` is the animation set last; the name is recorded even when the rig lacks it.
    void SetAnimation(std::string_view name, bool loop, float timeScale = 1.0f, Callback callBack = {});
    // The same without the same-name check.
    void SetAnimationWithLoopCount(std::string_view name, bool loop, float timeScale = 1.0f,
                                   Callback callBack = {});
    void AddAnimation(std::string_view animation, bool loop, int trackIndex, float timeScale = 1.0f,
                      Callback callBack = {});
    void ResetAnimationState() { currentAnimationState.clear(); }
    void ClearTrack();
    void ClearTrack(int trackIndex);
    void ClearTrackAdd();

    void SetScaleCurrentAnim(int trackIndex, float timeScale);
    void SetTimeScaleCurrentAnim(float value) { SetScaleCurrentAnim(0, value); }
    void SetTimeScaleMain(float value);
    float GetTimeDurationAnimation(std::string_view name) const;
    bool HasAnimation(std::string_view name) const;

    void SetSkin(const std::vector<std::string>& skinNames);
    void ChangeSkeletonDataAsset(std::shared_ptr<const SkeletonData> dataAsset, std::string_view skinName);
    // Plays on another skeleton (and its renderer) from now on.
    void ChangeCharacterSkeleton(SkeletonAnimation* skeleton);
    bool IsSameSkeletonDataAsset(const SkeletonData* asset) const;
    // Once the renderer exists; a later call replaces one still waiting.
    void SetOrderLayer(int value);
    void SetSortingLayer(int value);
    void SetMask(SpriteMaskInteraction value) { maskInteraction = value; }
    // Runs `callback` once the skeleton exists (at once when it already does).
    void WaitSkeleton(std::function<void()> callback);

    void SetOpacity(float value);
    float Opacity() const;
    // Moves the alpha toward `value` by the fraction speed × frame time each frame; within 0.05 it
    // snaps there and runs `callBack`. A fade toward the alpha it already has ends at once, silently.
    void SetFadeOpacity(float value, float speed, std::function<void()> callBack = {});

    void SetScaleSkeleton(float scaleX, float scaleY);
    void SetScaleSkeletonX(float scaleX);
    void SetScaleSkeletonY(float scaleY);
    float GetScaleSkeletonX() const;
    float GetScaleSkeletonY() const;
    // Both axes (x = -1 mirrors).
    std::pair<float, float> GetScaleSkeleton() const { return {GetScaleSkeletonX(), GetScaleSkeletonY()}; }
    // Shows or hides the renderer / the skeleton's whole object.
    void ActiveSkeleton(bool value);
    void ActiveMainSkeleton(bool value);

    void SetAnimationStateEvent(EventHandler handler);

    void Awake() override;
    void Update() override;

private:
    SkeletonAnimation* Skeleton() const { return characterSkeleton.Get(); }

    struct Fade {
        float target = 1.0f;
        float speed = 1.0f;
        std::function<void()> done;
    };
    std::optional<Fade> fade_;
    std::optional<int> pendingOrder_;
    std::vector<std::function<void()>> waitingForSkeleton_;

    bool SkeletonReady() const;
    void ApplyOrder(int value);
};

}  // namespace tikkel
