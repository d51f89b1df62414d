/*
 * Scales stereo frames by one shared gain that carries over between calls.
 */
#include "engine/audio/detail/limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kReleaseSeconds = 0.2f;
}

Limiter::Limiter(int sampleRate)
    : release_(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(sampleRate)))) {}

void Limiter::Process(float* interleavedStereo, int frames) {
  float gain = gain_;
  for (int i = 0; i < frames; ++i) {
    float* frame = interleavedStereo + 2 * i;
    float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
    float recovered = gain + (1.0f - gain) * release_;
    // With a peak of 1.9 and the gain at 1, the gain drops to 0.5 and the peak comes out at 0.95.
    gain = peak * recovered > kCeiling ? kCeiling / peak : recovered;
    frame[0] *= gain;
    frame[1] *= gain;
  }
  gain_ = gain;
}

}  // namespace engine
