#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "framework/audio/SoundSource.h"

namespace tikkel {

// The sound player of one world object (a character, a monster, an obstacle): clips by name from
// the audio manager's bank, without the anti-stacking window. Silent while the game is paused.
class CharacterAudioController : public Component {
public:
    std::unique_ptr<SoundSource> audioSource;

    void SetAudioSource();
    // The clip becomes the source's own and plays from its start, cutting what the source played.
    void ShotAudioClip(const std::string& name);
    // The clip plays once over whatever the source plays; the source's clip is kept.
    void ShotAudioClipNoAdd(const std::string& name);
    void SetLoop(bool loop);
    void StopAudioClip();
    void Play();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPauseGame(Component* sender, const std::any& param);
    void OnContinueGame(Component* sender, const std::any& param);
    static std::optional<std::string> ClipNamed(const std::string& name);
};

}  // namespace tikkel
