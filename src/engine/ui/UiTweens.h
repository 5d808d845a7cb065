#pragma once

#include "engine/tween/Tweens.h"

namespace tikkel {

class Image;
class RectTransform;

// Tweens of UI rectangles and images; like every tween they stop once their object is destroyed.
// A rectangle's tweens are known by its transform, so killing either kills its moves, scales and
// anchored moves alike.
namespace tween {

Tween AnchorPos(RectTransform& rt, Vector2 end, float duration);
Tween AnchorPosX(RectTransform& rt, float end, float duration);
Tween AnchorPosY(RectTransform& rt, float end, float duration);
Tween SizeDelta(RectTransform& rt, Vector2 end, float duration);
Tween ShakeAnchorPos(RectTransform& rt, float duration, Vector2 strength, int vibrato = 10,
                     float randomness = 90.0f, bool fadeOut = true);
Tween PunchAnchorPos(RectTransform& rt, Vector2 punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
Tween JumpAnchorPos(RectTransform& rt, Vector2 end, float power, int jumps, float duration);
Tween Fill(Image& image, float endAmount, float duration);
int Kill(const RectTransform& rt, bool complete = false);
bool IsTweening(const RectTransform& rt);

}  // namespace tween
}  // namespace tikkel
