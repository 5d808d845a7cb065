/*
 * Builds tweens from getter and setter lambdas over a rectangle or image, which read the current
 * value and write each new one back. The rectangle tweens go through OnRect, which tags them with
 * the transform, and Kill and IsTweening look them up by that same key.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace tikkel::tween {
namespace {

// The lambda captures the caller's rectangle by reference, so it outlives this helper but must not
// be called after the rectangle is gone; the tweens are therefore also given &rt.
std::function<Vector2()> AnchoredGetter(RectTransform& rt) {
    return [&rt] { return rt.anchoredPosition(); };
}
std::function<void(Vector2)> AnchoredSetter(RectTransform& rt) {
    return [&rt](Vector2 p) { rt.SetAnchoredPosition(p); };
}

// A rectangle's tweens are known by its transform, as its moves and scales are: killing the tweens
// of a panel stops all of them. They stop once the rectangle is destroyed.
Tween OnRect(Tween tween, RectTransform& rt) {
    // The target is the key for lookup, while the second argument ties the tween to the
    // rectangle's lifetime.
    return tween.SetTarget(&rt.transform(), &rt);
}

}  // namespace

Tween AnchorPos(RectTransform& rt, Vector2 end, float duration) {
    return OnRect(To(AnchoredGetter(rt), AnchoredSetter(rt), end, duration, &rt), rt);
}
Tween AnchorPosX(RectTransform& rt, float end, float duration) {
    return OnRect(To([&rt] { return rt.anchoredPosition().x; },
                     [&rt](float x) {
                         // Reads y afresh at each step instead of fixing it at the start, so an
                         // AnchorPosY tween can run at the same time without either undoing the
                         // other.
                         rt.SetAnchoredPosition({x, rt.anchoredPosition().y});
                     },
                     end, duration, &rt),
                  rt);
}
Tween AnchorPosY(RectTransform& rt, float end, float duration) {
    return OnRect(To([&rt] { return rt.anchoredPosition().y; },
                     [&rt](float y) {
                         rt.SetAnchoredPosition({rt.anchoredPosition().x, y});
                     },
                     end, duration, &rt),
                  rt);
}
Tween SizeDelta(RectTransform& rt, Vector2 end, float duration) {
    return OnRect(
        To([&rt] { return rt.sizeDelta(); }, [&rt](Vector2 s) { rt.SetSizeDelta(s); }, end, duration, &rt),
        rt);
}
Tween ShakeAnchorPos(RectTransform& rt, float duration, Vector2 strength, int vibrato, float randomness,
                     bool fadeOut) {
    return OnRect(
        Shake(AnchoredGetter(rt), AnchoredSetter(rt), duration, strength, vibrato, randomness, fadeOut, &rt),
        rt);
}
Tween PunchAnchorPos(RectTransform& rt, Vector2 punch, float duration, int vibrato, float elasticity) {
    return OnRect(Punch(AnchoredGetter(rt), AnchoredSetter(rt), punch, duration, vibrato, elasticity, &rt),
                  rt);
}
Tween JumpAnchorPos(RectTransform& rt, Vector2 end, float power, int jumps, float duration) {
    return OnRect(Jump(AnchoredGetter(rt), AnchoredSetter(rt), end, power, jumps, duration, &rt), rt);
}
// Goes by the transform, so this also ends tweens of the transform itself, not just the anchored
// ones made here.
int Kill(const RectTransform& rt, bool complete) {
    return Kill(rt.transform(), complete);
}
bool IsTweening(const RectTransform& rt) {
    return IsTweening(rt.transform());
}

// Does not go through OnRect, so nothing here tags a fill with the rectangle's transform as the
// other tweens are.
Tween Fill(Image& image, float endAmount, float duration) {
    return To([&image] { return image.fillAmount(); }, [&image](float a) { image.SetFillAmount(a); },
              endAmount, duration, &image);
}

}  // namespace tikkel::tween
