/*
 * Exercises the sound manager inside a running scene: music that fades on one source, one-shot
 * effects shared out over four channels, and the mute states. Volume changes take effect as frames
 * pass, so a test starts a fade, advances time with Seconds or Frames, and then reads the source.
 * Effects and mutes are checked straight after the call. The manager is reached through its static
 * instance, which the last test expects to survive a scene reload.
 */
#include "game/audio/sound_manager.h"

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/scene/audio_objects.h"
#include "support/game_fixture.h"

namespace {

using game::SoundManager;
using State = SoundManager::SoundState;

class SoundManagerTest : public testing_support::GameFixture {
 protected:
  // Builds the audio objects and runs a frame before each test; the accessors below dereference
  // the instance unchecked and rely on this.
  void SetUp() override {
    Build([](engine::Scene& s) { game::AudioObjects::Build(s); });
    Frames(1);
  }
  static SoundManager& sound() { return *SoundManager::instance(); }
  static engine::AudioSource& music() { return *sound().musicSource; }
  // A clip lasts 4800 / 48000 = 0.1 s, so music still playing after half a second has been
  // looping.
  static SoundManager::Clip Clip(const char* name) {
    return engine::AudioClip::FromSamples(name, 1, 48000, std::vector<float>(4800, 0.1f));
  }
};

TEST_F(SoundManagerTest, PlayMusicStartsFromSilenceAndFadesIn) {
  sound().PlayMusic(Clip("a"));
  EXPECT_TRUE(music().isPlaying());
  EXPECT_FLOAT_EQ(music().volume(), 0);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(music().volume(), 1);
}

TEST_F(SoundManagerTest, TheSameNameWhilePlayingOnlyComesBackToFullVolume) {
  auto first = Clip("a");
  sound().PlayMusic(first);
  Seconds(0.5f);
  sound().FadeMusic(0.3f);
  Seconds(0.5f);
  ASSERT_FLOAT_EQ(music().volume(), 0.3f);
  // This is a second clip with the same name. The source keeping the first one shows that songs
  // are matched by name, not by clip.
  sound().PlayMusic(Clip("a"));
  EXPECT_EQ(music().clip(), first);  // not restarted
  Frames(1);
  EXPECT_GT(music().volume(), 0.3f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(music().volume(), 1);
}

TEST_F(SoundManagerTest, TheSameNameWhenStoppedRestartsFromSilence) {
  sound().PlayMusic(Clip("a"));
  Seconds(0.5f);
  // The name match counts while the music plays; once it is stopped, the same name takes the new
  // clip and fades in from 0.
  music().Stop();
  auto again = Clip("a");
  sound().PlayMusic(again);
  EXPECT_EQ(music().clip(), again);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_FLOAT_EQ(music().volume(), 0);
}

TEST_F(SoundManagerTest, StopMusicFadesOutThenStops) {
  sound().PlayMusic(Clip("a"));
  Seconds(0.5f);
  sound().StopMusic();
  Seconds(0.6f);
  EXPECT_FALSE(music().isPlaying());
  EXPECT_FLOAT_EQ(music().volume(), 0);
}

// The fade-out is interrupted after 0.25 s, and the one-second wait runs past the point where the
// pending stop would have taken effect. The second pass begins with the first pass's music still
// playing at full volume.
TEST_F(SoundManagerTest, PlayOrFadeWithinTheFadeOutCancelsTheStop) {
  for (bool replay : {true, false}) {
    sound().PlayMusic(Clip("a"));
    Seconds(0.5f);
    sound().StopMusic();
    Seconds(0.25f);
    if (replay) {
      sound().PlayMusic(Clip("a"));
    } else {
      sound().FadeMusic(0.3f);
    }
    Seconds(1);
    EXPECT_TRUE(music().isPlaying()) << (replay ? "PlayMusic" : "FadeMusic");
    EXPECT_FLOAT_EQ(music().volume(), replay ? 1.0f : 0.3f);
  }
}

TEST_F(SoundManagerTest, PlaySingleTakesTheFirstIdleChannelAndDropsWhenAllAreBusy) {
  ASSERT_EQ(sound().efxSource.size(), 4u);
  // With channel 1 taken, e0 goes to channel 0, e1 to 2 and e2 to 3, and e3 finds none free. No
  // frame runs between the calls, so no clip can end and free its channel.
  sound().efxSource[1]->setClip(Clip("long"));
  sound().efxSource[1]->Play();
  std::vector<SoundManager::Clip> effects;
  for (const char* name : {"e0", "e1", "e2", "e3"}) {
    effects.push_back(Clip(name));
    sound().PlaySingle(effects.back());
  }
  EXPECT_EQ(sound().efxSource[0]->clip(), effects[0]);
  EXPECT_EQ(sound().efxSource[1]->clip()->name(), "long");  // nothing is cut off
  EXPECT_EQ(sound().efxSource[2]->clip(), effects[1]);
  EXPECT_EQ(sound().efxSource[3]->clip(), effects[2]);
}

TEST_F(SoundManagerTest, RandomizeSfxLeavesItsPitchForLaterEffects) {
  sound().RandomizeSfx({Clip("x"), Clip("y")});
  float pitch = sound().efxSource[0]->pitch();
  EXPECT_GE(pitch, sound().lowPitchRange);
  EXPECT_LE(pitch, sound().highPitchRange);
  // Stopping channel 0 makes it the first idle one again, so "z" lands there and shows that
  // PlaySingle leaves the random pitch in place.
  sound().efxSource[0]->Stop();
  sound().PlaySingle(Clip("z"));
  EXPECT_FLOAT_EQ(sound().efxSource[0]->pitch(), pitch);
}

TEST_F(SoundManagerTest, ToggleMovesBetweenFullAndSilenceAndReappliesEffectsOnly) {
  struct Case {
    State from, to;
    bool effectsMuted, musicMuted;
  };
  // The rows build on each other: the second leaves everything unmuted, so the muted music in the
  // third shows that an unchanged state is still applied.
  for (Case c : {Case{State::Full, State::Silence, true, true},
                 Case{State::Silence, State::Full, false, false},
                 Case{State::EffectsOnly, State::EffectsOnly, false, true}}) {
    sound().soundState = c.from;
    sound().ToogleState();
    EXPECT_EQ(sound().soundState, c.to);
    EXPECT_EQ(sound().isEffectMute, c.effectsMuted);
    for (auto* source : sound().efxSource) EXPECT_EQ(source->mute(), c.effectsMuted);
    EXPECT_EQ(sound().isMusicMute(), c.musicMuted);
  }
}

TEST_F(SoundManagerTest, AMusicMuteOnItsOwnIsOverriddenByTheNextToggles) {
  // MuteMusic leaves soundState at Full, so the first toggle goes to Silence rather than bringing
  // the music back; the second returns to Full and lifts both mutes.
  sound().MuteMusic(true);
  EXPECT_EQ(sound().soundState, State::Full);
  sound().ToogleState();
  EXPECT_TRUE(sound().isMusicMute());
  EXPECT_TRUE(sound().isEffectMute);
  sound().ToogleState();
  EXPECT_FALSE(sound().isMusicMute());
}

TEST_F(SoundManagerTest, AReloadedSceneKeepsTheFirstManagerAndItsMusic) {
  SoundManager* first = SoundManager::instance();
  auto song = Clip("song");
  sound().PlayMusic(song);
  // Reloading builds the scene's objects anew, so a second manager would show up in the count
  // unless it gave way to the first.
  scene.RequestReload();
  Frames(2);
  EXPECT_EQ(SoundManager::instance(), first);
  EXPECT_EQ(scene.FindObjectsOfType<SoundManager>(true).size(), 1u);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(music().clip(), song);
}

}  // namespace
