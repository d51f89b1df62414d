/*
 * Plays sines of known bins through a Mixer and a SoundSource, then checks what GetSpectrumData
 * reports. The parameterised test puts a different sine on each channel and looks for the peak,
 * its height and any leak between the channels. The later tests cover volume, mute and rejected
 * arguments. A source has to be added to the mixer, given a clip, played and mixed before its
 * spectrum means anything, so each measurement follows a MixFrames call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/detail/mixer.h"
#include "engine/audio/detail/sound_source.h"
#include "test_signals.h"

namespace {

using namespace engine;

struct SineCase {
  int bins;
  int leftBin;
  int rightBin;
  float amplitude;
};

class SpectrumOfSines : public ::testing::TestWithParam<SineCase> {};

// A sine at the centre of bin k has frequency k x rate / (2N).
TEST_P(SpectrumOfSines, PeakSitsAtTheSineBinWithCalibratedMagnitude) {
  const SineCase c = GetParam();
  const int rate = 48000;
  // With 1024 bins this is 48000 / 2048 = 23.4375 Hz, so bin 32 is a 750 Hz sine.
  double binHz = rate / (2.0 * c.bins);
  Mixer mixer(rate);
  SoundSource source;
  mixer.Add(source);
  // The clip lasts 4N frames and only 3N are mixed, so the source is still inside it when the
  // spectrum is read.
  source.setClip(
      audio_test::SineClip(c.leftBin * binHz, c.rightBin * binHz, c.amplitude, rate, 4 * c.bins));
  source.Play();
  audio_test::MixFrames(mixer, 3 * c.bins);

  int bins[2] = {c.leftBin, c.rightBin};
  std::vector<float> spectrum(c.bins);
  for (int channel = 0; channel < 2; ++channel) {
    source.GetSpectrumData(spectrum, channel);
    auto peak = std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin();
    EXPECT_EQ(peak, bins[channel]) << "channel " << channel;
    EXPECT_NEAR(spectrum[peak], 0.179f * c.amplitude, 0.003f) << "channel " << channel;
    // The two sines sit in different bins, so energy at the other channel's bin can only come from
    // crosstalk or a spread peak.
    EXPECT_LT(spectrum[bins[1 - channel]], 1e-3f) << "the other channel leaks into " << channel;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SpectrumOfSines,
                         ::testing::Values(SineCase{1024, 32, 100, 1.0f},
                                           SineCase{1024, 7, 500, 0.5f}, SineCase{64, 5, 20, 1.0f},
                                           SineCase{8192, 300, 4000, 0.8f}),
                         [](const auto& info) {
                           const SineCase& c = info.param;
                           return "N" + std::to_string(c.bins) + "_bins" +
                                  std::to_string(c.leftBin) + "_" + std::to_string(c.rightBin);
                         });

TEST(Spectrum, VolumeScalesTheMagnitudeAndMuteSilencesIt) {
  Mixer mixer(48000);
  SoundSource source;
  mixer.Add(source);
  source.setClip(audio_test::SineClip(48000.0 / 2048 * 40, 48000.0 / 2048 * 40, 1.0f, 48000, 8192));
  source.setLoop(true);
  source.Play();
  std::vector<float> spectrum(1024);

  source.setVolume(0.25f);
  audio_test::MixFrames(mixer, 2048);
  source.GetSpectrumData(spectrum, 0);
  EXPECT_NEAR(spectrum[40], 0.179f * 0.25f, 0.002f);

  // Another 2N = 2048 frames are mixed after muting, so the exact zero below is not disturbed by
  // sound from before.
  source.setMute(true);
  audio_test::MixFrames(mixer, 2048);
  source.GetSpectrumData(spectrum, 1);
  EXPECT_EQ(*std::max_element(spectrum.begin(), spectrum.end()), 0.0f);
}

TEST(Spectrum, RejectsSizesThatAreNotPowersOfTwoInRange) {
  SoundSource source;
  // 32 is a power of two but below the range, 100 is in range but no power of two, and 16384 is
  // above it; the sine cases show that 64 and 8192 pass.
  for (int n : {32, 100, 16384}) {
    std::vector<float> spectrum(n);
    EXPECT_THROW(source.GetSpectrumData(spectrum, 0), std::invalid_argument) << n;
  }
  std::vector<float> spectrum(1024);
  EXPECT_THROW(source.GetSpectrumData(spectrum, 2), std::invalid_argument);
}

}  // namespace
