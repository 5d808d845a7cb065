/*
 * Plays the sounds of one object through its own source, looking up clips by name in the audio
 * manager. The source is made at wake-up or by the first shot, whichever comes first. Pause and
 * continue events mute and unmute it between Start and destruction.
 */
#include "framework/audio/CharacterAudioController.h"

#include "framework/audio/AudioManager.h"
#include "framework/audio/SoundBackend.h"
#include "framework/events/EventDispatcher.h"

namespace tikkel {

void CharacterAudioController::Awake() {
    SetAudioSource();
}

void CharacterAudioController::SetAudioSource() {
    // Repeated calls keep the existing source, so a sound already started from it is not lost.
    if (!audioSource) audioSource = SoundBackend::Current().CreateSource(gameObject(), "SoundFX");
}

void CharacterAudioController::Start() {
    RegisterListener(this, EventID::PauseGame, {this, &CharacterAudioController::OnPauseGame});
    RegisterListener(this, EventID::ContinueGame, {this, &CharacterAudioController::OnContinueGame});
}

void CharacterAudioController::OnDestroy() {
    // The same owner, event and method as in Start, so the dispatcher no longer calls a destroyed
    // component.
    RemoveListener(this, EventID::PauseGame, {this, &CharacterAudioController::OnPauseGame});
    RemoveListener(this, EventID::ContinueGame, {this, &CharacterAudioController::OnContinueGame});
}

void CharacterAudioController::OnPauseGame(Component*, const std::any&) {
    // Muting rather than stopping means nothing has to be started again on continue.
    if (audioSource) audioSource->SetMute(true);
}
void CharacterAudioController::OnContinueGame(Component*, const std::any&) {
    if (audioSource) audioSource->SetMute(false);
}

std::optional<std::string> CharacterAudioController::ClipNamed(const std::string& name) {
    // Objects outside a scene with an audio manager (tools, tests) stay silent.
    if (!AudioManager::Exists()) return std::nullopt;
    return AudioManager::Instance().GetAudioClip(name);
}

// A sibling component may sound from its OnEnable, before this one's Awake: the source is made then.
void CharacterAudioController::ShotAudioClip(const std::string& name) {
    // With no clip for the name, whatever the source plays goes on untouched.
    if (const auto clip = ClipNamed(name)) {
        SetAudioSource();
        audioSource->SetClip(*clip);
        audioSource->Play();
    }
}

void CharacterAudioController::ShotAudioClipNoAdd(const std::string& name) {
    if (const auto clip = ClipNamed(name)) {
        SetAudioSource();
        audioSource->PlayOneShot(*clip);
    }
}

// Unlike the shots, this and the two calls below do not create the source, so Awake or a shot must
// have run before them.
void CharacterAudioController::SetLoop(bool loop) {
    audioSource->SetLoop(loop);
}
void CharacterAudioController::StopAudioClip() {
    audioSource->Stop();
}
void CharacterAudioController::Play() {
    audioSource->Play();
}

}  // namespace tikkel
