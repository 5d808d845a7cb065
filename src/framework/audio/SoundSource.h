#pragma once

#include <string>

namespace tikkel {

// A sound player on one object, as the game's sound classes use it: one main clip (which may loop)
// and one-shots on top. Clips are paths under assets/audio/. The backend decides what is heard.
class SoundSource {
public:
    virtual ~SoundSource() = default;

    // Changing the clip stops the main clip.
    virtual void SetClip(const std::string& clip) = 0;
    virtual const std::string& clip() const = 0;
    virtual void SetVolume(float volume) = 0;  // the source's own volume, 0..1
    virtual float volume() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual bool loop() const = 0;
    virtual void SetMute(bool mute) = 0;
    virtual bool mute() const = 0;

    // Restarts the main clip from its start.
    virtual void Play() = 0;
    // Plays a clip once over whatever is playing; the main clip is not changed.
    virtual void PlayOneShot(const std::string& clip) = 0;
    // Stops the main clip and every one-shot.
    virtual void Stop() = 0;
    virtual bool isPlaying() const = 0;
};

}  // namespace tikkel
