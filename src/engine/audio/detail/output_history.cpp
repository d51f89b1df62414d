/*
 * Keeps the newest samples of two channels in rings that share one write position, head_. Write
 * skips silence while the rings hold nothing else, and Latest returns samples as two stretches,
 * split where the ring wraps.
 */
#include "engine/audio/detail/output_history.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Positive zeros only, so a negative zero is kept as it came.
bool Silent(const float* samples, int frames) {
  return std::all_of(samples, samples + frames,
                     [](float v) { return v == 0.0f && !std::signbit(v); });
}
}  // namespace

void OutputHistory::Write(const float* left, const float* right, int frames) {
  bool silence = Silent(left, frames) && Silent(right, frames);
  if (silence && silent()) return;
  silent_run_ = silence ? std::min(silent_run_ + frames, kCapacity) : 0;
  if (channels_[0].empty()) {
    for (auto& c : channels_) c.assign(kCapacity, 0.0f);
  }
  // Only the last kCapacity samples of a longer block can stay in the ring, so the rest are
  // skipped.
  if (frames > kCapacity) {
    left += frames - kCapacity;
    right += frames - kCapacity;
    frames = kCapacity;
  }
  // With head_ at 16000, a block of 1000 puts 384 samples at the end and 616 at the start.
  int first = std::min(frames, kCapacity - head_);
  std::copy_n(left, first, channels_[0].begin() + head_);
  std::copy_n(right, first, channels_[1].begin() + head_);
  std::copy_n(left + first, frames - first, channels_[0].begin());
  std::copy_n(right + first, frames - first, channels_[1].begin());
  head_ = (head_ + frames) % kCapacity;
}

void OutputHistory::Latest(int channel, std::span<float> out) const {
  auto [older, newer] = Latest(channel, static_cast<int>(out.size()));
  std::copy(newer.begin(), newer.end(), std::copy(older.begin(), older.end(), out.begin()));
}

// A ring that was never written reads as zeros.
std::array<std::span<const float>, 2> OutputHistory::Latest(int channel, int count) const {
  static const std::array<float, kCapacity> kSilence{};
  const float* ring = channels_[channel].empty() ? kSilence.data() : channels_[channel].data();
  // count must not exceed kCapacity. With head_ at 40, the last 100 samples are 60 from slot 16324
  // on and 40 from slot 0.
  int start = (head_ - count + kCapacity) % kCapacity;
  int first = std::min(count, kCapacity - start);
  return {std::span(ring + start, first), std::span(ring, count - first)};
}

}  // namespace engine
