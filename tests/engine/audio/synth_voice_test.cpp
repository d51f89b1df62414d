/*
 * Checks the synthesiser from single notes up to a finished effect. Voices are rendered straight
 * into buffers and judged by their strongest frequency, envelopes are compared with hand-worked
 * levels, and block-wise or resumed rendering is compared sample for sample with the plain way.
 * The last test plays a whole effect through a Mixer and SoundSource and follows its pitch over
 * time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/audio/detail/mixer.h"
#include "engine/audio/detail/sound_source.h"
#include "engine/audio/detail/spectrum_analyzer.h"
#include "engine/audio/synth/voice.h"
#include "example_song.h"

namespace {

using namespace engine;

constexpr int kVoiceRate = 48000;
constexpr int kBins = 1024;
constexpr double kBinHz = kVoiceRate / (2.0 * kBins);

// Frequency of the strongest bin over the first 2N samples of one note.
double PeakHz(const Instrument& instrument, float frequency) {
  NoteParams note;
  note.frequency = frequency;
  // 0.2 s is 9600 frames, well beyond the 2048 analysed, so the release never enters the
  // measurement.
  note.gate = 0.2f;
  Voice voice(instrument, note, kVoiceRate);
  std::vector<float> stereo(4 * kBins, 0.0f);
  voice.Mix(stereo.data(), 2 * kBins);
  std::vector<float> left(2 * kBins);
  // The voice mixes interleaved stereo, and the analyzer takes one channel of 2N samples, so every
  // second float is picked out.
  for (int i = 0; i < 2 * kBins; ++i) left[i] = stereo[2 * i];
  SpectrumAnalyzer analyzer(kBins);
  std::vector<float> spectrum(kBins);
  analyzer.Analyze(left, spectrum);
  return (std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin()) * kBinHz;
}

TEST(SynthVoice, EachVoiceSoundsInItsBand) {
  struct Case {
    const char* name;
    Instrument instrument;
    float frequency;
    double lowHz;
    double highHz;
  };
  Instrument saw;
  saw.waveform = Waveform::Saw;
  Instrument triangle;
  triangle.waveform = Waveform::Triangle;
  Instrument square;
  square.waveform = Waveform::Square;
  Case cases[] = {
      {"kick", Instrument::Kick(), 50.0f, 30.0, 190.0},
      {"hi-hat", Instrument::ClosedHiHat(), 0.0f, 6000.0, 24000.0},
      {"snare", Instrument::Snare(), 185.0f, 150.0, 24000.0},
      {"saw", saw, 440.0f, 420.0, 460.0},
      {"triangle", triangle, 880.0f, 860.0, 900.0},
      {"square", square, 220.0f, 200.0, 240.0},
  };
  for (const Case& c : cases) {
    double peak = PeakHz(c.instrument, c.frequency);
    EXPECT_GE(peak, c.lowHz) << c.name;
    EXPECT_LE(peak, c.highHz) << c.name;
  }
}

TEST(SynthVoice, EnvelopeRisesHoldsAndReleases) {
  // The levels below show the fields in order: attack time, decay time, sustain level and release
  // time. At 0.06 s the decay is half done, so the level is halfway from 1 to 0.5, which is 0.75.
  // With the gate at 1.0 s, 1.1 s is halfway through the release and gives 0.25. The note lasts
  // gate plus release, 1.2 s.
  Envelope envelope{0.01f, 0.1f, 0.5f, 0.2f};
  EXPECT_FLOAT_EQ(envelope.Level(0.005f, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(envelope.Level(0.01f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(envelope.Level(0.06f, 1.0f), 0.75f);
  EXPECT_FLOAT_EQ(envelope.Level(0.5f, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(envelope.Level(1.1f, 1.0f), 0.25f);
  EXPECT_FLOAT_EQ(envelope.Level(1.2f, 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(envelope.Duration(1.0f), 1.2f);
}

// A block of levels is exactly Level at each frame, with blocks that cross every stage, a gate
// released during the attack and stages of no length.
TEST(SynthVoice, EnvelopeLevelsOfABlockAreLevelAtEachFrame) {
  struct Case {
    Envelope envelope;
    float gate;
  } cases[] = {{{0.01f, 0.1f, 0.5f, 0.2f}, 0.15f},
               {{0.05f, 0.1f, 0.5f, 0.1f}, 0.02f},
               {{0.0f, 0.0f, 0.8f, 0.0f}, 0.1f},
               {{0.02f, 0.03f, 0.4f, 0.05f}, 0.0f}};
  // At 4800 frames a second the first case ends its attack at frame 48, its decay near 528, its
  // gate near 720 and its release near 1680, so the stages change inside the 512-frame blocks.
  const float secondsPerFrame = 1.0f / 4800;
  for (const Case& c : cases) {
    std::vector<float> levels(2048);
    for (int first = 0; first < 2048; first += 512) {
      c.envelope.Levels(levels.data() + first, 512, first, secondsPerFrame, c.gate);
    }
    for (int i = 0; i < 2048; ++i) {
      // The comparison is exact, so the time has to be formed in the same way as in the block
      // version: frame number to float, then one multiplication. Another order of rounding could
      // differ in the last bit.
      float t = static_cast<float>(i) * secondsPerFrame;
      ASSERT_EQ(levels[i], c.envelope.Level(t, c.gate)) << "gate " << c.gate << " frame " << i;
    }
  }
  // Frame counts past an int's range, with a gate ending inside the block.
  const Envelope envelope{0.01f, 0.1f, 0.5f, 20.0f};
  // The block starts 256 frames below the largest 32-bit int, so from index 257 on the frame
  // number no longer fits one. Floats of this size are at least 128 apart, so many neighbouring
  // frames share one time, and both ways must round alike.
  const std::int64_t first = std::numeric_limits<std::int32_t>::max() - 256;
  const float gate = static_cast<float>(first + 100) * secondsPerFrame;
  std::vector<float> levels(512);
  envelope.Levels(levels.data(), 512, first, secondsPerFrame, gate);
  for (int i = 0; i < 512; ++i) {
    float t = static_cast<float>(first + i) * secondsPerFrame;
    ASSERT_EQ(levels[i], envelope.Level(t, gate)) << "frame " << i;
  }
}

// Skipping moves every part of a voice on as mixing would (the tone's phase and pitch sweep, the
// noise, the filter's memory), and mixing in pieces of any size makes the same samples.
TEST(SynthVoice, SkipResumesANoteExactlyWhereMixingWouldBe) {
  Instrument buzz;
  buzz.waveform = Waveform::Square;
  buzz.noise = 0.3f;
  buzz.sweepFrom = 2.0f;
  buzz.sweepTime = 0.05f;
  struct Case {
    // The skip lengths matter: buzz sweeps for 0.05 s, 2400 frames, so skipping 5000 lands after
    // its sweep, while the two kick cases land on either side of theirs.
    const char* name;
    Instrument instrument;
    int skip;
  };
  const Case cases[] = {{"snare", Instrument::Snare(), 1000},
                        {"kick mid-sweep", Instrument::Kick(), 1000},
                        {"kick past its sweep", Instrument::Kick(), 3333},
                        {"hi-hat", Instrument::ClosedHiHat(), 777},
                        {"unfiltered noisy square", buzz, 5000}};
  NoteParams note;
  note.frequency = 300.0f;
  for (const Case& c : cases) {
    Voice played(c.instrument, note, kVoiceRate);
    Voice skipped(c.instrument, note, kVoiceRate);
    std::vector<float> all(2 * static_cast<std::size_t>(c.skip + 2000), 0.0f);
    played.Mix(all.data(), c.skip + 2000);
    skipped.Skip(c.skip);
    std::vector<float> rest(2 * 2000, 0.0f);
    int done = 0;
    // The pieces add up to the 2000 frames of rest. A piece of one frame and odd sizes would
    // expose any state that is only kept right at block borders.
    for (int piece : {1, 127, 300, 1572}) {
      skipped.Mix(rest.data() + 2 * done, piece);
      done += piece;
    }
    // Equality is exact, so even a rounding difference in phase or filter memory fails.
    EXPECT_TRUE(std::equal(rest.begin(), rest.end(), all.begin() + 2 * c.skip)) << c.name;
  }
}

// The jump effect glides up an octave onto 880 Hz.
TEST(SynthVoice, ExampleEffectSweepsUpAndEndsOnTime) {
  auto jump = audio_test::ExampleJumpEffect(kVoiceRate);
  // 0.16 s at 48000 Hz is 7680 frames. The three Mix calls below add up to 8000, so only the last
  // one runs past the end of the effect.
  EXPECT_EQ(jump->samples(), std::llround(0.16 * kVoiceRate));
  Mixer mixer(kVoiceRate);
  SoundSource source;
  mixer.Add(source);
  source.setClip(jump);
  source.Play();
  std::vector<float> out(2 * 6000);
  std::vector<float> spectrum(kBins);
  auto peakHz = [&] {
    source.GetSpectrumData(spectrum, 0);
    return (std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin()) * kBinHz;
  };
  // 2200 frames are just over the 2N = 2048 that the spectrum needs, which makes this the earliest
  // full look at the glide.
  mixer.Mix(out.data(), 2200);
  double early = peakHz();
  mixer.Mix(out.data(), 3800);
  double late = peakHz();
  EXPECT_LT(early, 700.0);
  // Two bins, about 47 Hz, allow for the bin grid: 880 Hz lies between bins 37 and 38.
  EXPECT_NEAR(late, 880.0, 2 * kBinHz);
  mixer.Mix(out.data(), 2000);
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
