#pragma once
// One periodic waveform (band-limited square and saw) or seeded white noise.
#include <cstdint>

#include "engine/audio/synth/waveform.h"
#include "engine/core/random.h"

namespace engine {

class Oscillator {
 public:
  Oscillator(Waveform waveform, std::uint64_t seed) : waveform_(waveform), noise_(seed) {}

  // The next sample in [-1, 1]; `increment` is the frequency in cycles per sample.
  float Next(double increment);
  // The next `frames` samples at one frequency: the same values as that many Next calls.
  void Render(float* out, int frames, double increment);
  // Moves on `frames` samples without making them.
  void Advance(std::int64_t frames, double increment);

 private:
  double Step(double increment);
  float Shape(double t, double increment);
  template <Waveform kWaveform>
  void Run(float* out, int frames, double increment);

  Waveform waveform_;
  double phase_ = 0.0;
  Random noise_;
};

}  // namespace engine
