/*
 * Plays a popup's open and close clips as scale and fade tweens and reports to its owner through
 * callbacks. OnEnable leads to OpenRoutine and CloseAnimator to CloseRoutine; each waits a frame
 * and then calls PlayState, which runs the clip and ends in the matching End handler. state_ names
 * the clip being played and is empty at rest, while the two running marks also cover the frame
 * before the clip. Resume uses both to restart a clip from where it was when the focus changes.
 */
#include "framework/ui/PopupAnimatorController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace tikkel {
namespace {
constexpr float kOpenFromScale = 0.8f;
constexpr float kCloseToScale = 0.85f;
constexpr float kFitMargin = 24.0f;  // canvas units kept free round a panel that had to shrink
}  // namespace

void PopupAnimatorController::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
}

// The animator starts in the open state, so showing a popup plays its opening.
void PopupAnimatorController::OnEnable() {
    OpenAnimator();
}

void PopupAnimatorController::OnDisable() {
    StopClip();
    isOpenAnimRuning = false;
    isCloseAnimRuning = false;
    animatorEnabled_ = false;
    // Closed mid-animation (a scene change clears the stack): nothing of the close may stay behind for
    // the next opening, least of all the click blocker.
    if (blockClickObj) blockClickObj->SetActive(false);
    SetAlpha(1.0f);
    if (mainContentRect) mainContentRect->transform().SetLocalScale(Vector2::One() * FitScale());
}

// The largest scale up to 1 at which the panel and its margin fit the parent. A 1000 by 800 panel
// needs 1048 by 848; in a room of 900 by 1000 the ratios are about 0.859 and 1.179, so the result
// is 0.859. The lower bound of 0.1 keeps the panel from vanishing in a tiny window.
float PopupAnimatorController::FitScale() const {
    const RectTransform* content = mainContentRect.Get();
    const Transform* parent = content ? content->transform().parent() : nullptr;
    const RectTransform* room = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    // A panel stretched with its parent always fits; only one of a fixed size can be too big.
    if (!room || content->anchorMin() != content->anchorMax()) return 1.0f;
    const Vector2 need = content->size() + Vector2::One() * (2.0f * kFitMargin);
    const Vector2 have = room->size();
    // Not laid out yet (the first frame of a new popup): nothing to fit into.
    if (need.x <= 0.0f || need.y <= 0.0f || have.x <= 0.0f || have.y <= 0.0f) return 1.0f;
    return std::clamp(std::min(have.x / need.x, have.y / need.y), 0.1f, 1.0f);
}

// A window resized while the popup rests keeps its panel inside.
void PopupAnimatorController::LateUpdate() {
    // While a clip plays, the scale belongs to its tween.
    if (state_.empty() && mainContentRect)
        mainContentRect->transform().SetLocalScale(Vector2::One() * FitScale());
}

void PopupAnimatorController::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

void PopupAnimatorController::OpenAnimator() {
    if (!isActiveAndEnabled()) return;
    StopRoutine(openRoutine_);
    openRoutine_ = StartRoutine(OpenRoutine());
}

void PopupAnimatorController::CloseAnimator() {
    if (!isActiveAndEnabled()) return;
    StopRoutine(closeRoutine_);
    closeRoutine_ = StartRoutine(CloseRoutine());
}

Routine PopupAnimatorController::OpenRoutine() {
    isOpenAnimRuning = true;
    // Hidden during the frame of waiting, or the popup would flash up before its clip starts.
    SetAlpha(0.0f);
    animatorEnabled_ = true;
    co_await NextFrame{};
    SetAlpha(1.0f);
    PlayState(kOpenState, 0.0f);
}

Routine PopupAnimatorController::CloseRoutine() {
    isCloseAnimRuning = true;
    animatorEnabled_ = true;
    co_await NextFrame{};
    StartEventAnimClosePopup();
    PlayState(kCloseState, 0.0f);
}

void PopupAnimatorController::PlayState(const std::string& state, float at) {
    StopClip();
    state_ = state;
    const bool open = state == kOpenState;
    Transform& content = mainContentRect ? mainContentRect->transform() : transform();
    const float fit = FitScale();
    // Scales are relative to the fit: with a fit of 0.5 the panel opens from 0.4 to 0.5 and closes
    // to 0.425.
    content.SetLocalScale(Vector2::One() * (open ? kOpenFromScale * fit : fit));
    SetAlpha(open ? 0.0f : 1.0f);

    const float seconds = open ? kOpenSeconds : kCloseSeconds;
    Sequence clip = tween::MakeSequence();
    clip.Insert(0.0f, tween::Scale(content, open ? fit : kCloseToScale * fit, seconds)
                          .SetEase(open ? Ease::OutBack : Ease::InBack));
    if (CanvasGroup* group = canvasGroup.Get())
        clip.Insert(
            0.0f,
            tween::Fade(*group, open ? 1.0f : 0.0f, open ? seconds * 0.5f : seconds).SetEase(Ease::OutQuad));
    // Unscaled, so the popup still animates when the time scale is zero. The state is cleared
    // before the handler runs, since that may start another clip or disable the popup.
    clip.SetUnscaled().SetTarget(this, this).OnComplete([this, open] {
        clip_ = {};
        state_.clear();
        if (open)
            EndEventAnimOpenPopup();
        else
            EndEventAnimClosePopup();
    });
    // A resumed clip skips what it had played: at 0.4 it starts four tenths into its length.
    if (at > 0.0f) clip.Goto(at * seconds);
    clip_ = clip;
}

void PopupAnimatorController::StopClip() {
    clip_.Kill();
    clip_ = {};
    state_.clear();
}

float PopupAnimatorController::normalizedTime() const {
    if (!clip_.IsActive() || clip_.Duration() <= 0.0) return 0.0f;
    return std::clamp(static_cast<float>(clip_.Elapsed() / clip_.Duration()), 0.0f, 1.0f);
}

void PopupAnimatorController::EndEventAnimOpenPopup() {
    if (blockClickObj) blockClickObj->SetActive(false);
    animatorEnabled_ = false;
    if (eventEndAnimOpenPopup) eventEndAnimOpenPopup();
    isOpenAnimRuning = false;
}

void PopupAnimatorController::StartEventAnimClosePopup() {
    if (blockClickObj) blockClickObj->SetActive(true);
    if (eventStartAnimClosePopup) eventStartAnimClosePopup();
}

void PopupAnimatorController::EndEventAnimClosePopup() {
    // Brings back the alpha the fade took to 0, since the popup object may be shown again.
    SetAlpha(1.0f);
    if (blockClickObj) blockClickObj->SetActive(false);
    animatorEnabled_ = false;
    // The handler usually pops this popup, which disables it and clears the marks.
    if (eventEndAnimClosePopup) eventEndAnimClosePopup();
    isCloseAnimRuning = false;
}

void PopupAnimatorController::Shake(float duration, float strength_x, float strength_y, int vibratio,
                                    float randomness, Ease easeMove) {
    RectTransform* content = mainContentRect.Get();
    if (!content) return;
    tween::Kill(content->transform());
    tween::Kill(*content);
    // The shake starts from zero, so the panel must have its resting place there.
    content->SetAnchoredPosition({0.0f, 0.0f});
    tween::ShakeAnchorPos(*content, duration, {strength_x, strength_y}, vibratio, randomness, true)
        .SetEase(easeMove);
}

void PopupAnimatorController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) Resume();
}

void PopupAnimatorController::OnApplicationPause(bool paused) {
    if (paused) Resume();
}

void PopupAnimatorController::Resume() {
    if (!isActiveAndEnabled() || (!isOpenAnimRuning && !isCloseAnimRuning)) return;
    // With no clip started yet, the marks tell which one was due; a close wins over an open.
    const std::string state = !state_.empty() ? state_ : (isCloseAnimRuning ? kCloseState : kOpenState);
    // Read before StopClip, which drops the clip and would leave this at 0.
    const float at = normalizedTime();
    StopRoutine(isCloseAnimRuning ? closeRoutine_ : openRoutine_);
    StopClip();
    StopRoutine(resumeRoutine_);
    resumeRoutine_ = StartRoutine(ResumeRoutine(state, at));
}

// Takes the state by value, because the coroutine runs on after Resume's own string is gone.
Routine PopupAnimatorController::ResumeRoutine(std::string state, float at) {
    co_await EndOfFrame{};
    animatorEnabled_ = true;
    PlayState(state, at);
}

}  // namespace tikkel
