#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/CharacterAudioController.h"
#include "framework/audio/SilentSoundSource.h"
#include "framework/events/EventDispatcher.h"
#include "match/actors/CharacterManager.h"
#include "match/ui/GamePlayMenu.h"
#include "match/world/DummyController.h"
#include "tests/match/MatchFixture.h"

namespace tikkel {
namespace {

class NightPauseTest : public test::MatchFixture {};

// A paused night stands still, its clock and every routine waiting on game time with it, and goes on
// from where it stood.
TEST_F(NightPauseTest, PauseStopsTheClockUntilTheNightContinues) {
    StartCountdown(ModeGameType::Night1);
    GamePlayMenu& hud = GamePlayMenu::Instance();
    hud.StartCountdown();  // the booster shop closed
    Advance(1.0);
    ASSERT_TRUE(hud.countdownRunning);

    const float before = hud.currentTimeCountdown;
    EventDispatcher::PostEvent(EventID::PauseGame, nullptr);
    Advance(3.0);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(hud.currentTimeCountdown, before) << "no second ticks while paused";

    EventDispatcher::PostEvent(EventID::ContinueGame, nullptr);
    Advance(2.05);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_LT(hud.currentTimeCountdown, before) << "the clock runs on";
    EXPECT_GE(hud.currentTimeCountdown, before - 3.0f) << "paused seconds were not spent";
}

// A paused night makes no sound of its own: every tikkel, monster and monster decoy that the templates
// put on the map is muted, what they cry out meanwhile stays silent, and they are heard again when the
// night goes on. The global effects are the audio manager's, which a pause leaves alone.
TEST_F(NightPauseTest, PauseSilencesEveryActorsOwnSounds) {
    CreateGameObject("AudioManager")->AddComponent<AudioManager>();
    StartCountdown(ModeGameType::Night1);
    ASSERT_FALSE(Level().listMonster.empty());
    Level().listMonster.front()->InstantiateDummyBoss();
    Advance(0.1);

    struct Voice {
        std::string who;
        CharacterAudioController* audio;
    };
    std::vector<Voice> voices;
    for (const auto& character : Level().listCharacter)
        voices.push_back({character->gameObject().name(), character->audioControl.Get()});
    for (const auto& monster : Level().listMonster)
        voices.push_back({monster->gameObject().name(), monster->audioControl.Get()});
    engine.ForEachObject([&](GameObject& object) {
        if (auto* decoy = object.GetComponent<DummyController>(); decoy && object.activeInHierarchy())
            voices.push_back({"monster decoy", decoy->audioControl.Get()});
    });
    ASSERT_GE(voices.size(), Level().listCharacter.size() + Level().listMonster.size() + 1);

    EventDispatcher::PostEvent(EventID::PauseGame, nullptr);
    for (const Voice& voice : voices) {
        SCOPED_TRACE(voice.who);
        ASSERT_NE(voice.audio, nullptr) << "no sound player of its own";
        ASSERT_TRUE(voice.audio->audioSource);
        EXPECT_TRUE(voice.audio->audioSource->mute());
        voice.audio->ShotAudioClipNoAdd("CharacterTalk");
        const auto& played = dynamic_cast<SilentSoundSource&>(*voice.audio->audioSource).played();
        ASSERT_FALSE(played.empty());
        EXPECT_TRUE(played.back().muted) << "a cry while paused is not heard";
    }

    EventDispatcher::PostEvent(EventID::ContinueGame, nullptr);
    for (const Voice& voice : voices) EXPECT_FALSE(voice.audio->audioSource->mute()) << voice.who;
}

}  // namespace
}  // namespace tikkel
