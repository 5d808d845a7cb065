/*
 * Jolts a panel sideways with a punch tween on unscaled time.
 */
#include "minitasks/FailShake.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace tikkel {
namespace {

constexpr float kSeconds = 0.4f;
constexpr float kStrength = 24.0f;  // canvas units

}  // namespace

void PlayFailShake(GameObject& failPanel) {
    auto* rect = failPanel.GetComponent<RectTransform>();
    if (!rect) return;
    // Tweens already on the rect go first, so two shakes never pull at it together.
    tween::Kill(*rect, true);
    tween::PunchAnchorPos(*rect, {kStrength, 0.0f}, kSeconds, 12, 0.6f).SetUnscaled();
}

}  // namespace tikkel
