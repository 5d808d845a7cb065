/*
 * Checks how a character's own audio source behaves next to the global audio manager: overlapping
 * shots, replaced clips, muting on pause and removal of its event listeners. Each test makes
 * characters through Character(), which also steps a frame so that they are registered, and then
 * reads what the silent source recorded. Tests that expect sound call Audio() first, because a
 * character without a manager plays nothing.
 */
#include "framework/audio/CharacterAudioController.h"
#include "tests/framework/audio/AudioTestSupport.h"

namespace tikkel {
namespace {

class CharacterAudioControllerTest : public test::AudioTest {
protected:
    CharacterAudioController& Character(const char* name) {
        auto* controller = CreateGameObject(name)->AddComponent<CharacterAudioController>();
        Frames(1);  // Start registers for pause and continue
        return *controller;
    }
};

TEST_F(CharacterAudioControllerTest, ThePlayerSkipsTheAntiStackingWindow) {
    Audio();
    CharacterAudioController& character = Character("Tikkel");
    character.ShotAudioClipNoAdd("CharacterFootStep");
    character.ShotAudioClipNoAdd("CharacterFootStep");
    // Both shots fall in the same frame, yet both are recorded; the unknown name below adds no
    // third entry.
    EXPECT_EQ(Silent(*character.audioSource).played().size(), 2u);
    character.ShotAudioClipNoAdd("NoSuchSound");
    EXPECT_EQ(Silent(*character.audioSource).played().size(), 2u);
}

TEST_F(CharacterAudioControllerTest, ShotAudioClipCutsTheSourcesClipAndNoAddPlaysOverIt) {
    Audio();
    CharacterAudioController& character = Character("Runner");
    SilentSoundSource& source = Silent(*character.audioSource);
    character.ShotAudioClip("RunScream");
    character.SetLoop(true);
    // A copy, so the later comparison still holds the old name if the source changes its clip.
    const std::string scream = source.clip();
    // rfind with position 0 can match only at the start, which makes this a prefix test; the
    // variant after the underscore is left open.
    EXPECT_EQ(scream.rfind("sfx/RunScream_", 0), 0u);

    character.ShotAudioClipNoAdd("Jump");
    EXPECT_EQ(source.clip(), scream);
    // The looping scream and the jump laid over it.
    EXPECT_EQ(source.Sounding(), 2);

    character.ShotAudioClip("Slide");
    EXPECT_EQ(source.clip(), "sfx/Slide_0.wav");
    // Changing the clip leaves the loop flag as it was.
    EXPECT_TRUE(source.loop());
    character.StopAudioClip();
    EXPECT_EQ(source.Sounding(), 0);
    character.Play();
    // Stopping silences the source but keeps its clip, so Play starts the slide again.
    EXPECT_EQ(source.played().back().clip, "sfx/Slide_0.wav");
}

TEST_F(CharacterAudioControllerTest, PauseSilencesEveryWorldPlayerButNotTheGlobalEffects) {
    AudioManager& audio = Audio();
    CharacterAudioController& tikkel = Character("Tikkel");
    CharacterAudioController& monster = Character("Plushor");
    EventDispatcher::PostEvent(EventID::PauseGame, nullptr);
    EXPECT_TRUE(tikkel.audioSource->mute());
    EXPECT_TRUE(monster.audioSource->mute());
    EXPECT_FALSE(audio.sfx->mute());
    audio.Shot("Pop");
    // The record holds the mute state the shot was played with.
    EXPECT_FALSE(Silent(*audio.sfx).played().back().muted);

    EventDispatcher::PostEvent(EventID::ContinueGame, nullptr);
    EXPECT_FALSE(tikkel.audioSource->mute());
    EXPECT_FALSE(monster.audioSource->mute());
}

TEST_F(CharacterAudioControllerTest, ADestroyedPlayerStopsListening) {
    CharacterAudioController& character = Character("Tikkel");
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::PauseGame), 1u);
    Destroy(&character.gameObject());
    // The step lets the destruction finish before the counts are read.
    Frames(1);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::PauseGame), 0u);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::ContinueGame), 0u);
}

TEST_F(CharacterAudioControllerTest, WithoutAnAudioManagerNothingPlays) {
    CharacterAudioController& character = Character("Tikkel");
    character.ShotAudioClip("Pop");
    character.ShotAudioClipNoAdd("Pop");
    EXPECT_TRUE(Silent(*character.audioSource).played().empty());
}

}  // namespace
}  // namespace tikkel
