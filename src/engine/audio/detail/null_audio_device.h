#pragma once
// Headless output: mixes exactly one frame's worth of samples per frame and drops them, so every
// waveform and spectrum read is the same on every run.
#include <cstdint>
#include <vector>

#include "engine/audio/detail/audio_device.h"
#include "engine/audio/detail/mixer.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
 public:
  // Room for a frame of up to a tenth of a second, so a long frame does not grow the buffer.
  explicit NullAudioDevice(Mixer& mixer) : mixer_(mixer) {
    scratch_.reserve(static_cast<std::size_t>(mixer.sampleRate() / 10) * Mixer::kChannels);
  }

  // Mixes round(delta x rate) frames, carrying the remainder so the count is exact over time.
  void Advance(float realDeltaSeconds) override;
  bool isNull() const override { return true; }

  std::int64_t framesMixed() const { return frames_mixed_; }
  // The last stretch mixed (interleaved stereo), for tests.
  const std::vector<float>& lastMix() const { return scratch_; }

 private:
  Mixer& mixer_;
  double carry_ = 0.0;
  std::int64_t frames_mixed_ = 0;
  std::vector<float> scratch_;
};

}  // namespace engine
