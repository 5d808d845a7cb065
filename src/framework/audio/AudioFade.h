#pragma once

#include "engine/routine/Routine.h"

namespace tikkel {

class SoundSource;

// Frame-driven fades of a sound source's own volume (not the mixer's).
class AudioFade {
public:
    using Interpolate = float (*)(float from, float to, float t);

    // The frame count is fixed at the start from the game-time frame length.
    static Routine FadeIn(SoundSource& audioSource, float fadingTime, Interpolate interpolate);
    static Routine FadeOut(SoundSource& audioSource, float fadingTime, Interpolate interpolate);

    // 3t² − 2t³ between the two ends.
    static float SmoothStep(float from, float to, float t);
};

}  // namespace tikkel
