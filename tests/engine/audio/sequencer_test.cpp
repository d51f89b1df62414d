#include "engine/audio/synth/sequencer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/audio/detail/mixer.h"
#include "engine/audio/detail/pcm_stream.h"
#include "engine/audio/detail/sound_source.h"
#include "example_song.h"

namespace {

using namespace engine;

constexpr int kRate = 48000;

std::vector<float> ReadStream(ClipStream& stream, std::int64_t frames) {
  std::vector<float> out(2 * static_cast<std::size_t>(frames));
  stream.Read(out.data(), static_cast<int>(frames));
  return out;
}

TEST(Sequencer, OnsetsFollowThePatternsWithSwing) {
  Song song = audio_test::ExampleSong();
  Sequencer sequencer(song, kRate);
  double step = song.stepSeconds();
  std::vector<double> kicks;
  int snares = 0;
  int hats = 0;
  for (const Onset& onset : sequencer.Onsets()) {
    if (onset.kind == DrumKind::Kick) kicks.push_back(onset.time);
    snares += onset.kind == DrumKind::Snare;
    hats += onset.kind == DrumKind::HiHat;
  }
  EXPECT_EQ(snares, 4);
  EXPECT_EQ(hats, 2 * 11);
  std::vector<double> steps = {0, 4, 8, 12, 15 + song.swing, 16, 20, 24, 28, 31 + song.swing};
  ASSERT_EQ(kicks.size(), steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i)
    EXPECT_NEAR(kicks[i], steps[i] * step, 1.0 / kRate);
  EXPECT_TRUE(std::is_sorted(sequencer.Onsets().begin(), sequencer.Onsets().end(),
                             [](const Onset& a, const Onset& b) { return a.time < b.time; }));
  EXPECT_EQ(sequencer.loopFrames(), std::llround(song.seconds() * kRate));
}

// Times where the low band (below ~150 Hz) gains energy: local peaks of the rise from the 20 ms
// before to the 20 ms after (one period of the kick), of at least a fifth of the loop's largest.
std::vector<double> LowEnergyRises(const std::vector<float>& stereo) {
  constexpr int kHop = 120;            // 2.5 ms
  constexpr std::ptrdiff_t kSpan = 8;  // hops in 20 ms
  std::vector<double> energy;
  float low = 0.0f;
  const float alpha = 1.0f - std::exp(-2.0f * 3.14159265f * 150.0f / kRate);
  double sum = 0.0;
  for (std::size_t i = 0; i < stereo.size() / 2; ++i) {
    low += alpha * (0.5f * (stereo[2 * i] + stereo[2 * i + 1]) - low);
    sum += low * low;
    if ((i + 1) % kHop == 0) {
      energy.push_back(sum);
      sum = 0.0;
    }
  }
  auto n = static_cast<std::ptrdiff_t>(energy.size());
  auto wrap = [n](std::ptrdiff_t k) { return ((k % n) + n) % n; };  // the loop wraps
  auto span = [&](std::ptrdiff_t from) {
    double total = 0.0;
    for (std::ptrdiff_t k = from; k < from + kSpan; ++k) total += energy[wrap(k)];
    return total;
  };
  std::vector<double> rise(n);
  for (std::ptrdiff_t w = 0; w < n; ++w) rise[w] = span(w) - span(w - kSpan);
  double largest = *std::max_element(rise.begin(), rise.end());
  std::vector<double> rises;
  for (std::ptrdiff_t w = 0; w < n; ++w) {
    if (rise[w] > 0.2 * largest && rise[w] >= rise[wrap(w - 1)] && rise[w] > rise[wrap(w + 1)]) {
      rises.push_back(static_cast<double>(w * kHop) / kRate);
    }
  }
  return rises;
}

// Every kick onset starts a rise of the low band's energy, and every such rise belongs to a kick
// (up to 20 ms early, the span it measures over; or within 45 ms after, as its sweep lands).
TEST(Sequencer, KickOnsetsAreWhereTheLowEnergyRisesInTheMix) {
  Song song = audio_test::ExampleSong();
  auto clip = Sequencer::MakeClip("groove", song, kRate);
  Mixer mixer(kRate);
  SoundSource music;
  mixer.Add(music);
  music.setClip(clip);
  music.setLoop(true);
  music.setVolume(0.5f);  // under the limiter's ceiling: the mix is the song itself
  music.Play();
  std::vector<float> out(2 * static_cast<std::size_t>(clip->samples()));
  mixer.Mix(out.data(), static_cast<int>(clip->samples()));

  Sequencer sequencer(song, kRate);
  std::vector<double> kicks;
  for (const Onset& onset : sequencer.Onsets()) {
    if (onset.kind == DrumKind::Kick) kicks.push_back(onset.time);
  }
  std::vector<double> rises = LowEnergyRises(out);
  auto near = [](const std::vector<double>& times, double lo, double hi) {
    return std::any_of(times.begin(), times.end(), [&](double t) { return t >= lo && t <= hi; });
  };
  for (double kick : kicks) EXPECT_TRUE(near(rises, kick - 0.005, kick + 0.005)) << kick;
  kicks.push_back(kicks.front() + static_cast<double>(clip->samples()) / kRate);  // next pass
  for (double rise : rises) EXPECT_TRUE(near(kicks, rise - 0.045, rise + 0.02)) << rise;
}

TEST(Sequencer, LoopIsPeriodicAndAnyPositionRendersTheSame) {
  Sequencer sequencer(audio_test::ExampleSong(), kRate);
  std::int64_t loop = sequencer.loopFrames();
  auto stream = sequencer.OpenStream();
  std::vector<float> twice = ReadStream(*stream, 2 * loop);
  EXPECT_EQ(std::memcmp(twice.data(), twice.data() + 2 * loop, 2 * loop * sizeof(float)), 0);

  std::int64_t middle = loop / 2 + 123;
  stream->Seek(middle + loop);
  std::vector<float> resumed = ReadStream(*stream, 4800);
  EXPECT_EQ(std::memcmp(resumed.data(), twice.data() + 2 * middle, resumed.size() * sizeof(float)),
            0);
}

// Every play starts from the loop's start: a seek there, whatever was read before, renders the
// first pass again, the tails of the last notes over its start included.
TEST(Sequencer, SeekToTheStartRendersTheFirstPassAgain) {
  Sequencer sequencer(audio_test::ExampleSong(), kRate);
  std::int64_t loop = sequencer.loopFrames();
  auto stream = sequencer.OpenStream();
  std::vector<float> first = ReadStream(*stream, 9600);
  for (std::int64_t start : {std::int64_t{0}, loop, -2 * loop}) {
    ReadStream(*stream, loop / 3);
    stream->Seek(start);
    std::vector<float> again = ReadStream(*stream, 9600);
    EXPECT_EQ(std::memcmp(again.data(), first.data(), first.size() * sizeof(float)), 0) << start;
  }
}

// A source moving on to another song points its stream there: it plays as a fresh one would.
TEST(Sequencer, AStreamReopenedForAnotherSongRendersThatSongsFirstPass) {
  Sequencer first(audio_test::ExampleSong(), kRate);
  Song faster = audio_test::ExampleSong();
  faster.tempo *= 1.5f;
  Sequencer second(faster, kRate);
  auto stream = first.OpenStream();
  ReadStream(*stream, first.loopFrames() / 3);
  ASSERT_TRUE(second.Reopen(*stream));
  std::vector<float> reopened = ReadStream(*stream, 9600);
  std::vector<float> fresh = ReadStream(*second.OpenStream(), 9600);
  EXPECT_EQ(std::memcmp(reopened.data(), fresh.data(), fresh.size() * sizeof(float)), 0);

  std::vector<float> samples(64, 0.5f);
  PcmStream pcm(samples, 2);
  EXPECT_FALSE(second.Reopen(pcm));
}

TEST(Sequencer, RejectsASongWithoutSteps) {
  Song song;
  song.bars = 0;
  EXPECT_THROW(Sequencer(song, kRate), std::invalid_argument);
}

}  // namespace
