/*
 * Mixes known clips through a real Mixer and reads back each source's own history, so expected
 * samples follow from frame numbers. The ramp clip is the ruler: its frame i holds (i + 1) / 1000,
 * so a value heard names the frame it came from. A test usually sets a clip, calls Play, mixes an
 * exact number of frames and then looks at the history. Mixing is what moves a source forward.
 */
#include "engine/audio/detail/sound_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/detail/mixer.h"
#include "test_signals.h"

namespace {

using namespace engine;
using audio_test::MixFrames;
using audio_test::RampClip;

class SoundSourceTest : public ::testing::Test {
 protected:
  SoundSourceTest() { mixer.Add(source); }

  // The left channel of the history's last `n` samples.
  std::vector<float> History(int n, int channel = 0) {
    std::vector<float> out(n);
    // The newest sample comes last, so History(1) is the frame mixed last.
    source.GetOutputData(out, channel);
    return out;
  }

  // Declared before the source, so the mixer is built first and destroyed last.
  Mixer mixer{48000};
  SoundSource source;
};

TEST_F(SoundSourceTest, WaveformReadEqualsWhatWasMixed) {
  source.setClip(RampClip(4000));
  source.setVolume(0.5f);
  source.Play();
  std::vector<float> mixed = MixFrames(mixer, 700);
  std::vector<float> left = History(700, 0);
  std::vector<float> right = History(700, 1);
  for (int i = 0; i < 700; ++i) {
    // Exact equality works because the history already includes the volume and the peak of 0.35 is
    // too low for the limiter to act.
    ASSERT_EQ(left[i], mixed[2 * i]) << i;
    ASSERT_EQ(right[i], mixed[2 * i + 1]) << i;
    ASSERT_FLOAT_EQ(left[i], 0.5f * (i + 1) / 1000.0f) << i;
  }
}

TEST_F(SoundSourceTest, MuteSilencesButKeepsThePositionAdvancing) {
  source.setClip(RampClip(48000));
  source.Play();
  source.setMute(true);
  MixFrames(mixer, 24000);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_DOUBLE_EQ(source.time(), 0.5);
  std::vector<float> heard = History(1024);
  EXPECT_TRUE(std::all_of(heard.begin(), heard.end(), [](float s) { return s == 0.0f; }));

  source.setMute(false);
  MixFrames(mixer, 1);
  // The 24000 muted frames were used up, so the next one is worth 24.001. A value that far above
  // full scale also shows that the history is taken before the limiter.
  EXPECT_FLOAT_EQ(History(1)[0], 24001 / 1000.0f);
}

TEST_F(SoundSourceTest, PitchTwoPlaysTheClipInHalfTheTime) {
  source.setClip(RampClip(48000));
  source.setPitch(2.0f);
  source.Play();
  // At pitch 2 the 48000 frames last 24000 output frames, so the source must still be playing one
  // frame earlier.
  MixFrames(mixer, 23999);
  EXPECT_TRUE(source.isPlaying());
  MixFrames(mixer, 1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SoundSourceTest, PitchResamplesByLinearInterpolation) {
  source.setClip(RampClip(100));
  source.setPitch(0.5f);
  source.Play();
  MixFrames(mixer, 5);
  std::vector<float> heard = History(5);
  // Each output frame moves half a clip frame: the second falls midway between 0.001 and 0.002,
  // giving 0.0015.
  float expected[] = {0.001f, 0.0015f, 0.002f, 0.0025f, 0.003f};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(heard[i], expected[i]) << i;
}

TEST_F(SoundSourceTest, ClipAtAnotherRateIsResampledToTheOutputRate) {
  source.setClip(RampClip(24000, 24000));
  source.Play();
  // One second at 24000 Hz is 48000 output frames, so the clip ends on the very last of them.
  MixFrames(mixer, 47999);
  EXPECT_TRUE(source.isPlaying());
  MixFrames(mixer, 1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SoundSourceTest, LoopingClipWrapsSeamlessly) {
  source.setClip(RampClip(1000));
  source.setLoop(true);
  source.Play();
  MixFrames(mixer, 2500);
  std::vector<float> heard = History(2500);
  for (int i = 0; i < 2500; ++i) ASSERT_FLOAT_EQ(heard[i], (i % 1000 + 1) / 1000.0f) << i;
  EXPECT_TRUE(source.isPlaying());
  // 2500 frames are two full passes and 500 more; the time counts within the clip, not since Play.
  EXPECT_DOUBLE_EQ(source.time(), 500.0 / 48000);
}

TEST_F(SoundSourceTest, OneShotStopsAtItsEndAndThenOutputsSilence) {
  source.setClip(RampClip(300));
  source.Play();
  MixFrames(mixer, 500);
  EXPECT_FALSE(source.isPlaying());
  std::vector<float> heard = History(500);
  EXPECT_FLOAT_EQ(heard[299], 0.3f);
  EXPECT_TRUE(std::all_of(heard.begin() + 300, heard.end(), [](float s) { return s == 0.0f; }));
}

TEST_F(SoundSourceTest, HistoryIsSilenceUntilASoundAndAfterItHasRunOut) {
  auto silent = [](const std::vector<float>& samples, std::size_t from, std::size_t to) {
    return std::all_of(samples.begin() + from, samples.begin() + to,
                       [](float s) { return s == 0.0f; });
  };
  constexpr int kAll = 16384;
  MixFrames(mixer, 1000);
  EXPECT_TRUE(silent(History(kAll), 0, kAll));
  source.setClip(RampClip(300));
  source.Play();
  // The 20000 frames after the end outnumber the 16384 read, so nothing of the clip may be left in
  // the history.
  MixFrames(mixer, 300 + 20000);
  EXPECT_TRUE(silent(History(kAll), 0, kAll));
  // Play without a new clip starts again at its first frame. The 100 new samples sit at the end,
  // with silence before them rather than older sound.
  source.Play();
  MixFrames(mixer, 100);
  std::vector<float> heard = History(kAll);
  EXPECT_TRUE(silent(heard, 0, kAll - 100));
  EXPECT_FLOAT_EQ(heard[kAll - 100], 0.001f);
  EXPECT_FLOAT_EQ(heard[kAll - 1], 0.1f);
}

TEST_F(SoundSourceTest, AssigningAClipStopsAndPlayRestarts) {
  source.setClip(RampClip(1000));
  source.Play();
  MixFrames(mixer, 400);
  // Play on a playing source starts over: the next value is 0.001, not 0.401.
  source.Play();
  MixFrames(mixer, 1);
  EXPECT_FLOAT_EQ(History(1)[0], 0.001f);
  // Even a clip with the same content stops the source when it is assigned.
  source.setClip(RampClip(1000));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.clip()->name(), "ramp");
}

// The source reuses its stream for each PCM clip it is given: nothing of the last clip may remain.
TEST(SoundSourceReuse, ASourceThatPlayedAnotherClipPlaysTheNextLikeAFreshOne) {
  auto play = [](SoundSource& source, Mixer& mixer) {
    // 500 frames at 44100 Hz last about 544 output frames, so 1300 cover both resampling and two
    // wraps.
    source.setClip(RampClip(500, 44100));
    source.setLoop(true);
    source.Play();
    return MixFrames(mixer, 1300);
  };
  Mixer worn_mixer(48000);
  SoundSource worn;
  worn_mixer.Add(worn);
  worn.setClip(audio_test::SineClip(440, 660, 0.5f, 48000, 4000));
  worn.Play();
  MixFrames(worn_mixer, 700);
  worn.Stop();
  MixFrames(worn_mixer, 16384);  // the sine leaves the limiter and the history
  Mixer fresh_mixer(48000);
  SoundSource fresh;
  fresh_mixer.Add(fresh);
  EXPECT_EQ(play(worn, worn_mixer), play(fresh, fresh_mixer));
}

TEST(Mixer, LimiterKeepsManyFullScaleSourcesUnderFullScale) {
  Mixer mixer(48000);
  // Sized once and never grown, so the sources keep their addresses while the mixer uses them.
  std::vector<SoundSource> sources(16);
  for (auto& s : sources) {
    s.setClip(audio_test::SineClip(220, 330, 1.0f, 48000, 48000));
    s.Play();
    mixer.Add(s);
  }
  std::vector<float> out = MixFrames(mixer, 9600);
  float peak = 0.0f;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  // The small margin allows for float rounding when a peak is scaled down to the ceiling; the
  // lower bound below catches a limiter that turns the mix down too far.
  EXPECT_LE(peak, Limiter::kCeiling + 1e-6f);
  EXPECT_GT(peak, 0.9f);
}

TEST(Mixer, QuietMixPassesUntouched) {
  Mixer mixer(48000);
  SoundSource source;
  mixer.Add(source);
  source.setClip(audio_test::SineClip(440, 440, 0.5f, 48000, 4800));
  source.Play();
  std::vector<float> out = MixFrames(mixer, 4800);
  std::vector<float> heard(4800);
  source.GetOutputData(heard, 0);
  // At half of full scale the limiter's gain stays at 1, so the mix equals the lone source sample
  // for sample.
  for (int i = 0; i < 4800; ++i) ASSERT_EQ(out[2 * i], heard[i]);
  mixer.Remove(source);
  EXPECT_TRUE(mixer.sources().empty());
}

}  // namespace
