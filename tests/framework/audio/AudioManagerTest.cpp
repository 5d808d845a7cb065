/*
 * Plays effects and music through the audio manager and checks what was started, at which level,
 * and what was saved. Silent() exposes a source's record of plays, MixerDb reads a mixer level in
 * decibels, and settings holds the saved switches and volumes. Effects and music have separate
 * sources. Frames have to run for fades and the repeat window to move on.
 */
#include <cmath>
#include <set>

#include "framework/audio/AudioManager.h"
#include "tests/framework/audio/AudioTestSupport.h"

namespace tikkel {
namespace {

using test::AudioTest;

class AudioManagerTest : public AudioTest {
protected:
    // A running total of effects started, not of those still sounding, so it keeps its count from
    // one frame to the next.
    size_t EffectsPlayed() { return Silent(*Audio().sfx).played().size(); }
};

TEST_F(AudioManagerTest, OneNameSoundsOncePerWindowWhileOtherNamesNeverBlockIt) {
    AudioManager& audio = Audio();
    audio.sounds.push_back({"Silent", {}});
    audio.Shot("Pop");
    audio.Shot("Pop");
    audio.Shot("Pop");
    audio.Shot("Wee");
    audio.Shot("NoSuchSound");
    audio.Shot("Silent");
    // Two of the six calls are heard, the first Pop and Wee. The other Pops fall inside the
    // window, the unknown name has nothing to play, and Silent has no clips. Those last two names
    // do not enter mixBuffer either.
    EXPECT_EQ(EffectsPlayed(), 2u);
    EXPECT_EQ(AudioManager::mixBuffer, (std::vector<std::string>{"Pop", "Wee"}));

    // One frame later the window is still open, even with the game paused; real time ends it.
    Time::SetTimeScale(0.0f);
    Frames(1);
    audio.Shot("Pop");
    EXPECT_EQ(EffectsPlayed(), 2u);
    // With these, four frames or about 67 ms have passed since the first Pop, which is beyond the
    // window; one frame, about 17 ms, was not.
    Frames(3);
    audio.Shot("Pop");
    EXPECT_EQ(EffectsPlayed(), 3u);
    EXPECT_EQ(Silent(*audio.sfx).Sounding(), 3) << "effects overlap on the one source";
    audio.StopShot();
    EXPECT_EQ(Silent(*audio.sfx).Sounding(), 0);
}

TEST_F(AudioManagerTest, AClipIsPickedFromEveryClipOfASound) {
    AudioManager& audio = Audio();
    const Sound* steps = audio.GetSoundByName("CharacterFootStep");
    ASSERT_NE(steps, nullptr);
    ASSERT_GE(steps->clips.size(), 2u);
    std::set<std::string> picked;
    // The set drops repeats, so the 200 picks together must cover the sound's whole clip list and
    // nothing outside it.
    for (int i = 0; i < 200; ++i) picked.insert(audio.GetAudioClip("CharacterFootStep").value());
    EXPECT_EQ(picked, std::set<std::string>(steps->clips.begin(), steps->clips.end()));
    EXPECT_FALSE(audio.GetAudioClip("NoSuchSound"));
    // The last use of steps comes before this push_back, which could move the entries it may point
    // at.
    audio.sounds.push_back({"Silent", {}});
    EXPECT_FALSE(audio.GetAudioClip("Silent"));
}

TEST_F(AudioManagerTest, ANewTrackFadesTheOldOneOutAndItselfInOnRealTimeThenLoopsAtTheSavedVolume) {
    AudioManager& audio = Audio();
    audio.tracks.push_back({"Chase", "music/Chase.ogg"});
    // Half volume is 20 × log10(0.5), about -6.02 dB, the level expected on the mixer once the
    // first fade is over.
    settings.SetMusicVolume(0.5f);
    audio.PlayMusic("BGGameplay");
    Frames(30);
    SoundSource& music = *audio.music;
    EXPECT_EQ(music.clip(), "music/BGGameplay.ogg");
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(music.loop());
    EXPECT_NEAR(MixerDb("Music"), MixerAudioManager::ToDecibel(0.5f), 1e-4);

    // Game time stands still from here, so a fade that ran on scaled time would make no progress.
    Time::SetTimeScale(0.0f);
    audio.PlayMusic("Chase");
    std::vector<float> levels;  // the music level, as a linear factor, frame by frame
    for (int i = 0; i < 45; ++i) {
        Frames(1);
        // Undoes the decibel conversion: -6.02 dB gives 0.5 again.
        levels.push_back(std::pow(10.0f, MixerDb("Music") / 20.0f));
    }
    // Out over 0.3 s from 0.3 × the volume, then in over 0.3 s, never above 0.3 × the volume.
    const auto quietest = std::min_element(levels.begin(), levels.end()) - levels.begin();
    EXPECT_NEAR(quietest, 18, 2) << "0.3 s of fade-out at 60 frames a second";
    // Two fades of 18 frames end near index 36, and the level then goes up to the saved 0.5.
    // Stopping at 34 leaves some slack before that rise. The ceiling is 0.3 × 0.5 = 0.15.
    for (int i = 0; i < 34; ++i) EXPECT_LE(levels[static_cast<size_t>(i)], 0.15f + 1e-4f) << i;
    EXPECT_NEAR(levels.back(), 0.5f, 1e-4f);
    EXPECT_EQ(music.clip(), "music/Chase.ogg");
    EXPECT_TRUE(music.loop());
    EXPECT_EQ(audio.currentTrack, "Chase");
}

TEST_F(AudioManagerTest, AskingForThePlayingTrackChangesNothing) {
    AudioManager& audio = Audio();
    audio.PlayMusic("BGGameplay");
    Frames(30);
    const size_t starts = Silent(*audio.music).played().size();
    audio.PlayMusic("BGGameplay");
    Frames(1);
    // A track change would have pulled the level down to 0.3 of full or less, so 0 dB one frame
    // later shows that no fade began.
    EXPECT_NEAR(MixerDb("Music"), 0.0f, 1e-4);
    EXPECT_EQ(Silent(*audio.music).played().size(), starts);
}

// The two ways to stop the music differ in what is remembered: an empty name leaves the previous
// track in currentTrack, while an unknown name is stored there although nothing plays.
struct StopCase {
    const char* name;
    const char* currentTrackAfter;
};

TEST_F(AudioManagerTest, AnEmptyOrUnknownTrackFadesTheMusicOutAndStopsIt) {
    for (const StopCase& c : {StopCase{"", "BGGameplay"}, StopCase{"NoSuchTrack", "NoSuchTrack"}}) {
        SCOPED_TRACE(c.name);
        AudioManager& audio = Audio();
        audio.PlayMusic("BGGameplay");
        Frames(30);
        audio.PlayMusic(c.name);
        // Half a second outlasts the 0.3 s fade-out, so the source has stopped and given up its
        // clip.
        Frames(30);
        EXPECT_FALSE(audio.music->isPlaying());
        EXPECT_EQ(audio.music->clip(), "");
        EXPECT_EQ(audio.currentTrack, c.currentTrackAfter);
        // The manager is destroyed and the fixture's pointer cleared, so the next case does not go
        // on with a dead object or an old currentTrack.
        Destroy(&audio.gameObject());
        Frames(1);
        audioManager = nullptr;
    }
}

// Ties one switch to the setting it saves and the mixer parameter it drives. In flip and saved,
// true means audible, so the mute entry inverts both.
struct SwitchCase {
    const char* name;
    std::function<void(AudioManager&, bool)> flip;
    std::function<bool(const AudioSettings&)> saved;
    std::function<float(const AudioSettings&)> volume;
    const char* parameter;
};

TEST_F(AudioManagerTest, SwitchesSaveAndSetTheMixerToSilenceOrFullVolume) {
    const SwitchCase cases[] = {
        {"music", [](AudioManager& a, bool on) { a.SetMusic(on); }, [](auto& s) { return s.Music(); },
         [](auto& s) { return s.MusicVolume(); }, "Music"},
        {"effects", [](AudioManager& a, bool on) { a.SetSoundFX(on); }, [](auto& s) { return s.SoundFX(); },
         [](auto& s) { return s.SoundFXVolume(); }, "SoundFX"},
        {"mute all", [](AudioManager& a, bool on) { a.Mute(!on); }, [](auto& s) { return !s.MuteAll(); },
         [](auto& s) { return s.MasterVolume(); }, "Master"},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool on : {false, true}) {
            // Reset before each flip, so the count covers that one call.
            settings.writes = 0;
            c.flip(Audio(), on);
            EXPECT_EQ(settings.writes, 2) << "the switch and its volume";
            EXPECT_EQ(c.saved(settings), on);
            EXPECT_EQ(c.volume(settings), on ? 1.0f : 0.0f);
            // Volume 0 has no finite decibel value, so silence is the floor of -80 dB, while full
            // volume is 0 dB.
            EXPECT_FLOAT_EQ(MixerDb(c.parameter), on ? 0.0f : -80.0f);
        }
    }
}

// Two levels are involved: the source's own volume, which fades here, and the mixer's Music level,
// which must stay at 0 dB.
TEST_F(AudioManagerTest, TheMusicFadesItsOwnVolumeInOverOneSecondWithoutTouchingTheMixer) {
    AudioManager& audio = Audio();
    audio.music->SetVolume(0.0f);
    audio.FadeVolumnMusic(true);
    float last = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        EXPECT_GE(audio.music->volume(), last);
        last = audio.music->volume();
    }
    // Half of the second has passed. The wide band leaves room for easing, so the fade need not be
    // linear.
    EXPECT_GT(last, 0.3f);
    EXPECT_LT(last, 0.7f);
    // This makes 65 frames, a little over a second, so the volume must have arrived at exactly 1.
    Frames(35);
    EXPECT_EQ(audio.music->volume(), 1.0f);
    EXPECT_FLOAT_EQ(MixerDb("Music"), 0.0f);

    audio.FadeVolumnMusic(false);
    Frames(65);
    EXPECT_EQ(audio.music->volume(), 0.0f);
}

}  // namespace
}  // namespace tikkel
