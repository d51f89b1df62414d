#include "engine/audio/detail/limiter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {
constexpr float kReleaseSeconds = 0.2f;
}

Limiter::Limiter(int sampleRate)
    : release_(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(sampleRate)))) {}

// A gain that recovers onto itself (full gain, or as near it as floats go) holds until a frame
// would go over the ceiling, so those frames are found four at a time and only scaled.
void Limiter::Process(float* interleavedStereo, int frames) {
  float gain = gain_;
  for (int i = 0; i < frames; ++i) {
    if (gain + (1.0f - gain) * release_ == gain) {
      int held = HeldFrames(interleavedStereo + 2 * i, frames - i, gain);
      if (gain != 1.0f) {
        for (int k = 2 * i; k < 2 * (i + held); ++k) interleavedStereo[k] *= gain;
      }
      i += held;
      if (i == frames) break;
    }
    float* frame = interleavedStereo + 2 * i;
    float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
    float recovered = gain + (1.0f - gain) * release_;
    gain = peak * recovered > kCeiling ? kCeiling / peak : recovered;
    frame[0] *= gain;
    frame[1] *= gain;
  }
  gain_ = gain;
}

// Each channel's level is tested apart: the louder one's test is the peak's, and a frame that
// merely might go over is left to the frame-by-frame step.
int Limiter::HeldFrames(const float* interleavedStereo, int frames, float gain) {
  using Lanes = float __attribute__((vector_size(16)));
  using LaneBits = std::uint32_t __attribute__((vector_size(16)));
  const LaneBits magnitude = LaneBits{} + 0x7fffffffu;
  int i = 0;
  for (; i + 2 <= frames; i += 2) {
    Lanes two;
    std::memcpy(&two, interleavedStereo + 2 * i, sizeof two);
    auto level = reinterpret_cast<Lanes>(reinterpret_cast<LaneBits>(two) & magnitude);
    auto over = reinterpret_cast<LaneBits>(level * gain > kCeiling);
    if (over[0] | over[1] | over[2] | over[3]) break;
  }
  for (; i < frames; ++i) {
    const float* frame = interleavedStereo + 2 * i;
    if (std::fabs(frame[0]) * gain > kCeiling || std::fabs(frame[1]) * gain > kCeiling) break;
  }
  return i;
}

}  // namespace engine
