/*
 * Fades a source by writing an interpolated volume once per frame in a routine, with the step
 * count worked out before the first step. Both directions share one routine and differ only in the
 * target.
 */
#include "framework/audio/AudioFade.h"

#include "engine/core/Time.h"
#include "framework/audio/SoundSource.h"

namespace tikkel {
namespace {

// With the game paused the frame length is 0; a normal frame stands in so the fade still ends.
float FrameCount(float fadingTime) {
    // A fade of 1 second at 1/60 second per frame takes 60 steps.
    const float frame = Time::deltaTime() > 0.0f ? Time::deltaTime() : 1.0f / 60.0f;
    return fadingTime / frame;
}

Routine Fade(SoundSource& source, float fadingTime, AudioFade::Interpolate interpolate, float target) {
    const float start = source.volume();
    const float frames = FrameCount(fadingTime);
    // A source already at the wanted end finishes without a write.
    if (target >= 1.0f ? start >= 1.0f : start <= 0.0f) co_return;
    for (float i = 0.0f; i <= frames; i += 1.0f) {
        source.SetVolume(interpolate(start, target, i / frames));
        co_await NextFrame{};
    }
    // With 60.5 frames the last step is 60, just short of the end, so the exact target is set
    // here.
    source.SetVolume(target);
}

}  // namespace

Routine AudioFade::FadeIn(SoundSource& audioSource, float fadingTime, Interpolate interpolate) {
    return Fade(audioSource, fadingTime, interpolate, 1.0f);
}

Routine AudioFade::FadeOut(SoundSource& audioSource, float fadingTime, Interpolate interpolate) {
    return Fade(audioSource, fadingTime, interpolate, 0.0f);
}

float AudioFade::SmoothStep(float from, float to, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return from + (to - from) * t * t * (3.0f - 2.0f * t);
}

}  // namespace tikkel
