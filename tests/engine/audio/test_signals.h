#pragma once
// Clips and mixing shortcuts shared by the audio tests.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/detail/mixer.h"

namespace audio_test {

// A stereo clip with a sine of `leftHz` on the left and `rightHz` on the right.
inline std::shared_ptr<const engine::AudioClip> SineClip(double leftHz, double rightHz,
                                                         float amplitude, int rate, int frames) {
  std::vector<float> samples(2 * static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / rate;
    samples[2 * i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * leftHz * t));
    samples[2 * i + 1] =
        amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * rightHz * t));
  }
  return engine::AudioClip::FromSamples("sine", 2, rate, std::move(samples));
}

// A mono clip whose frame i holds (i + 1) / 1000: every sample tells where it came from.
inline std::shared_ptr<const engine::AudioClip> RampClip(int frames, int rate = 48000) {
  std::vector<float> samples(frames);
  for (int i = 0; i < frames; ++i) samples[i] = static_cast<float>(i + 1) / 1000.0f;
  return engine::AudioClip::FromSamples("ramp", 1, rate, std::move(samples));
}

// Mixes `frames` frames and returns them interleaved.
inline std::vector<float> MixFrames(engine::Mixer& mixer, int frames) {
  std::vector<float> out(2 * static_cast<std::size_t>(frames));
  mixer.Mix(out.data(), frames);
  return out;
}

}  // namespace audio_test
