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

 private:
  Waveform waveform_;
  double phase_ = 0.0;
  Random noise_;
};

}  // namespace engine
