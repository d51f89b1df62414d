/*
 * Keeps the newest samples of two channels in a pair of rings that share one write position,
 * head_. Write copies a block in at head_ and Latest copies the newest samples out, each in at
 * most two pieces where the ring wraps. The rings are allocated by the first write that gets past
 * the silence check, and until then Latest reports zeros.
 */
#include "engine/audio/output_history.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {

namespace {
// Bit for bit, so a negative zero is kept as it came.
bool Silent(const float* samples, int frames) {
  return std::all_of(samples, samples + frames,
                     [](float v) { return std::bit_cast<std::uint32_t>(v) == 0; });
}
}  // namespace

void OutputHistory::Write(const float* left, const float* right, int frames) {
  bool silence = Silent(left, frames) && Silent(right, frames);
  if (silence && silent()) return;
  // Counts the silent frames at the end of the history, capped at the capacity; one sounding
  // sample in the block sets it back to 0.
  silent_run_ = silence ? std::min(silent_run_ + frames, kCapacity) : 0;
  if (channels_[0].empty()) {
    for (auto& c : channels_) c.assign(kCapacity, 0.0f);
  }
  // Only the newest kCapacity frames can survive, so the pointers skip the older ones.
  if (frames > kCapacity) {
    left += frames - kCapacity;
    right += frames - kCapacity;
    frames = kCapacity;
  }
  // With head_ at 16300 and 256 frames, 84 go to the end of the ring and 172 to its front, leaving
  // head_ at 172.
  int first = std::min(frames, kCapacity - head_);
  std::copy_n(left, first, channels_[0].begin() + head_);
  std::copy_n(right, first, channels_[1].begin() + head_);
  std::copy_n(left + first, frames - first, channels_[0].begin());
  std::copy_n(right + first, frames - first, channels_[1].begin());
  head_ = (head_ + frames) % kCapacity;
}

void OutputHistory::Latest(int channel, std::span<float> out) const {
  const auto& ring = channels_[channel];
  if (ring.empty()) {
    std::fill(out.begin(), out.end(), 0.0f);
    return;
  }
  int n = static_cast<int>(out.size());
  // At most kCapacity samples may be asked for. With head_ at 100 and n = 256 the read starts at
  // 16228: 156 samples up to the end, then 100 from the front.
  int start = (head_ - n + kCapacity) % kCapacity;
  int first = std::min(n, kCapacity - start);
  std::copy_n(ring.begin() + start, first, out.begin());
  std::copy_n(ring.begin(), n - first, out.begin() + first);
}

}  // namespace engine
