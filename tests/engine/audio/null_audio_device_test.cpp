/*
 * Covers the device that stands in when no sound card is used: how many frames it mixes per time
 * step, whether a whole headless run repeats exactly, and when the engine picks it over SDL.
 * OnFrameEnd drives the mixing, and the tests read the mix or the sources' histories afterwards.
 */
#include "engine/audio/detail/null_audio_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/audio/detail/sound_source.h"
#include "engine/audio/synth/sequencer.h"
#include "example_song.h"

namespace {

using namespace engine;

TEST(NullAudioDevice, MixesOneFramesWorthCarryingTheRemainder) {
  struct Case {
    int rate;
    float delta;
    int frames;
  };
  // At 48000 Hz a 60th of a second is 800 frames, but a 144th is 333.33 and 0.0173 s at 44100 Hz
  // is 762.93, so the last two need the carried fraction.
  for (Case c :
       {Case{48000, 1.0f / 60, 60}, Case{48000, 1.0f / 144, 144}, Case{44100, 0.0173f, 97}}) {
    Mixer mixer(c.rate);
    NullAudioDevice device(mixer);
    for (int i = 0; i < c.frames; ++i) {
      std::int64_t before = device.framesMixed();
      device.Advance(c.delta);
      double exact = static_cast<double>(c.delta) * c.rate;
      ASSERT_LE(std::fabs(device.framesMixed() - before - exact), 1.0) << c.rate << " frame " << i;
    }
    double total = static_cast<double>(c.delta) * c.rate * c.frames;
    // Dropping the fraction each time would lose about 48 frames over the 144 steps of the second
    // case; carrying it keeps the total within half a frame.
    EXPECT_LE(std::fabs(device.framesMixed() - total), 0.5) << c.rate;
  }
}

// One headless run: a looping song, effects at fixed frames, uneven frame times.
std::vector<float> HeadlessRun() {
  AudioEngine audio;
  SoundSource music;
  SoundSource effect;
  audio.mixer().Add(music);
  audio.mixer().Add(effect);
  music.setClip(Sequencer::MakeClip("song", audio_test::ExampleSong(), audio.outputSampleRate()));
  music.setLoop(true);
  music.Play();
  auto jump = audio_test::ExampleJumpEffect(audio.outputSampleRate());
  std::vector<float> reads;
  std::vector<float> spectrum(1024);
  std::vector<float> waveform(1024);
  for (int frame = 0; frame < 150; ++frame) {
    // The effect starts at frames 5, 42, 79 and 116, each time at another pitch: 0.95, 0.92, 1.09
    // and 1.06.
    if (frame % 37 == 5) {
      effect.setClip(jump);
      effect.setPitch(0.9f + 0.01f * (frame % 20));
      effect.Play();
    }
    music.setVolume(std::min(1.0f, frame / 60.0f));
    // This mixes the frame's sound, so it must come before the reads below. Every third step is
    // twice as long, which varies the block size.
    audio.OnFrameEnd(frame % 3 == 0 ? 1.0f / 30 : 1.0f / 60);
    // The cast holds only while a default AudioEngine uses the null device.
    const auto& mix = static_cast<NullAudioDevice&>(audio.device()).lastMix();
    reads.insert(reads.end(), mix.begin(), mix.end());
    for (int channel = 0; channel < 2; ++channel) {
      music.GetSpectrumData(spectrum, channel);
      music.GetOutputData(waveform, channel);
      reads.insert(reads.end(), spectrum.begin(), spectrum.end());
      reads.insert(reads.end(), waveform.begin(), waveform.end());
    }
  }
  return reads;
}

TEST(NullAudioDevice, RunsAreBitForBitIdentical) {
  std::vector<float> first = HeadlessRun();
  std::vector<float> second = HeadlessRun();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  // Two silent runs would match as well, so the loudness check gives the comparison its meaning.
  float loudest = 0.0f;
  for (float s : first) loudest = std::max(loudest, std::fabs(s));
  EXPECT_GT(loudest, 0.1f) << "the run should not be silent";
}

TEST(AudioEngine, HeadlessUsesTheNullDeviceAtTheChosenRate) {
  AudioEngine audio({44100, false, false});
  EXPECT_TRUE(audio.device().isNull());
  EXPECT_EQ(audio.outputSampleRate(), 44100);
}

TEST(AudioEngine, MuteFallsBackToTheNullDeviceAndSaysSoOnce) {
  ::testing::internal::CaptureStderr();
  AudioEngine audio({48000, true, true});
  audio.OnFrameEnd(0.1f);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(audio.device().isNull());
  EXPECT_NE(said.find("--mute"), std::string::npos) << said;
  // The first newline is also the last character, so exactly one line was written, even after a
  // frame.
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

TEST(AudioEngine, MissingAudioHardwareFallsBackToTheNullDevice) {
  // The old value is copied into a string first, because setenv may invalidate the pointer getenv
  // returned.
  std::string previous = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ::testing::internal::CaptureStderr();
  {
    AudioEngine audio({48000, true, false});
    EXPECT_TRUE(audio.device().isNull());
  }
  std::string said = ::testing::internal::GetCapturedStderr();
  setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
  EXPECT_NE(said.find("no audio device"), std::string::npos) << said;
}

TEST(AudioEngine, SoundCardPlaysThroughSdl) {
  // SDL's dummy driver opens without hardware, so the SDL path also runs on machines with no sound
  // card.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioEngine audio({48000, true, false});
  ASSERT_FALSE(audio.device().isNull());
  SoundSource source;
  audio.mixer().Add(source);
  source.setClip(audio_test::ExampleJumpEffect(48000));
  source.Play();
  audio.OnFrameEnd(1.0f / 60);
  // One frame is only about 0.017 s, so a position past 0.05 s shows that more than the frame's
  // own share was mixed.
  EXPECT_GT(source.time(), 0.05) << "the first top-up fills the queue ahead";
}

}  // namespace
