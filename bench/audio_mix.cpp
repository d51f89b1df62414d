// Mixing 16 playing sources (mixed pitches, looping) into one second of 48 kHz stereo output.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/detail/mixer.h"
#include "engine/audio/detail/sound_source.h"

namespace {

void BM_Mix16SourcesOneSecond(benchmark::State& state) {
  const int rate = 48000;
  std::vector<float> samples(rate / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(i * 0.03f);
  auto clip = engine::AudioClip::FromSamples("effect", 1, rate, samples);
  engine::Mixer mixer(rate);
  std::vector<engine::SoundSource> sources(16);
  for (std::size_t i = 0; i < sources.size(); ++i) {
    sources[i].setClip(clip);
    sources[i].setLoop(true);
    sources[i].setPitch(0.9f + 0.02f * static_cast<float>(i));
    sources[i].setVolume(0.5f);
    sources[i].Play();
    mixer.Add(sources[i]);
  }
  const int frame = rate / 60;  // mixed a game frame at a time, as the devices do
  std::vector<float> out(2 * frame);
  for (auto _ : state) {
    for (int done = 0; done < rate; done += frame) mixer.Mix(out.data(), frame);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_Mix16SourcesOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace
