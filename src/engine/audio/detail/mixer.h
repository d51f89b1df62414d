#pragma once
// Sums every registered source into stereo output at the output rate, then limits the sum.
#include <vector>

#include "engine/audio/detail/limiter.h"
#include "engine/audio/detail/sound_source.h"

namespace engine {

class Mixer {
 public:
  static constexpr int kChannels = 2;

  explicit Mixer(int sampleRate = 48000);

  int sampleRate() const { return sample_rate_; }
  void Add(SoundSource& source);
  void Remove(SoundSource& source);
  const std::vector<SoundSource*>& sources() const { return sources_; }

  // Overwrites `frames` interleaved stereo frames of `out` with the next stretch of the mix.
  void Mix(float* out, int frames);

 private:
  int sample_rate_;
  std::vector<SoundSource*> sources_;
  Limiter limiter_;
};

}  // namespace engine
