// One spectrum read of both channels (N = 1024) from a source that is playing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/detail/mixer.h"
#include "engine/audio/detail/sound_source.h"

namespace {

// Mixing happens once, before the timed loop, so the figure holds the two spectrum reads and none
// of the mixer's cost.
void BM_SpectrumReadBothChannels(benchmark::State& state) {
  const int rate = 48000;
  std::vector<float> samples(2 * rate);
  for (int i = 0; i < rate; ++i) {
    // Samples are interleaved, left then right, with a different tone in each: 0.05 radians a
    // sample at 48 kHz is about 382 Hz, 0.11 about 840 Hz.
    samples[2 * i] = std::sin(i * 0.05f);
    samples[2 * i + 1] = std::sin(i * 0.11f);
  }
  engine::Mixer mixer(rate);
  engine::SoundSource source;
  mixer.Add(source);
  source.setClip(engine::AudioClip::FromSamples("tone", 2, rate, std::move(samples)));
  source.Play();
  std::vector<float> out(2 * 4096);
  // 4096 frames are about 85 ms of the one-second clip, so the source is still short of its end
  // when the reads start.
  mixer.Mix(out.data(), 4096);
  std::vector<float> left(1024);
  std::vector<float> right(1024);
  for (auto _ : state) {
    source.GetSpectrumData(left, 0);
    source.GetSpectrumData(right, 1);
    benchmark::DoNotOptimize(left.data());
    benchmark::DoNotOptimize(right.data());
  }
}
BENCHMARK(BM_SpectrumReadBothChannels)->Unit(benchmark::kMicrosecond);

}  // namespace
