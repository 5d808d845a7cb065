/*
 * Plays the loading cover's in and out clips as tweens, with a progress fill on a tween of its own
 * that may overlap them. ActiveLoading empties the fill, picks a skin and plays the in clip;
 * DisableLoading plays the out clip. Each clip finishes in its end event, which runs the callback
 * stored before the clip began. Clips and fill use unscaled time, so a paused game does not stall
 * a scene change.
 */
#include "scenes/LoadingTransitionFX.h"

#include <array>

#include "data/GameData.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "services/settings/OrvaneSettings.h"

namespace tikkel {
namespace {

// The runs of the character's rig.
const std::array<std::string, 3> kRunAnimations{"run", "run2", "run3"};

}  // namespace

void LoadingTransitionFX::Awake() {
    SingletonComponent<LoadingTransitionFX>::Awake();
    if (animator) animator->gameObject().SetActive(false);
    UpdateVersionText();
}

std::string LoadingTransitionFX::VersionLabel(const std::string& version, int buildNumber) {
    return "Version " + version + "(" + std::to_string(buildNumber) + ")";
}

void LoadingTransitionFX::UpdateVersionText() {
    if (versionText) versionText->text = VersionLabel(TIKKEL_VERSION, OrvaneSettings::Get().buildVersion);
}

void LoadingTransitionFX::ActiveLoading(std::function<void()> callBack) {
    RandomSkinCharacter();
    callBackEndAnimInEvent = std::move(callBack);
    // An earlier fill still running would go on moving the amount after this reset to zero.
    fill_.Kill();
    if (fillProgressImage) fillProgressImage->SetFillAmount(0.0f);
    PlayState(kInState);
}

void LoadingTransitionFX::FillLoading(float percent, float speed, std::function<void()> callBack) {
    fill_.Kill();
    Image* image = fillProgressImage.Get();
    // With no image there is nothing to animate, so the callback runs at once and the scene load
    // waiting on it still goes ahead.
    if (!image) {
        if (callBack) callBack();
        return;
    }
    // Speed-based, so the time depends on the distance: from 0 to 1 at speed 2 takes 0.5 s, from
    // 0.5 to 1 takes 0.25 s.
    fill_ = tween::Fill(*image, percent, speed)
                .SetSpeedBased()
                .SetEase(Ease::InOutQuad)
                .SetUnscaled()
                .OnComplete([callBack = std::move(callBack)] {
                    if (callBack) callBack();
                });
}

void LoadingTransitionFX::DisableLoading(std::function<void()> callBack) {
    callBackEndAnimOutEvent = std::move(callBack);
    PlayState(kOutState);
}

void LoadingTransitionFX::EndLoadingInAnimEvent() {
    if (callBackEndAnimInEvent) callBackEndAnimInEvent();
}

void LoadingTransitionFX::EndLoadingOutAnimEvent() {
    // Hidden before the callback runs, so the callback already sees isCovering() as false.
    if (animator) animator->gameObject().SetActive(false);
    if (callBackEndAnimOutEvent) callBackEndAnimOutEvent();
}

bool LoadingTransitionFX::isCovering() const {
    return animator && animator->gameObject().activeSelf();
}

void LoadingTransitionFX::PlayState(const char* state) {
    CanvasGroup* cover = animator.Get();
    if (!cover) return;
    clip_.Kill();
    state_ = state;
    const bool in = state_ == kInState;
    cover->gameObject().SetActive(true);
    // Each clip starts from fixed values, wherever the last one stopped: in goes from alpha 0 and
    // scale 1.08 to 1 and 1, out from 1 and 1 to alpha 0 and scale 1.04.
    cover->SetAlpha(in ? 0.0f : 1.0f);
    cover->transform().SetLocalScale(Vector2::One() * (in ? 1.08f : 1.0f));
    Sequence clip = tween::MakeSequence();
    clip.Insert(0.0f,
                tween::Fade(*cover, in ? 1.0f : 0.0f, in ? kInSeconds : kOutSeconds).SetEase(Ease::OutQuad));
    clip.Insert(0.0f, tween::Scale(cover->transform(), in ? 1.0f : 1.04f, in ? kInSeconds : kOutSeconds)
                          .SetEase(Ease::OutCubic));
    clip.SetUnscaled().SetTarget(this, this).OnComplete([this, in] {
        // Cleared before the end event, so a callback that starts another clip keeps the new state
        // name.
        state_.clear();
        in ? EndLoadingInAnimEvent() : EndLoadingOutAnimEvent();
    });
    clip_ = clip;
}

void LoadingTransitionFX::RandomSkinCharacter() {
    const int32_t id = GetRandom(GameData::ListIdSkin);
    skin_ = kSkinPrefix + std::to_string(id);
    runAnimation_ = GetRandom(kRunAnimations);
    // The skin and run names are stored by now, so the accessors report the choice even without a
    // usable rig.
    SkeletonAnimation* runner = characterSkeleton.Get();
    if (!runner || !runner->valid()) return;
    runner->MixSkins({skin_});
    runner->state()->SetAnimation(0, runAnimation_, true);
}

}  // namespace tikkel
