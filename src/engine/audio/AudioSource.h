#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace tikkel {

// Plays sounds for its object: one main clip (looping or not) and one-shots on top of it. Sounds
// stop with the object.
class AudioSource : public Component {
public:
    std::string clip;  // under assets/audio/
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    AudioMixer::Group group = AudioMixer::Group::SoundFX;

    // Restarts the main clip.
    void Play();
    // Plays another clip over whatever is playing, at volume × volumeScale.
    void PlayOneShot(std::string_view oneShotClip, float volumeScale = 1.0f);
    // Stops the main clip and the one-shots.
    void Stop();
    bool isPlaying() const;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    float EffectiveVolume(float scale = 1.0f) const { return mute ? 0.0f : volume * scale; }

    SoundHandle main_;
    struct OneShot {
        SoundHandle sound;
        float scale;
    };
    std::vector<OneShot> oneShots_;
};

}  // namespace tikkel
