/*
 * Checks the limiter bit for bit against a plain frame-by-frame model of its gain rule. The model
 * runs over the whole signal at once while the limiter gets it in blocks, so its gain must carry
 * over from call to call.
 */
#include "engine/audio/detail/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using engine::Limiter;

// Quiet stretches long enough for the gain to settle between loud bursts, a lone loud channel on
// either side, and a frame with no number in it.
std::vector<float> BurstySignal() {
  std::vector<float> signal(2 * 48000 * 9);
  for (std::size_t k = 0; k < signal.size(); ++k) {
    float t = static_cast<float>(k / 2) / 48000.0f;
    float level = (t > 0.5f && t < 0.6f) || (t > 5.0f && t < 5.01f) ? 1.6f : 0.4f;
    signal[k] = level * std::sin(0.01f * static_cast<float>(k) + (k % 2 ? 1.0f : 0.0f));
  }
  signal[2 * 100000] = 2.0f;
  signal[2 * 300000 + 1] = -3.0f;
  signal[2 * 350000] = std::numeric_limits<float>::quiet_NaN();
  signal[2 * 350000 + 1] = 1.5f;
  return signal;
}

TEST(Limiter, EveryFrameFollowsTheGainRule) {
  const std::vector<float> signal = BurstySignal();
  // The share of the missing gain regained per frame: after 0.2 s without limiting, about 63% of
  // the way back to 1.
  const float release = 1.0f - std::exp(-1.0f / (0.2f * 48000.0f));
  std::vector<float> expected = signal;
  float gain = 1.0f;
  for (std::size_t i = 0; i < expected.size(); i += 2) {
    // The argument order matters for the NaN frame: std::max returns its first argument when the
    // comparison fails, so the peak is NaN, the test below is false and the gain just recovers.
    float peak = std::max(std::fabs(expected[i]), std::fabs(expected[i + 1]));
    float recovered = gain + (1.0f - gain) * release;
    gain = peak * recovered > Limiter::kCeiling ? Limiter::kCeiling / peak : recovered;
    expected[i] *= gain;
    expected[i + 1] *= gain;
  }
  std::vector<float> limited = signal;
  Limiter limiter(48000);
  // Blocks of 801 frames do not divide the signal evenly, so the last one is shorter.
  for (std::size_t done = 0; done < limited.size(); done += 2 * 801) {
    int frames = static_cast<int>(std::min<std::size_t>(801, (limited.size() - done) / 2));
    limiter.Process(limited.data() + done, frames);
  }
  for (std::size_t k = 0; k < limited.size(); ++k) {
    // Bits are compared because a NaN never equals itself.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(limited[k]), std::bit_cast<std::uint32_t>(expected[k]))
        << k;
  }
  EXPECT_EQ(limiter.gain(), gain);
}

}  // namespace
